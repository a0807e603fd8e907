/*
 * Sorts the handbook rows into lists by book at start and shows one page of the open book through
 * filters that count as they go. The open book in currentCategory picks the list, the view slot,
 * the page size and the wrapper of the chosen entry, so it must be set before a panel opens. A new
 * table or page goes through RefreshCollectionView, which resets the counters, runs the filter and
 * then publishes whether paging is possible. Chapter rewards are requested from the server, and a
 * successful reply arms a check made on each frame.
 */
#include "screens/meta/handbook/hand_book_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/bodies/game_bodies.h"
#include "data/config/game_data_set.h"
#include "data/texts/localization.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/figures/main_menu_customization_controller.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using data::HandbookItemModel;
using presentation::ModelItemType;
using server::MissionResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

// RefreshCollectionView takes this for the chapter book and kPage for the others, so seventeen
// chapters need two pages while seventeen weapons fit on one.
constexpr int kPageOfChapters = 16;
constexpr int kPage = 20;
/// A chapter's new stelae are cleared a little after it is chosen, once its page has been drawn.
constexpr float kStelaFlagDelay = 0.1f;

// None has no panel and gives null. OnStart and the menu commands pass only the five real books,
// so the result can be used without a test there.
const char* PanelOf(data::HandbookCategory category) {
  switch (category) {
    case data::HandbookCategory::Equipment:
      return Panels::HandBookEquipmentMenu;
    case data::HandbookCategory::Weapon:
      return Panels::HandBookWeaponMenu;
    case data::HandbookCategory::Stone:
      return Panels::HandBookStoneMenu;
    case data::HandbookCategory::Enemy:
      return Panels::HandBookEnemyMenu;
    case data::HandbookCategory::StelaChapter:
      return Panels::HandBookStelaMenu;
    case data::HandbookCategory::None:
      break;
  }
  return nullptr;
}

// Gives null for a null entry or one of another kind, and Replace then merely empties the wrapper.
template <class Model>
std::shared_ptr<Model> As(const HandBookViewModel::Entry& entry) {
  return std::dynamic_pointer_cast<Model>(entry);
}

// Moves the selected mark from the wrapper's old model to the new one; a null model only clears.
// The old mark comes off first and the new one goes on last, so choosing the entry that is already
// chosen leaves it marked.
template <class Model>
void Replace(ModelWrapper<Model>& wrapper, std::shared_ptr<Model> model) {
  if (wrapper.ValidSource()) wrapper.SourceModel()->SetIsSelected(false);
  wrapper.ReplaceSource(nullptr);
  if (!model) return;
  wrapper.ReplaceSource(model);
  model->SetIsSelected(true);
}

}  // namespace

REGISTER_TYPE(HandBookViewModel, BindableBehaviour);

// The two paging commands are declared with a test beside the action, and that test also keeps
// CanPre and CanNext up to date. The other commands have no test and check what they need when
// they run.
void HandBookViewModel::Describe(Type<HandBookViewModel>& type) {
  using T = HandBookViewModel;
  DeclareSource(type);
  DeclareCommand<&T::ExitCurrentMenu>(type, "BackCommand");
  DeclareCommand<&T::ExitMessageBox>(type, "ExitMessageBoxCommand");
  DeclareCommand<&T::EnterEquipmentMenu>(type, "EnterEquipmentCommand");
  DeclareCommand<&T::EnterWeaponMenu>(type, "EnterWeaponCommand");
  DeclareCommand<&T::EnterStoneMenu>(type, "EnterStoneCommand");
  DeclareCommand<&T::EnterEnemyMenu>(type, "EnterEnemyCommand");
  DeclareCommand<&T::EnterStelaMenu>(type, "EnterStelaCommand");
  DeclareCommand<&T::SelectEquipmentAll>(type, "SelectEquipmentAll");
  DeclareCommand<&T::SelectMask>(type, "SelectMask");
  DeclareCommand<&T::SelectCloak>(type, "SelectCloak");
  DeclareCommand<&T::SelectStamp>(type, "SelectStamp");
  DeclareCommand<&T::SelectWeaponAll>(type, "SelectWeaponAll");
  DeclareCommand<&T::SelectWeapon>(type, "SelectWeapon");
  DeclareCommand<&T::SelectFirearm>(type, "SelectFirearm");
  DeclareCommand<&T::PagePreAction, &T::CanPagePre>(type, "PagePre");
  DeclareCommand<&T::PageNextAction, &T::CanPageNext>(type, "PageNext");
  DeclareCommand<&T::GetStelaChapterReward>(type, "GetRewards");
  type.Fields<&T::onSelectAudioName>();
  type.Getters<&T::CurrentCategory, &T::CurrentTable, &T::HandbookEquipmentItems, &T::HandbookWeaponItems,
               &T::HandbookStoneItems, &T::HandbookEnemyItems, &T::HandbookStelaItems, &T::HandbookEnemyItemsPageTwo,
               &T::CurrentEquipmentItem, &T::CurrentWeaponItem, &T::CurrentStoneItem, &T::CurrentEnemyItem,
               &T::CurrentStelaChapterItem, &T::IsSelect, &T::CanPre, &T::CanNext, &T::Page, &T::PageNumber,
               &T::GetRewardFlyDownFxTrigger>();
  type.Setters<&T::SetEquipmentCollectionView, &T::SetWeaponCollectionView, &T::SetStoneCollectionView,
               &T::SetEnemyCollectionView, &T::SetStelaCollectionView>();
  type.Methods<&T::RemoveStelaNewFlag>();
}

// Compares without subtracting the orders, so large values cannot overflow: orders 3 and 5 give 0
// - 1 = -1, and equal orders give 0.
int HandBookViewModel::SortItem(HandbookItemModel& a, HandbookItemModel& b) {
  return (a.order() > b.order()) - (a.order() < b.order());
}

// The lists are filled before a panel event is registered, so a panel that opens finds its
// entries. The five books share one pair of handlers, which tell the books apart by
// currentCategory.
void HandBookViewModel::OnStart() {
  using T = HandBookViewModel;
  LoadEntries();
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    // This stands where the books below pass OnExitMenu, so the category is reset on leaving the
    // main menu. A view handed in after that finds no slot and is ignored.
    menus->RegisterStateEvent(Panels::HandBookMainMenu, nullptr, {this, [this] { currentCategory = Category::None; }});
  }
  auto& boxes = *shell::MessageBoxManager::Instance();
  for (const Category category :
       {Category::Equipment, Category::Weapon, Category::Stone, Category::Enemy, Category::StelaChapter}) {
    boxes.RegisterStateEvent(PanelOf(category), {this, &T::OnEnterMenu}, {this, &T::OnExitMenu});
  }
  client::ClientService::Instance().ReplyCollectStelaChapterRewardsEvent.Add(this,
                                                                             &T::OnReplyCollectStelaChapterRewards);
}

void HandBookViewModel::OnFrame() { UpdateVertifyRewardFx(); }

// The client service's event holds a handler bound to this object, which must be gone before the
// object is.
void HandBookViewModel::OnDestroy() {
  client::ClientService::Instance().ReplyCollectStelaChapterRewardsEvent.RemoveAll(this);
}

// Gives each row a model of the kind its category calls for. The kind matters later: the equipment
// and weapon filters and OnSelectedItem cast back to it, and a model of another kind would be left
// out of the book or fail to be chosen.
void HandBookViewModel::LoadEntries() {
  for (const auto& [itemID, row] : data::GameDataSet::Instance().handbookDataDictionary) {
    Entry entry;
    switch (row->Category) {
      case Category::Equipment:
        entry = std::make_shared<data::HandbookEquipmentItemModel>(row);
        break;
      case Category::Weapon:
        entry = std::make_shared<data::HandbookWeaponItemModel>(row);
        break;
      case Category::Stone:
        entry = std::make_shared<data::HandbookStoneItemModel>(row);
        break;
      case Category::Enemy:
        entry = std::make_shared<data::HandbookEnemyItemModel>(row);
        break;
      case Category::StelaChapter:
        entry = std::make_shared<data::HandbookStelaChapterItemModel>(row);
        break;
      case Category::None:
        entry = std::make_shared<HandbookItemModel>(row);
        break;
    }
    // The command holds a Ref and tests it before use. A captured shared pointer would let the
    // entry keep itself alive through its own command.
    entry->SetSelectCommand(MakeCommand(this, [this, handle = Ref<HandbookItemModel>(entry)] {
      if (handle) OnSelectedItem(Share(handle.Get()));
    }));
    // ListOf gives null for None. Such entries belong to no book, and unlisted is what keeps them
    // alive.
    if (Entries* list = ListOf(row->Category)) {
      list->Add(entry);
    } else {
      unlisted.push_back(entry);
    }
  }
}

// Returns the address of the member itself, so LoadEntries can add to it. Null means that the
// category has no book.
HandBookViewModel::Entries* HandBookViewModel::ListOf(Category category) {
  switch (category) {
    case Category::Equipment:
      return &handbookEquipmentItems;
    case Category::Weapon:
      return &handbookWeaponItems;
    case Category::Stone:
      return &handbookStoneItems;
    case Category::Enemy:
      return &handbookEnemyItems;
    case Category::StelaChapter:
      return &handbookStelaItems;
    case Category::None:
      break;
  }
  return nullptr;
}

// Has to stay in step with ListOf: a book with a list but no slot here would have its view dropped
// by HandIn.
CollectionViewLink<HandbookItemModel>* HandBookViewModel::ViewOf(Category category) {
  switch (category) {
    case Category::Equipment:
      return &equipmentCollectionView;
    case Category::Weapon:
      return &weaponCollectionView;
    case Category::Stone:
      return &stoneCollectionView;
    case Category::Enemy:
      return &enemyCollectionView;
    case Category::StelaChapter:
      return &stelaCollectionView;
    case Category::None:
      break;
  }
  return nullptr;
}

void HandBookViewModel::HandIn(const Ref<ICollectionView>& view) {
  CollectionViewLink<HandbookItemModel>* slot = ViewOf(currentCategory);
  if (!slot) return;
  // The enemy book chooses nothing by itself.
  const bool selectsFirst = currentCategory != Category::Enemy;
  // The old view loses its handler before it is replaced, else it could still choose an entry for
  // a book it no longer shows. The new one gets its handler before the refresh, so a change raised
  // by that refresh is heard and the first entry chosen.
  if (selectsFirst && slot->View()) slot->View()->ViewChanged.RemoveAll(this);
  slot->Attach(view);
  if (selectsFirst && view) view->ViewChanged.Add(this, &HandBookViewModel::OnViewChanged);
  RefreshCollectionView();
}

// Starts a new count and runs the open book's filter on it. The resets must come before Refresh,
// because the filter reads and advances these values, and canPageNext holds its answer only once
// Refresh is done.
void HandBookViewModel::RefreshCollectionView() {
  canPageNext = false;
  bookCapacity = currentCategory == Category::StelaChapter ? kPageOfChapters : kPage;
  bookCapacityRemain = bookCapacity;
  currentCount = 0;
  // The enemy filter adds to the facing page while it runs, so entries of the former spread would
  // otherwise stay there and take up its places.
  if (currentCategory == Category::Enemy) handbookEnemyItemsPageTwo.Clear();
  if (CollectionViewLink<HandbookItemModel>* view = ViewOf(currentCategory)) view->Refresh();
  SetProperty(canPre, page > 0, "CanPre");
  SetProperty(canNext, canPageNext, "CanNext");
  // PageNumber is computed from page and has no setter of its own, so its change must be announced
  // by hand.
  NotifyPropertyChanged("PageNumber");
}

// With a capacity of 20 and page 1, counts 21 to 40 are shown and count 41 marks a further page.
// Counts 1 to 20 mark nothing, since bookCapacityRemain is still 20 at that point. A book of
// exactly 40 entries therefore ends on page 1.
bool HandBookViewModel::PageTest(bool marksFurtherPage) {
  // Counted before the range test, so the first entry has count 1. That is why the lower bound
  // below is strict and the upper one is not.
  ++currentCount;
  if (bookCapacity * page < currentCount && currentCount <= bookCapacity * (page + 1) && bookCapacityRemain > 0) {
    --bookCapacityRemain;
    return true;
  }
  if (marksFurtherPage && bookCapacityRemain <= 0) canPageNext = true;
  return false;
}

// Entries of another table must leave before PageTest, or they would be counted and use up places
// on the page. EquipmentAll falls to the default and lets all equipment through.
bool HandBookViewModel::EquipmentFilterItem(HandbookItemModel& entry) {
  const auto* equipment = dynamic_cast<data::HandbookEquipmentItemModel*>(&entry);
  if (!equipment) return false;
  const auto& piece = equipment->NestEquipmentData();
  switch (currentTable) {
    case SelectedTable::Mask:
      if (piece && !equipment->IsMask()) return false;
      break;
    case SelectedTable::Cloak:
      if (!piece || !equipment->IsCloak()) return false;
      break;
    case SelectedTable::Stamp:
      if (!piece || !equipment->IsStamp()) return false;
      break;
    default:
      break;
  }
  return PageTest();
}

// A weapon without weapon data appears only in the table of all weapons, because the two narrower
// tables need its type. The type is read only after the data is known to be there.
bool HandBookViewModel::WeaponFilterItem(HandbookItemModel& entry) {
  const auto* weapon = dynamic_cast<data::HandbookWeaponItemModel*>(&entry);
  if (!weapon) return false;
  const bool known = weapon->NestWeaponData() != nullptr;
  if (currentTable == SelectedTable::Weapon && (!known || weapon->ItemType() != data::ItemType::Weapon)) return false;
  if (currentTable == SelectedTable::Firearm && (!known || weapon->ItemType() != data::ItemType::Firearm)) return false;
  return PageTest();
}

/// The facing page shows the twenty entries after the left one's, so only an entry beyond both calls for paging on:
/// else the last spread's button would lead to two empty pages.
bool HandBookViewModel::EnemyFilterItem(HandbookItemModel& entry) {
  if (PageTest(false)) return true;
  // On page 0 with 20 to a page, counts 21 to 40 go to the facing page and count 41 marks a
  // further spread. On page 2 the left side takes 41 to 60 and the facing one 61 to 80; the count
  // test keeps entries 1 to 40 out.
  if (handbookEnemyItemsPageTwo.Count() < bookCapacity && currentCount > bookCapacity * (page + 1)) {
    // The filter receives a bare reference while the facing list holds shared pointers, so the
    // owning pointer is looked up by address.
    for (const Entry& listed : handbookEnemyItems) {
      if (listed.get() == &entry) handbookEnemyItemsPageTwo.Add(listed);
    }
  }
  if (bookCapacityRemain <= 0 && currentCount > bookCapacity * (page + 2)) canPageNext = true;
  return false;
}

// Chooses the entry that has index 0. If the book has none, the choice is left as it was.
void HandBookViewModel::OnViewChanged() {
  const Entries* list = ListOf(currentCategory);
  if (!list) return;
  for (const Entry& entry : *list) {
    if (entry->Index() == 0) return OnSelectedItem(entry);
  }
}

// The entry must not be null, since its new flag is read after the switch. The open book, not the
// entry's own category, decides which wrapper is filled, so an entry of another kind leaves that
// wrapper empty and shows no preview.
void HandBookViewModel::OnSelectedItem(const Entry& entry) {
  switch (currentCategory) {
    case Category::Equipment: {
      const auto equipment = As<data::HandbookEquipmentItemModel>(entry);
      Replace(currentEquipmentItem, equipment);
      // The last argument is true when the player's count is zero or less. Stones and enemies
      // follow the same rule, while weapons ask IsGain instead of a count.
      if (equipment)
        ShowPreview(equipment->DisplayModelName(), static_cast<int>(ModelItemType::HandbookEquipment),
                    equipment->EquipmentCount() <= 0);
      break;
    }
    case Category::Weapon: {
      const auto weapon = As<data::HandbookWeaponItemModel>(entry);
      Replace(currentWeaponItem, weapon);
      if (weapon)
        ShowPreview(weapon->DisplayModelName(), static_cast<int>(ModelItemType::HandbookWeapon), !weapon->IsGain());
      break;
    }
    case Category::Stone: {
      const auto stone = As<data::HandbookStoneItemModel>(entry);
      Replace(currentStoneItem, stone);
      if (stone)
        ShowPreview(stone->DisplayModelName(), static_cast<int>(ModelItemType::HandbookStone),
                    stone->StoneCount() <= 0);
      break;
    }
    case Category::Enemy: {
      const auto enemy = As<data::HandbookEnemyItemModel>(entry);
      Replace(currentEnemyItem, enemy);
      if (enemy)
        ShowPreview(enemy->DisplayModelName(), static_cast<int>(ModelItemType::Enemy), enemy->EnemyCount() <= 0);
      break;
    }
    case Category::StelaChapter:
      Replace(currentStelaChapterItem, As<data::HandbookStelaChapterItemModel>(entry));
      // The chapter is not captured: the delayed call works on whichever chapter is chosen when it
      // runs, and RemoveStelaNewFlag tests that there still is one.
      CallAfter(kStelaFlagDelay, [this] { RemoveStelaNewFlag(); });
      break;
    // With no book open the method leaves before the select flag, the server call and the sound.
    case Category::None:
      return;
  }
  SetProperty(isSelect, true, "IsSelect");
  if (entry->IsNew()) client::Server().RemoveHandbookItemRedPointFlag(entry->NestData()->ItemRef.ItemID());
  presentation::PlaySound(onSelectAudioName);
}

// The model type travels as an int and is cast back here. Without a controller or a name nothing
// is changed, so a model shown earlier stays.
void HandBookViewModel::ShowPreview(const std::string& name, int type, bool black) const {
  if (const auto stage = presentation::MainMenuCustomizationController::Existing(); stage && !name.empty()) {
    stage->ChangeModelAvater(name, static_cast<ModelItemType>(type), black);
  }
}

// The empty braces make a null model, for which Replace takes the mark off and empties the
// wrapper. Only the open book's wrapper is touched.
void HandBookViewModel::ClearSelectMark() {
  switch (currentCategory) {
    case Category::Equipment:
      Replace(currentEquipmentItem, {});
      break;
    case Category::Weapon:
      Replace(currentWeaponItem, {});
      break;
    case Category::Stone:
      Replace(currentStoneItem, {});
      break;
    case Category::Enemy:
      Replace(currentEnemyItem, {});
      break;
    case Category::StelaChapter:
      Replace(currentStelaChapterItem, {});
      break;
    case Category::None:
      break;
  }
  SetProperty(isSelect, false, "IsSelect");
}

// The page and the category are in place before the panel opens, because OnEnterMenu refreshes on
// opening and reads both.
void HandBookViewModel::EnterCategory(Category category) {
  page = 0;
  SetCurrentCategory(category);
  ExitLastMessageBox();
  // OnExitMenu sets the table to None, so the table is chosen after the old box is closed. The
  // remaining books have no tables.
  if (category == Category::Equipment) SetCurrentTable(SelectedTable::EquipmentAll);
  if (category == Category::Weapon) SetCurrentTable(SelectedTable::WeaponAll);
  shell::MessageBoxManager::Instance()->Open(PanelOf(category));
}

void HandBookViewModel::ExitLastMessageBox() {
  if (const auto stage = presentation::MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
  if (isSelect) ClearSelectMark();
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
}

// The page goes back to 0, since a narrower table may have fewer pages than the last one. Both
// values must be set before the refresh, whose filter reads them.
void HandBookViewModel::SelectTable(SelectedTable table) {
  SetCurrentTable(table);
  page = 0;
  RefreshCollectionView();
}

// The enemy book turns both facing pages at once, so page 2 is followed by page 0. No lower limit
// is kept here; the command relies on CanPagePre.
void HandBookViewModel::PagePreAction() {
  page -= currentCategory == Category::Enemy ? 2 : 1;
  RefreshCollectionView();
}

// Publishes the value as well as returning it, so a bound button and the command follow the same
// rule.
bool HandBookViewModel::CanPagePre() {
  SetProperty(canPre, page > 0, "CanPre");
  return canPre;
}

// In the enemy book, steps of two from page 0 give 0, 2, 4, so the entries of a facing page do not
// come up again on the next left page.
void HandBookViewModel::PageNextAction() {
  page += currentCategory == Category::Enemy ? 2 : 1;
  RefreshCollectionView();
}

// Reports what the last refresh found, without counting again.
bool HandBookViewModel::CanPageNext() {
  SetProperty(canNext, canPageNext, "CanNext");
  return canNext;
}

// Goes back in two steps: with an entry chosen the first call only clears the choice, and the next
// one leaves the menu.
void HandBookViewModel::ExitCurrentMenu() {
  if (const auto stage = presentation::MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
  if (isSelect) return ClearSelectMark();
  shell::ScreenManagerEx::Instance()->PopState();
}

void HandBookViewModel::ExitMessageBox() {
  if (const auto stage = presentation::MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
  // Only the enemy book returns to its list first. The other books choose an entry by themselves
  // when their view changes, so this step would cost the player an extra press there.
  if (currentCategory == Category::Enemy && isSelect) return ClearSelectMark();
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
}

void HandBookViewModel::OnExitMenu() {
  currentTable = SelectedTable::None;
  ClearSelectMark();
}

// Gathers the chapter's new stelae into one message instead of making a call for each. It runs
// after a delay, in which the choice may have been cleared, hence the test.
void HandBookViewModel::RemoveStelaNewFlag() {
  if (!currentStelaChapterItem.ValidSource()) return;
  auto message = std::make_shared<data::ItemListMessage>();
  for (const auto& stela : currentStelaChapterItem.SourceModel()->StelaList()) {
    if (stela->IsNew()) message->itemList.push_back({.itemID = stela->ItemID(), .itemType = stela->ItemType()});
  }
  client::Server().RemoveItemNewFlag(message, false);
}

void HandBookViewModel::GetStelaChapterReward() {
  if (currentCategory != Category::StelaChapter || !currentStelaChapterItem.ValidSource()) return;
  // Opened before the request goes out, so that even a reply that comes at once finds the box
  // there to close.
  client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  client::Server().CollectStelaChapterRewards(currentStelaChapterItem.SourceModel()->NestData()->ItemRef.ItemID());
}

void HandBookViewModel::OnReplyCollectStelaChapterRewards(MissionResult result, const std::string&) {
  // Closed before the result is looked at, so no outcome leaves the player waiting. Three refusals
  // show a toast, and results not listed end silently.
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (result) {
    case MissionResult::Success:
      getReward = true;
      // The choice may have changed while the request was under way, so it is tested again. The
      // cues go to the chapter chosen now.
      if (currentStelaChapterItem.ValidSource()) {
        for (const auto& reward : currentStelaChapterItem.SourceModel()->StelaChapterRewardsList()) {
          if (const auto cue = reward->TriggerEvent()) cue->Invoke(true);
        }
      }
      return;
    case MissionResult::InvalidMissionID:
      return shell::ShowToast(data::TranslationID::InvalidMissionID);
    case MissionResult::UncompletedMission:
      return shell::ShowToast(data::TranslationID::UncompletedMission);
    case MissionResult::AlreadyClaimed:
      return shell::ShowToast(data::TranslationID::AlreadyClaimed);
    default:
      return;
  }
}

// Runs on each frame and leaves at once unless a successful reply has set getReward. A reward that
// has not flown down yet ends the check for this frame.
void HandBookViewModel::UpdateVertifyRewardFx() {
  if (!getReward || !currentStelaChapterItem.ValidSource()) return;
  for (const auto& reward : currentStelaChapterItem.SourceModel()->StelaChapterRewardsList()) {
    if (!reward->FlyDown()) return;
    getRewardFlyDownFxTrigger.ResetTrigger();
    getRewardFlyDownFxTrigger.SetTrigger();
    getReward = false;
  }
}

}  // namespace screens
