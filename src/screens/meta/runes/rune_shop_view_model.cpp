/*
 * Runs the choice of a rune in its message box, from drawing the offer to granting the pick.
 * Opening the box draws an offer unless one is pending, and ShowOffer turns it into selectable
 * models. Confirming grants the selected rune, closes the box and shows the rune's detail, whose
 * closing calls GetCurrentRuneItemFinish; taking all runes after a video calls it directly.
 * pendingContainer holds the offer: it survives leaving without a choice, goes into the stored run
 * as item IDs, and is emptied once runes are granted.
 */
#include "screens/meta/runes/rune_shop_view_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/drops/drop_utility.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "screens/meta/rewards/video_offer.h"
#include "screens/run/detail/item_detail_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {

using data::AdCategory;
using data::RuneItemModel;

namespace {

constexpr size_t kOfferSize = 3;
constexpr char kStorageKey[] = "RuneShopViewModel";

/// The offer in a stored run.
struct SerializeData {
  static void Describe(Type<SerializeData>& type) { type.Fields<&SerializeData::runeStoneList>(); }

  std::vector<std::string> runeStoneList;
};

/// Waits for the box to have opened.
Routine PointAtRune() {
  constexpr auto kStep = shell::GuideStepType::Dungeon_Button_SelectRune;
  co_await RealSeconds(0.2f);
  // Read after the wait, since the tutorial may have moved to another step meanwhile.
  const shell::TutorialGuideStep* step = shell::Tutorial::CurrentStep();
  if (step && step->guideStepType == kStep) shell::Tutorial::AchiveStep(kStep);
}

}  // namespace

REGISTER_TYPE(RuneShopViewModel, BindableBehaviour);

void RuneShopViewModel::Describe(Type<RuneShopViewModel>& type) {
  using T = RuneShopViewModel;
  DeclareSource(type);
  DeclareCommand<&T::ConfirmSelectRune, &T::HasChoice>(type, "ConfirmChoose");
  DeclareCommand<&T::ExitChooseRune>(type, "ExitCommand");
  DeclareCommands<&T::ClaimAllRune, &T::ViewAdIncrease>(type);
  type.Getters<&T::RuneItemList, &T::IsRuneFull, &T::RefreshedRunes, &T::IsSelectItem, &T::FreeAdModel,
               &T::CurrentItemName, &T::CurrentItemInventoryIconName, &T::CurrentExtraAttributeDesc,
               &T::CurrentItemDescription>();
}

void RuneShopViewModel::OnWake() {
  // The offer on the table goes into a stored run.
  if (const auto run = dungeon::DungeonRoomManager::Existing()) run->RegisterSerializer(this);
}

void RuneShopViewModel::OnStart() {
  using T = RuneShopViewModel;
  freeAdModel.ReplaceSource(data::BagManager::Instance().GetAdvertisementItemModel(AdCategory::RuneShop));
  freeAdModel.SourceModel()->SetClaimCommand(MakeCommand(this, [this] {
    if (refreshedRunes) return;
    ClaimVideoOffer(*freeAdModel.SourceModel(), {this, &T::Redraw});
  }));
  shell::MessageBoxManager::Instance()->RegisterStateEvent(kBox, {this, &T::OnEnterRuneShop},
                                                           {this, &T::OnExitRunShop});
}

void RuneShopViewModel::OnEnterRuneShop() {
  // A pending offer, restored or left unchosen, is shown again, so closing and reopening the box
  // does not draw new runes.
  if (pendingContainer.empty()) pendingContainer = dungeon::DropUtility::RandomRune(kOfferSize);
  ShowOffer();
  if (dungeon::DungeonRoomManager::Instance()->tutarialRoom) StartRoutine(PointAtRune());
}

void RuneShopViewModel::OnExitRunShop() {
  dungeon::DungeonRoomManager& run = *dungeon::DungeonRoomManager::Instance();
  if (run.tutarialRoom) run.tutorialRoomExitRuneShop = true;
  // currentRune stays set, because ConfirmSelectRune still reads it after closing the box.
  SetProperty(isSelectItem, false, "IsSelectItem");
}

void RuneShopViewModel::ShowOffer() {
  runeItemList.Clear();
  for (const auto& row : pendingContainer) {
    const auto rune = std::make_shared<RuneItemModel>(row);
    // The rune holds this command, so capturing its shared_ptr would form a cycle that keeps the
    // rune alive; a Ref is captured instead.
    rune->SetSelectCommand(MakeCommand(this, [this, choice = Ref<RuneItemModel>(*rune)] { OnSelectItem(choice); }));
    runeItemList.Add(rune);
  }
  // True when there was nothing to offer. It is set before OnSelectItem, whose notification
  // publishes it along with the new list.
  isRuneFull = pendingContainer.empty();
  OnSelectItem(nullptr);
}

void RuneShopViewModel::OnSelectItem(const Ref<RuneItemModel>& rune) {
  // The old choice is unmarked before the new one is marked, so tapping the same rune again leaves
  // it selected.
  if (currentRune) currentRune->SetIsSelected(false);
  currentRune = rune;
  isSelectItem = bool(rune);
  if (rune) rune->SetIsSelected(true);
  NotifyAllPropertiesChanged();
}

const data::RuneItemData& RuneShopViewModel::CurrentRow() const {
  // With no rune selected this falls back to a blank row, so the caller gets a valid reference.
  return data::OrBlank(currentRune ? currentRune->NestData() : nullptr);
}

void RuneShopViewModel::ConfirmSelectRune() {
  // The box can still be tapped while it fades.
  if (!currentRune || currentRune->IsLocked()) return;
  // Granting locks the whole offer, and it is this lock that turns away a second tap in the check
  // above.
  Grant(*currentRune);
  CloseBox();
  const auto detail = ItemDetailViewModel::Instance();
  // Other handlers are cleared and this one added before the detail opens, so that its closing is
  // sure to reach OnCloseItemDetail.
  detail->CloseItemDetailAction.Clear();
  detail->CloseItemDetailAction.Add(this, &RuneShopViewModel::OnCloseItemDetail);
  detail->ViewPickupItemDetail(currentRune->ItemID(), data::ItemType::Rune, false);
  // Emptied so that the next visit draws a new offer instead of showing the granted one.
  pendingContainer.clear();
  refreshedRunes = false;
}

void RuneShopViewModel::OnCloseItemDetail() {
  // Taken off at once, or every later detail that closes would end a floor again.
  if (const auto detail = ItemDetailViewModel::Existing()) detail->CloseItemDetailAction.RemoveAll(this);
  GetCurrentRuneItemFinish();
}

void RuneShopViewModel::Grant(const RuneItemModel& rune) const {
  // A rune takes no pending slot, so it never waits for another pick-up.
  if (const auto inventory = InGameInventoryViewModel::Instance()) {
    inventory->CollectItem(rune.ItemID(), data::ItemType::Rune, 1, nullptr, true, rune.IsAddExtraAttribute());
  }
  for (const auto& offered : runeItemList) offered->SetIsLocked(true);
}

void RuneShopViewModel::CloseBox() const { shell::MessageBoxManager::Instance()->Close(kBox, true); }

void RuneShopViewModel::ExitChooseRune() {
  // The first exit just drops the selection; with nothing selected, the next one closes the box.
  if (isSelectItem) return OnSelectItem(nullptr);
  CloseBox();
  // With no runes to choose from, leaving is the only way on, so it finishes the step itself.
  // Otherwise the offer stays pending.
  if (isRuneFull) GetCurrentRuneItemFinish();
}

void RuneShopViewModel::Redraw() {
  pendingContainer = dungeon::DropUtility::RandomRune(kOfferSize);
  ShowOffer();
}

void RuneShopViewModel::ViewAdIncrease() {
  if (currentRune) WatchVideo(AdCategory::RuneShop, {this, &RuneShopViewModel::ConfirmWithExtraAttribute});
}

void RuneShopViewModel::ConfirmWithExtraAttribute() {
  // Must come before ConfirmSelectRune, as Grant passes this flag on to the inventory.
  if (currentRune) currentRune->SetIsAddExtraAttribute(true);
  ConfirmSelectRune();
}

void RuneShopViewModel::ClaimAllRune() { WatchVideo(AdCategory::RuneShop, {this, &RuneShopViewModel::TakeAllRunes}); }

void RuneShopViewModel::TakeAllRunes() {
  // The first call already locks the whole offer, but Grant does not look at the lock, so the
  // remaining runes are still collected.
  for (const auto& rune : runeItemList) Grant(*rune);
  CloseBox();
  pendingContainer.clear();
  GetCurrentRuneItemFinish();
}

void RuneShopViewModel::Serialize(data::GameStorageMessage& storage) {
  if (pendingContainer.empty()) return;
  SerializeData stored;
  // Just the ID is stored; Deserialize looks the row up again in the game's tables.
  for (const auto& row : pendingContainer) stored.runeStoneList.push_back(row->ItemID);
  storage.StoreShare(kStorageKey, stored);
}

void RuneShopViewModel::Deserialize(const data::GameStorageMessage& storage) {
  const auto stored = storage.RestoreShare<SerializeData>(kStorageKey, "The stored rune offer is drawn anew");
  if (!stored) return;
  for (const std::string& itemID : stored->runeStoneList) {
    // An ID that the tables do not know is left out, so a restored offer can be shorter. If none
    // is found, the offer stays empty and OnEnterRuneShop draws one.
    if (auto row = data::GameDataSet::Instance().GetRuneData(itemID)) pendingContainer.push_back(std::move(row));
  }
}

}  // namespace screens
