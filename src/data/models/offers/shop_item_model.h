/*
 * Gives every shop entry one set of properties to bind to. The virtual getters return neutral
 * defaults that derived entries override, while the row, the buy command and the fly state are
 * kept here. The row is fixed at construction; the command, the fly count and AdAvailable can be
 * changed later, through SetProperty.
 */
#pragma once

#include "data/config/rows/shop_rows.h"
#include "data/models/item_model.h"
#include "foundation/binding/model/cues.h"
#include "foundation/binding/motion/fly_target_type.h"

namespace data {

/// The base of the entries of the town's shop.
class ShopItemModel : public BindableObject {
 public:
  static void Describe(Type<ShopItemModel>& type);

  // A null row is allowed: the getters read it through OrBlank or test it first.
  explicit ShopItemModel(std::shared_ptr<const ShopItemData> row = nullptr) : shopItemData(std::move(row)) {}

  virtual FlyTargetType RewardType() const { return FlyTargetType::Gold; }
  /// Empty for a price of 0.
  virtual std::string CostCurrencyCount() const;
  virtual std::string PaymentFormat() const;
  virtual std::string ItemName() const;
  virtual std::string IconName() const { return {}; }
  virtual std::string Description() const { return {}; }
  // The base entry never offers a claim; an entry that can be claimed overrides this.
  virtual bool AdValid() const { return false; }
  virtual bool IsFree() const { return false; }
  virtual int SellAmount() const { return 0; }
  virtual int ExtraAmount() const { return 0; }

  const std::shared_ptr<const ShopItemData>& NestedShopItemData() const { return shopItemData; }
  const std::string& ShopItemID() const { return OrBlank(shopItemData).ItemID; }
  // The type is written as data::ItemType because this method's name hides it inside the class.
  // Without a row the entry counts as currency.
  data::ItemType ItemType() const { return shopItemData ? shopItemData->Category : data::ItemType::Currency; }
  ShopType ItemShopType() const { return OrBlank(shopItemData).Type; }
  /// The icon of the price's currency.
  std::string CostCurrencyName() const;
  std::string FlyIconName() const;
  /// Raised with true when the purchase has succeeded.
  const BooleanEvent& FlyEvent() const { return flyEvent; }
  int FlyCount() const { return flyCount; }
  void SetFlyCount(int value) { SetProperty(flyCount, value); }
  const std::shared_ptr<ICommand>& BuyCommand() const { return buyCommand; }
  void SetBuyCommand(std::shared_ptr<ICommand> value) { SetProperty(buyCommand, std::move(value)); }
  // A stored flag, set from outside and independent of AdValid, which is computed.
  bool AdAvailable() const { return adAvailable; }
  void SetAdAvailable(bool value) { SetProperty(adAvailable, value); }

 private:
  std::shared_ptr<const ShopItemData> shopItemData;
  BooleanEvent flyEvent;
  int flyCount = 1;
  std::shared_ptr<ICommand> buyCommand;
  bool adAvailable = false;
};

}  // namespace data
