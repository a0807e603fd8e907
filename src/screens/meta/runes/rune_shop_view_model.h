#pragma once

#include "data/models/items/rune_item_model.h"
#include "data/models/offers/advertisement_item_model.h"
#include "dungeon/dungeon_serializer.h"
#include "foundation/singletons.h"

namespace screens {

/// The choice of one rune in three that ends each floor. Videos buy a new draw, a second bonus, or all three.
class RuneShopViewModel : public BindableBehaviour,
                          public SceneSingleton<RuneShopViewModel>,
                          public dungeon::IDungeonSerializer {
 public:
  static constexpr char kBox[] = "ChooseRuneMessageBox";

  static void Describe(Type<RuneShopViewModel>& type);

  const auto& RuneItemList() const { return runeItemList; }
  /// The hero holds every rune.
  bool IsRuneFull() const { return isRuneFull; }
  /// While set, a video does not draw the offer again; a confirmed choice clears it.
  bool RefreshedRunes() const { return refreshedRunes; }
  bool IsSelectItem() const { return isSelectItem; }
  const auto& FreeAdModel() const { return freeAdModel; }
  std::string CurrentItemName() const { return CurrentRow().ItemName; }
  std::string CurrentItemInventoryIconName() const { return CurrentRow().IconName; }
  std::string CurrentExtraAttributeDesc() const { return CurrentRow().ExtraAttributeDesc; }
  std::string CurrentItemDescription() const { return currentRune ? currentRune->Description() : std::string(); }

  /// The next opening draws anew.
  void ClearPendingRandomRune() { pendingContainer.clear(); }
  void Serialize(data::GameStorageMessage& storage) override;
  void Deserialize(const data::GameStorageMessage& storage) override;

  /// Set by the exit that opens the box, and called when the hero may go on.
  Callback<> GetCurrentRuneItemFinish;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnterRuneShop();
  void OnExitRunShop();

  void ShowOffer();
  void OnSelectItem(const Ref<data::RuneItemModel>& rune);
  bool HasChoice() const { return bool(currentRune); }
  const data::RuneItemData& CurrentRow() const;
  void ConfirmSelectRune();
  void OnCloseItemDetail();
  void ExitChooseRune();
  void Grant(const data::RuneItemModel& rune) const;
  void CloseBox() const;

  void Redraw();
  void ViewAdIncrease();
  void ConfirmWithExtraAttribute();
  void ClaimAllRune();
  void TakeAllRunes();

  /// The offer, which outlasts the closing of the box and the storing of the run.
  std::vector<std::shared_ptr<const data::RuneItemData>> pendingContainer;
  data::ModelList<data::RuneItemModel> runeItemList;
  Ref<data::RuneItemModel> currentRune;
  data::AdvertisementItemModelWrapper freeAdModel;
  bool isRuneFull = false;
  bool isSelectItem = false;
  bool refreshedRunes = false;
};

}  // namespace screens
