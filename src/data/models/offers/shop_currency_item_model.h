#pragma once

#include "data/config/rows/item_rows.h"
#include "data/models/offers/shop_item_model.h"

namespace data {

/// A shop entry that sells a pack of one currency for another.
class ShopCurrencyItemModel : public ShopItemModel {
 public:
  static void Describe(Type<ShopCurrencyItemModel>& type);

  ShopCurrencyItemModel(std::shared_ptr<const ShopItemData> row, std::shared_ptr<const CurrencyItemData> pack);

  FlyTargetType RewardType() const override;
  int SellAmount() const override { return OrBlank(pack).Amount; }
  /// 0 without a bonus row.
  int ExtraAmount() const override;
  std::string ItemName() const override;
  std::string IconName() const override { return OrBlank(pack).IconName; }
  std::string Description() const override { return OrBlank(pack).Description; }

  const std::shared_ptr<const CurrencyItemData>& NestedCurrencyItemData() const { return pack; }
  /// The pack and its bonus, with group separators.
  std::string AllAmount() const;
  /// The table may name an empty bonus, which still counts.
  bool IsExtra() const { return pack != nullptr; }
  std::string PriceString() const;
  /// Only a pack of diamonds tells how many the player has.
  std::string Owner() const;

 private:
  std::shared_ptr<const CurrencyItemData> pack;
};

}  // namespace data
