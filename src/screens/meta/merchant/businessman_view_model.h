#pragma once

#include "data/bodies/item_data.h"
#include "data/models/attributes/attribute_item_model.h"
#include "data/models/offers/advertisement_item_model.h"
#include "data/models/offers/businessman_item_model.h"
#include "foundation/singletons.h"
#include "server/protocol/results.h"

namespace screens {

/// The merchant's stock for a whole run, and the two boxes in which a ware is bought.
class BusinessmanViewModel : public BindableBehaviour, public SceneSingleton<BusinessmanViewModel> {
 public:
  using Goods = std::vector<std::shared_ptr<data::BusinessmanItemModel>>;

  static void Describe(Type<BusinessmanViewModel>& type);
  /// After the run's discount: what is shown, tested and charged.
  static int PriceOf(const data::BusinessmanItemModel& goods);
  static bool CanAffordGoods(const data::BusinessmanItemModel& goods);

  /// At most one of each category.
  Goods DrawGoods();
  /// The wares that sell those items.
  Goods FindGoods(const std::vector<data::ItemData>& stored);

  /// A bare model until a ware has been looked at.
  const std::shared_ptr<data::BusinessmanItemModel>& SelectItem() const { return selectItem; }
  std::string Name() const { return selectItem->ItemName(); }
  std::string IconName() const { return selectItem->IconName(); }
  std::string Description() const { return selectItem->Description(); }
  int Price() const { return PriceOf(*selectItem); }
  bool CanAfford() const { return CanAffordGoods(*selectItem); }
  /// The run's bag has no room for the selected ware, which the box says instead of offering it.
  bool BagIsFull() const;
  bool IsCurrentEnough() const { return CanAfford(); }
  /// The selected ware is a piece of equipment, which shows its set.
  bool IsEquipment() const { return bool(Equipment()); }
  std::string CurrencyIcon() const { return selectItem->CurrencyIcon(); }
  /// The price beside its currency's icon, in red while the purse cannot pay it.
  std::string PayDescription() const;
  /// A video may pay for it.
  bool FreeItem() const { return selectItem->NestData().IsByViewAd; }
  const auto& FreeAdModel() const { return freeAdModel; }

  // Of gear alone.
  int Level() const;
  std::string GradeIconName() const;
  std::string ShortDescription() const;
  std::string CharacteristicDesc() const;
  bool IsSuit() const { return !SuitName().empty(); }
  std::string SuitName() const;
  std::string SuitDesc() const;
  const auto& AttributeList() const { return attributeList; }
  const auto& AffixList() const { return affixList; }
  const auto& CharacteristicList() const { return characteristicList; }
  const auto& AffixCharacteristicList() const { return affixCharacteristicList; }

  /// Closes the box on top, without an answer to it. When that is the purchase box, the stand that opened it hears of
  /// the cancelled purchase, as from the cancel button, and lets the level go on.
  void CloseHintMessage();

  /// Follows every reply, and a cancelled purchase: the result, the ware's row and the new instance.
  Event<server::InventoryResult, const std::string&, int> PurchaseResult;

 private:
  void OnStart() override;
  static void InitRandomCategoryProbability(const OrderedMap<data::GoodsRandomCategory, Goods>& categories,
                                            const Goods& everything);
  /// Loaded when first needed, which may be before the start: a stored run can begin in the merchant's room.
  const Goods& ShopItemList();
  void OnSelectItem(const std::shared_ptr<data::BusinessmanItemModel>& goods);
  std::shared_ptr<data::WeaponItemModel> Gear() const;
  std::shared_ptr<data::EquipmentItemModel> Equipment() const;
  const char* BoxName() const;

  bool CanBuy() const {
    return !selectItem->ItemID().empty() && !selectItem->IsBuyComplete() && CanAfford() && !BagIsFull();
  }
  void BuyShopItem() { SendPurchase(false); }
  void TakeForFree() { SendPurchase(true); }
  void SendPurchase(bool free);
  void CloseMessageBox();
  void OnReplyBuyItem(server::InventoryResult result, const std::string& itemID, int number, int instanceID);
  void CompletePurchase();

  std::string buyAudioName;

  Goods shopItemList;
  std::shared_ptr<data::BusinessmanItemModel> selectItem = std::make_shared<data::BusinessmanItemModel>();
  data::ModelList<data::AttributeItemModel> attributeList;
  data::ModelList<data::AttributeItemModel> affixList;
  data::ModelList<data::AttributeItemModel> characteristicList;
  data::ModelList<data::AttributeItemModel> affixCharacteristicList;
  data::AdvertisementItemModelWrapper freeAdModel;
};

}  // namespace screens
