#pragma once

#include <memory>
#include <string>

#include "data/models/offers/businessman_item_model.h"
#include "data/records/inventory_message.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"

namespace screens {

/// Whether the chosen power-up can be bought now.
enum class ShopPurchaseState { Normal, Lock, SoldOut };

/// The pedlar's stall: power-ups to carry into the next run, five at most in all, some locked behind a mission that
/// can also be skipped for a price.
class InitialShopViewModel : public BindableBehaviour, public SceneSingleton<InitialShopViewModel> {
 public:
  using Row = std::shared_ptr<data::BusinessmanPowerUpItemModel>;
  /// How many power-ups a player may hold in all.
  static constexpr int kMaxHeld = 5;

  static void Describe(Type<InitialShopViewModel>& type);

  const ObservableList<Row>& ShopItemList() const { return shopItemList; }
  void SetCollectionView(const Ref<ICollectionView>& view) { collectionView.Attach(view); }
  int BuyNumber() const { return buyNumber; }
  void SetBuyNumber(int value);
  ShopPurchaseState PurchaseState() const { return purchaseState; }
  std::string OwnCountDesc() const;
  std::string ItemName() const { return selected ? selected->ItemName() : ""; }
  std::string Description() const { return selected ? selected->Description() : ""; }
  std::string IconName() const { return selected ? selected->IconName() : ""; }
  std::string UnlockDescription() const { return selected ? selected->MissionDesc() : ""; }
  std::string PriceDesc() const;
  std::string UnlockPriceDesc() const;
  int TotalHeld() const { return totalHeld; }
  const Row& Selected() const { return selected; }

  /// Unlocked rows first, and of those the ones still on sale.
  static int SortRows(data::BusinessmanPowerUpItemModel& a, data::BusinessmanPowerUpItemModel& b);

 private:
  using PowerUpChange = ObservableDictionary<int, std::shared_ptr<data::PowerUpItem>>::Change;

  void OnStart() override;
  void OnDestroy() override;

  void LoadData();
  int HeldOf(const std::string& powerUpID) const;
  void UpdateBoughtNumber();
  void UpdatePurchaseState();
  /// The most that may be bought of the selected row now.
  int BuyLimit() const;
  void UpdateSelectModel(const Row& row);
  void OnRowClicked(const Row& row);
  void OnSelectedChanged(Object& sender, PropertyName name);
  void OnPowerUpsChanged(const PowerUpChange& change);
  void OnEnterMenu();

  void AddNumber() { SetBuyNumber(buyNumber + 1); }
  bool CanAddNumber() const;
  void DecreaseNumber() { SetBuyNumber(buyNumber - 1); }
  bool CanDecreaseNumber() const { return buyNumber > 0; }
  void ConfirmBuy();
  void Exit();
  void OnUnlockAnswered(shell::MessageBoxResult result);

  void OnReplyBuyInitialShopItem(server::InventoryResult result, const std::string& itemID, int number);
  void OnReplyUnlockItem(server::InventoryResult result, int missionID);

  ObservableList<Row> shopItemList;
  OrderedMap<std::string, Row> rowsByPowerUp;
  Row selected;
  int buyNumber = 0;
  ShopPurchaseState purchaseState = ShopPurchaseState::Normal;
  int totalHeld = 0;
  CollectionViewLink<data::BusinessmanPowerUpItemModel> collectionView{
      nullptr, {this, [](data::BusinessmanPowerUpItemModel& a, data::BusinessmanPowerUpItemModel& b) {
                  return SortRows(a, b);
                }}};
};

}  // namespace screens
