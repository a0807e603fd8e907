#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/shop_rows.h"
#include "data/models/gear/weapon_item_model.h"
#include "engine/core/date_time.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"
#include "server/protocol/results.h"

namespace data {
struct ItemListMessage;
}

namespace screens {

/// An offer of the armourer's: what it costs and what it may hold.
class InitialWeaponShopItemModel : public BindableObject {
 public:
  static void Describe(Type<InitialWeaponShopItemModel>& type);

  explicit InitialWeaponShopItemModel(std::shared_ptr<const data::InitialWeaponItemData> row)
      : nestData(std::move(row)) {}

  const std::shared_ptr<const data::InitialWeaponItemData>& NestData() const { return nestData; }
  int Price() const { return nestData->Price; }
  const std::string& Description() const { return nestData->Description; }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }

 private:
  std::shared_ptr<const data::InitialWeaponItemData> nestData;
  std::shared_ptr<ICommand> selectCommand;
};

/// The armourer's stall: offers paged one at a time, each a draw of up to four pieces of gear for the next run. An
/// offer that costs nothing can be drawn once every ten minutes.
class InitialWeaponShopViewModel : public BindableBehaviour, public SceneSingleton<InitialWeaponShopViewModel> {
 public:
  /// One of the four places where a draw shows what it gave.
  class WeaponCellItem : public data::WeaponItemModelWrapper {
   public:
    static void Describe(Type<WeaponCellItem>& type);

    bool CopyResult() const { return copyResult; }
    void SetCopyResult(bool value) { SetProperty(copyResult, value); }

   private:
    bool copyResult = true;
  };

  static constexpr int CellCount = 4;

  static void Describe(Type<InitialWeaponShopViewModel>& type);

  bool IsFree() const { return isFree; }
  bool IsFreeItem() const { return currentItem && currentItem->Price() == 0; }
  const std::string& CountDown() const { return countDown; }
  bool CurrencyEnough() const { return CanCopyWeapon(); }
  std::string CopyPrice() const;
  /// The icon of the shown offer's currency; none for a free one.
  std::string CopyPriceIcon() const;
  std::string Description() const { return currentItem ? currentItem->Description() : ""; }
  std::string PageDesc() const;
  const ObservableList<std::shared_ptr<WeaponCellItem>>& WeaponCellItems() const { return weaponCellItems; }
  const AnimatorTrigger& CopyWeaponTrigger() const { return copyWeaponTrigger; }

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  /// The clock went on while the game was in the background, and the countdown did not.
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void SetIsFree(bool value) { SetProperty(isFree, value, "IsFree"); }
  void ComputeFreeTime(DateTime now);
  void ShowOffer(int index);
  void MoveNext() { ShowOffer(std::min(currentIndex + 1, static_cast<int>(itemList.size()) - 1)); }
  bool CanMoveNext() const { return currentIndex < static_cast<int>(itemList.size()) - 1; }
  void MovePrev() { ShowOffer(std::max(currentIndex - 1, 0)); }
  bool CanMovePrev() const { return currentIndex > 0; }
  void CopyWeapon();
  bool CanCopyWeapon() const { return currentItem && (currentItem->Price() != 0 || isFree); }
  void Exit();
  void OnEnterMenu();
  void OnExitMenu() { inPanel = false; }
  void FillCells(const data::ItemListMessage& items);
  std::shared_ptr<data::WeaponItemModel> ModelOf(int instanceID);
  void OnPlayerRecordChanged(Object& sender, PropertyName name);
  void OnReplyGetServerTime(DateTime time);
  void OnReplyBuyInitialWeaponItem(server::InventoryResult result, const std::string& itemID,
                                   const std::shared_ptr<data::ItemListMessage>& items);

  TimeSpan freeTimeLeft;
  Timer timer{1, true};
  bool isFree = false;
  bool inPanel = false;
  std::string countDown;
  int currentIndex = 0;
  AnimatorTrigger copyWeaponTrigger;
  std::shared_ptr<InitialWeaponShopItemModel> currentItem;
  std::vector<std::shared_ptr<InitialWeaponShopItemModel>> itemList;
  ObservableList<std::shared_ptr<WeaponCellItem>> weaponCellItems;
};

}  // namespace screens
