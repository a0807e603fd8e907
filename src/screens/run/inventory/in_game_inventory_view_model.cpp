/*
 * Runs the in-run bag menu: it publishes names for the views to bind, follows the run bag and the
 * replies of the rules, and keeps panel, tab and selection in step. OnWake picks the bag document,
 * InitOnStart subscribes and loads once, and OnDestroy takes the subscriptions back. Opening and
 * closing go through the screen manager's state: the commands push or pop it, and the registered
 * enter and exit callbacks do the work. The selection is held twice, as the item shown and as a
 * shadow that outlives a change of tab. Changes to items are asked of the server rules and come
 * back as events.
 */
#include "screens/run/inventory/in_game_inventory_view_model.h"

#include "client/client_service.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/records/inventory_cache_message.h"
#include "data/red_points/red_point_manager.h"
#include "data/texts/localization.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/animation/animator.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "server/local_server_service.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using data::ItemType;
using data::TranslationID;
using shell::LevelStateMachine;

namespace {

constexpr char kGameFailedBox[] = "GameFailedMessageBox";

// False as well when there is no hero yet or it has no customization, so OnWake then takes the
// path without records.
bool UsesRecords() {
  const Ref<player::PlayerController> hero = player::PlayerController::Existing();
  return hero && hero->customization && hero->customization->useExternalData;
}

// Does nothing in a scene that has no level state machine.
void ChangeLevelState(const char* state) {
  if (const auto machine = LevelStateMachine::Existing()) machine->ChangeState(state);
}

}  // namespace

REGISTER_TYPE(InGameInventoryViewModel, BindableBehaviour);

// The strings are the names that views bind to, so renaming a method leaves them as they are, and
// they must match the names passed to NotifyPropertyChanged. A command given two methods runs the
// first and takes the second as its condition: DropCommand, for one, depends on ValidSelectItem.
void InGameInventoryViewModel::Describe(Type<InGameInventoryViewModel>& type) {
  using T = InGameInventoryViewModel;
  DeclareSource(type, BindName);
  DeclareCommand<&T::EnterInventory>(type, "EnterInventory");
  DeclareCommand<&T::ExitCommand>(type, "ExitCommand");
  DeclareCommand<&T::SelectAll>(type, "SelectAll");
  DeclareCommand<&T::SelectFragment>(type, "SelectFragment");
  DeclareCommand<&T::SelectSkill>(type, "SelectSkill");
  DeclareCommand<&T::SelectBluePrint>(type, "SelectBluePrint");
  DeclareCommand<&T::SelectCharacter>(type, "SelectCharacter");
  DeclareCommand<&T::SelectInventory>(type, "SelectInventory");
  DeclareCommand<&T::SelectAdventure>(type, "SelectAdventure");
  DeclareCommand<&T::OnDestroyCurrentItem, &T::ValidSelectItem>(type, "DropCommand");
  DeclareCommand<&T::OnUseCurrentItem, &T::CanUseSelection>(type, "UseCommand");
  DeclareCommand<&T::AlchemyCommand, &T::CanAlchemy>(type, "AlchemyCommand");
  DeclareCommand<&T::ExitAlchemyCommand>(type, "ExitAlchemyCommand");
  DeclareCommand<&T::CloseMessageBox>(type, "CloseMessageBoxCommand");
  type.Fields<&T::gainGoldAudioName, &T::gainSoulAudioName, &T::itemSelectedAudioName, &T::usePowerUpAudioName,
              &T::buyCellAudioName, &T::lockedCellAudioName, &T::baseAttributeIDs, &T::extraAttributeIDs, &T::itemID,
              &T::itemType, &T::number>();
  type.Getters<&T::GoldNumber, &T::SoulNumber, &T::KeyNumber, &T::Gold, &T::Soul, &T::CharacterHeadIcon,
               &T::PayDescription, &T::SelectedItem, &T::SelectItemName, &T::SelectItemDesc, &T::ValidSelectItem,
               &T::CurrentTable, &T::CurrentPanel, &T::AdventureState, &T::AdventureDesc, &T::TitleName,
               &T::ContainsSkill, &T::ContainsBlueprint, &T::InventoryItemList, &T::EmptyCellList, &T::RuneItemList,
               &T::WeaponBlueprintList, &T::SkillItemList, &T::SkillAttributeList, &T::AllCollectFragmentList,
               &T::QuicklyCellItems, &T::ScrollSwitch, &T::ScrollPosation, &T::OnSelectItemTrigger,
               &T::BagItemOnDestroyTrigger, &T::IsInGameBag>();
  type.Getters<&T::AlchemyGoldCostDes, &T::IsGoldEnough, &T::AlchemyDiscount, &T::IsAlchemyHasItem,
               &T::AllalchemyItemListIsEmpty, &T::AlchemyItemListEmptyHint, &T::EmptyAlchemyItemCellList,
               &T::CollectionItemsIndex, &T::IsCanScrollLeft, &T::IsCanScrollRight, &T::IsInAlchemyMenu,
               &T::HaveAlchemy, &T::AlchemyIsFree, &T::AllalchemyItemList>();
  type.Methods<&T::AddTestData, &T::EnterTeleporter>();
  type.Setters<&T::SetInventoryCollectionView, &T::SetAlchemyCollectionView, &T::SetCollectionItemsIndex,
               &T::SetScrollPosation, &T::SetCurrentPanel>();
}

// Both grids share one filter and one sort order but have separate links, so attaching the view of
// one menu leaves the other's in place.
InGameInventoryViewModel::InGameInventoryViewModel()
    : inventoryCollectionView({this, &InGameInventoryViewModel::FilterInventoryItem},
                              {this, &InGameInventoryViewModel::SortInventoryItem}),
      alchemyCollectionView({this, &InGameInventoryViewModel::FilterInventoryItem},
                            {this, &InGameInventoryViewModel::SortInventoryItem}),
      quicklyBagType{QuicklyBagCellType::StartProp_Hp, QuicklyBagCellType::StartProp_Magic, QuicklyBagCellType::Hp,
                     QuicklyBagCellType::Magic} {}

InGameInventoryViewModel::~InGameInventoryViewModel() = default;

// Must run before anything that calls Cache(), which dereferences cacheMessage unchecked. Without
// records the model gets a message of its own, and there is no character panel, no cells and no
// part in storing the run; that is why characterViewModel is tested for null throughout.
void InGameInventoryViewModel::OnWake() {
  useExternalData = UsesRecords();
  if (!useExternalData) {
    cacheMessage = std::make_shared<data::InventoryCacheMessage>();
    return;
  }
  cacheMessage = data::InGameCacheManager::Instance().CacheMessage();
  if (const auto run = dungeon::DungeonRoomManager::Existing()) run->RegisterSerializer(this);
  UpdateKeyNumber();
  if (useExternalData) characterViewModel = std::make_shared<InGameCharacterViewModel>(*this);
  CreateCells();
}

// InitOnStart may have run already, and then returns at once. The box is registered outside its
// guard, so an early call from the dungeon does not skip or repeat it.
void InGameInventoryViewModel::OnStart() {
  InitOnStart();
  if (const auto boxes = shell::MessageBoxManager::Instance(); boxes && boxes->HasBox(kGameFailedBox)) {
    boxes->RegisterStateEvent(kGameFailedBox, {this, &InGameInventoryViewModel::OnGameFailedBoxOpened}, nullptr);
  }
}

// Rebuilds the list each time the box opens, so a second opening adds no duplicates. A bag of two
// skills, three fragments and one power-up gives five entries.
void InGameInventoryViewModel::OnGameFailedBoxOpened() {
  allCollectFragmentList.Clear();
  for (const ItemPtr& item : inventoryItemList) {
    if (item->ItemType() == ItemType::Skill || item->ItemType() == ItemType::Fragment) allCollectFragmentList.Add(item);
  }
  // This property is computed from the list just filled and has no field of its own, so its
  // bindings must be told by name.
  NotifyPropertyChanged("AllalchemyItemListIsEmpty");
}

void InGameInventoryViewModel::InitOnStart() {
  // exchange sets the flag and returns its old value: the first call sees false and goes on, later
  // ones see true and leave. As the flag is set before the work, a call made from within it
  // returns too. A second pass would subscribe every handler twice.
  if (std::exchange(initOnStart, true)) return;
  if (characterViewModel) characterViewModel->Init();
  SubscribeReplies();
  SubscribeRunBag();
  if (const auto hero = player::PlayerController::Existing(); hero && hero->AttributeContainer()) {
    // From here on this object is one of the hero's attribute modifiers, and Modify supplies its
    // share.
    hero->AttributeContainer()->AddModifier(this);
  }
  // The subscriptions report only changes made from now on; what the bag already holds is taken in
  // by this load.
  LoadCacheData();
  LoadQuicklyBagData();
  UpdateCharacterAttributeView();
  if (const auto screens = shell::ScreenManagerEx::Instance()) {
    using T = InGameInventoryViewModel;
    // These callbacks hold the real work of opening and closing, so it also runs when something
    // other than the commands here changes the state.
    screens->RegisterStateEvent(kMenuState, {this, &T::OnEnterChangeWeaponMenu}, {this, &T::OnExitChangeWeaponMenu});
    screens->RegisterStateEvent(kAlchemyMenuState, {this, &T::OnEnterAlchemyMenu}, {this, &T::OnExitAlchemyMenu});
  }
}

// Each event added here needs its RemoveAll in OnDestroy. Fragments and power-ups share one
// handler, as their replies have the same form.
void InGameInventoryViewModel::SubscribeReplies() {
  using T = InGameInventoryViewModel;
  client::ClientService& service = client::ClientService::Instance();
  service.ReplyGenerateWeaponItemEvent.Add(this, &T::OnReplyGenerateWeapon);
  service.ReplyChangeWeaponEvent.Add(this, &T::OnReplyChangeWeapon);
  service.ReplyUsePowerUpItemEvent.Add(this, &T::OnReplyUsePowerUp);
  service.ReplyTransportItemInGameEvent.Add(this, &T::OnReplyTransport);
  service.ReplyGenerateFragmentItemEvent.Add(this, &T::OnReplyGenerateBagItem);
  service.ReplyGeneratePowerUpItemEvent.Add(this, &T::OnReplyGenerateBagItem);
  service.ReplyBuyInventoryCellEvent.Add(this, &T::OnReplyBuyCell);
  service.ReplyDestroyInventoryItemEvent.Add(this, &T::OnReplyDestroy);
  service.ReplyGenerateSkillCardEvent.Add(this, &T::OnReplyGenerateSkillCard);
  service.ReplyGetCurrencyInGameEvent.Add(this, &T::OnReplyGetCurrency);
  // The run is over: what the bag gets from now on is the next run's, which its own scene reads when it loads.
  service.ReplyEndGameLevelEvent.Add(this, &T::LetGoOfRunBag);
}

// The four collections are let go when the run ends; the two PropertyChanged subscriptions last
// until OnDestroy, so the purse is still followed after the run.
void InGameInventoryViewModel::SubscribeRunBag() {
  using T = InGameInventoryViewModel;
  Cache().WeaponItems().CollectionChanged.Add(this, &T::OnWeaponItemsChanged);
  Cache().SkillItems().CollectionChanged.Add(this, &T::OnSkillItemsChanged);
  Cache().PowerUpItems().CollectionChanged.Add(this, &T::OnPowerUpItemsChanged);
  Cache().FragmentItems().CollectionChanged.Add(this, &T::OnFragmentItemsChanged);
  Cache().PropertyChanged.Add(this, &T::OnCacheChanged);
  data::PlayerCharacter::Instance().PropertyChanged.Add(this, &T::OnPlayerChanged);
}

void InGameInventoryViewModel::OnDestroy() {
  client::ClientService& service = client::ClientService::Instance();
  service.ReplyGenerateWeaponItemEvent.RemoveAll(this);
  service.ReplyChangeWeaponEvent.RemoveAll(this);
  service.ReplyUsePowerUpItemEvent.RemoveAll(this);
  service.ReplyTransportItemInGameEvent.RemoveAll(this);
  service.ReplyGenerateFragmentItemEvent.RemoveAll(this);
  service.ReplyGeneratePowerUpItemEvent.RemoveAll(this);
  service.ReplyBuyInventoryCellEvent.RemoveAll(this);
  service.ReplyDestroyInventoryItemEvent.RemoveAll(this);
  service.ReplyGenerateSkillCardEvent.RemoveAll(this);
  service.ReplyGetCurrencyInGameEvent.RemoveAll(this);
  service.ReplyEndGameLevelEvent.RemoveAll(this);
  // The message is null if OnWake never ran. After a finished run the collections have been let go
  // already, and removing again finds nothing left.
  if (cacheMessage) {
    LetGoOfRunBag();
    Cache().PropertyChanged.RemoveAll(this);
  }
  data::PlayerCharacter::Instance().PropertyChanged.RemoveAll(this);
  if (characterViewModel) characterViewModel->Release();
}

// Called at the end of the run and again on destruction. It leaves Cache().PropertyChanged alone,
// which OnDestroy removes itself.
void InGameInventoryViewModel::LetGoOfRunBag() {
  Cache().WeaponItems().CollectionChanged.RemoveAll(this);
  Cache().SkillItems().CollectionChanged.RemoveAll(this);
  Cache().PowerUpItems().CollectionChanged.RemoveAll(this);
  Cache().FragmentItems().CollectionChanged.RemoveAll(this);
}

// Passes the name on unchanged, which works because this model exposes Gold and Soul under the
// same names as the bag document. The three derived properties depend on the purse but are unknown
// to the document, so they are announced here.
void InGameInventoryViewModel::OnCacheChanged(Object&, PropertyName name) {
  NotifyPropertyChanged(name);
  if (name.Covers("Gold") || name.Covers("Soul")) {
    NotifyPropertyChanged("PayDescription");
    NotifyPropertyChanged("AlchemyGoldCostDes");
    NotifyPropertyChanged("IsGoldEnough");
  }
}

int64_t InGameInventoryViewModel::Gold() const { return Cache().Gold(); }
int64_t InGameInventoryViewModel::Soul() const { return Cache().Soul(); }

std::string InGameInventoryViewModel::CharacterHeadIcon() const {
  return data::PlayerCharacter::ConvertCharacterToCharacterIconName(
      data::PlayerCharacter::Instance().CurrentCharacter());
}

void InGameInventoryViewModel::CloseMessageBox() { shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

// The menu.

void InGameInventoryViewModel::EnterInventory() {
  const auto hero = player::PlayerController::Existing();
  const auto input = player::GameInput::Existing();
  // The bag opens only for a living hero and while the collect button is in its Attack state;
  // otherwise the command does nothing. Pushing the state leads to OnEnterChangeWeaponMenu.
  if (!hero || hero->IsDead() || !input || input->CollectState() != player::ButtonState::Attack) return;
  shell::ScreenManagerEx::Instance()->PushState(kMenuState);
}

// Only the shown selection is dropped here. The shadow is still set when the state is popped, and
// OnExitChangeWeaponMenu clears it.
void InGameInventoryViewModel::ExitCommand() {
  if (selectedItem) selectedItem->SetIsSelected(false);
  selectedItem = nullptr;
  shell::ScreenManagerEx::Instance()->PopState();
}

void InGameInventoryViewModel::OnEnterChangeWeaponMenu() {
  const auto hero = player::PlayerController::Existing();
  // Read before SetCurrentPanel below, which puts the first weapon in the hero's hand. With weapon
  // 12 in hand and 7 in the first slot, the menu shows 7 and closing it gives 12 back. An id of 0
  // means none, and the first slot stands in.
  currentWeaponInstanceID = hero ? hero->customization->currentWeaponInstance : 0;
  if (currentWeaponInstanceID == 0 && characterViewModel) {
    currentWeaponInstanceID = characterViewModel->FirstWeapon()->SourceModel()->InstanceID();
  }
  // Set before the grid is refreshed, and needed by SelectTable, which handles the bag's tabs only
  // while this is true.
  isInGameBag = true;
  titleName = data::Localize(TranslationID::CharacterTitle);
  ChangeLevelState(LevelStateMachine::kPauseState);
  enterMenu = true;
  if (characterViewModel) {
    characterViewModel->UpdateSelectWeapon(characterViewModel->FirstWeapon()->SourceModel());
    if (const auto cached = characterViewModel->cachedContainer) characterViewModel->UpdateAttributeData(*cached);
  }
  SetCurrentPanel(SelectPanel::Character);
  NotifyTableChanged.Raise(SelectPanel::Character, true);
  adventureDesc = data::Localize("Adventure");
  // Each opening starts on the All tab. The field is set directly, since
  // NotifyAllPropertiesChanged below announces it with the rest.
  currentTable = SelectedTable::All;
  NotifyAllPropertiesChanged();
  RefreshInventoryCollectionView();
}

void InGameInventoryViewModel::OnExitChangeWeaponMenu() {
  // The shadow is used because selectedItem may be null by now, after ExitCommand or on a tab that
  // does not list the item.
  if (selecterItemShadow) selecterItemShadow->SetIsSelected(false);
  selectedItem = nullptr;
  selecterItemShadow = nullptr;
  ChangeLevelState(LevelStateMachine::kNormalState);
  enterMenu = false;
  NotifyTableChanged.Raise(currentPanel, false);
  // Opening the bag counts as having seen all of it, so items never selected lose their new flag
  // too.
  if (isInGameBag) ClearBagNewFlags();
  isInGameBag = false;
  NotifyAllPropertiesChanged();
  // Puts back the weapon remembered on opening. If its id no longer finds a model, the hero keeps
  // the first weapon.
  if (const auto inHand = GetWeaponByInstanceID(currentWeaponInstanceID); inHand && characterViewModel) {
    characterViewModel->DoChangePlayerWeapon(inHand);
  }
}

// More than a setter: every call, even with the same value, also disables the gun, plays the
// animator's Null state and has the hero hold the first weapon. A view that writes this property
// causes the same. Without a hero only the panel changes.
void InGameInventoryViewModel::SetCurrentPanel(SelectPanel value) {
  currentPanel = value;
  NotifyPropertyChanged("CurrentPanel");
  const auto hero = player::PlayerController::Existing();
  if (!hero || !hero->customization) return;
  hero->customization->SetEnableGun(false);
  if (const auto animator = hero->Animator()) animator->Play("Null", 1, 0);
  if (characterViewModel) hero->customization->ChangeWeapon(characterViewModel->FirstWeapon()->SourceModel());
}

// Clears both the selection and its shadow, so a later change of tab cannot bring back an item
// chosen on the panel just left. The tab itself is kept. That panel gets no event with false;
// listeners learn of the change from the new panel's true.
void InGameInventoryViewModel::SelectPanelOf(SelectPanel panel) {
  if (selectedItem) selectedItem->SetIsSelected(false);
  SetCurrentPanel(panel);
  selectedItem = nullptr;
  selecterItemShadow = nullptr;
  NotifyTableChanged.Raise(panel, true);
  switch (panel) {
    case SelectPanel::Character:
      titleName = data::Localize(TranslationID::CharacterTitle);
      if (characterViewModel) characterViewModel->UpdateSelectWeapon(characterViewModel->FirstWeapon()->SourceModel());
      break;
    case SelectPanel::Inventory:
      titleName = data::Localize(TranslationID::InventoryTitle);
      break;
    case SelectPanel::Adventure:
      // The details stay empty until an item is chosen, when UpdateAdventureState sets the state.
      SetAdventureState(AdventureItemState::None);
      if (const auto states = shell::GamePlayStateController::Existing()) states->UpdateViewInfo();
      titleName = data::Localize(TranslationID::AdventureTitle);
      break;
  }
  NotifyAllPropertiesChanged();
}

// Blueprints and fragments share one model class and are told apart by IsBlueprint, so no item is
// in both tabs. A power-up is neither and appears only under All.
bool InGameInventoryViewModel::BelongsToTable(const ItemPtr& item, SelectedTable table) const {
  if (!item) return false;
  const auto* fragment = dynamic_cast<const data::FragmentItemModel*>(item.get());
  switch (table) {
    case SelectedTable::All:
      return true;
    case SelectedTable::Skill:
      return item->ItemType() == ItemType::Skill;
    case SelectedTable::Fragment:
      return fragment && !fragment->IsBlueprint();
    case SelectedTable::BluePrint:
      return fragment && fragment->IsBlueprint();
  }
  return false;
}

// Carries the selection across tabs by means of the shadow. Select a skill under All, then go to
// Fragment: nothing is selected, but the shadow keeps the skill. Going on to Skill or back to All
// selects it again. With neither menu open, only currentTable changes.
void InGameInventoryViewModel::SelectTable(SelectedTable table) {
  if (table == currentTable) return;
  SetProperty(currentTable, table, "CurrentTable");
  if (isInGameBag) {
    RefreshInventoryCollectionView();
    if (table == SelectedTable::All) {
      if (selectedItem == selecterItemShadow) return;
      selectedItem = selecterItemShadow;
      if (selectedItem) selectedItem->SetIsSelected(true);
      NotifyAllPropertiesChanged();
      return;
    }
    // Nothing was chosen since the menu opened or the panel changed, so there is nothing to carry
    // over.
    if (!selecterItemShadow) return;
    if (selectedItem && selectedItem != selecterItemShadow) selectedItem->SetIsSelected(false);
    selectedItem = BelongsToTable(selecterItemShadow, table) ? selecterItemShadow : nullptr;
    // The item's own mark follows the result, so it is not drawn as selected while the tab hides
    // it.
    selecterItemShadow->SetIsSelected(selectedItem != nullptr);
    NotifyAllPropertiesChanged();
  } else if (isInAlchemyMenu) {
    // The teleporter's tabs only filter its grid again; its selection is left alone.
    RefreshAlchemyCollectionView();
  }
}

void InGameInventoryViewModel::OnSelectItem(const ItemPtr& item) {
  if (!item) return;
  if (isInAlchemyMenu) {
    SelectForAlchemy(item);
  } else {
    // The old item is unmarked before the new one is marked; the other way round, choosing the
    // same item twice would leave it unmarked.
    if (selectedItem) selectedItem->SetIsSelected(false);
    selectedItem = item;
    selecterItemShadow = item;
    item->SetIsSelected(true);
    onSelectItemTrigger.SetTrigger();
    NotifySelectionChanged.Raise(currentPanel, item);
    if (currentPanel == SelectPanel::Adventure) UpdateAdventureState(item);
    NotifyAllPropertiesChanged();
    RefreshInventoryCollectionView();
  }
  // Matters for the teleporter's branch, where SelectForAlchemy may leave no selection; the item
  // touched then becomes the current one.
  if (!selectedItem) selectedItem = item;
  if (item->IsNew()) ClearNewFlag(item);
  presentation::PlaySound(itemSelectedAudioName);
}

// Any fragment model gives the Blueprint state, whether or not it is a blueprint. An item of
// another kind leaves the state as it was.
void InGameInventoryViewModel::UpdateAdventureState(const ItemPtr& item) {
  if (const auto* skill = dynamic_cast<const data::SkillItemModel*>(item.get())) {
    SetAdventureState(AdventureItemState::Skill);
    // The skill adds its rows to the list it is given, so those of the skill shown before must go
    // first.
    skillAttributeList.Clear();
    skill->PushItemAttributeDetails(skillAttributeList);
  } else if (dynamic_cast<const data::FragmentItemModel*>(item.get())) {
    SetAdventureState(AdventureItemState::Blueprint);
  }
}

// Drops the references only. The item's own selected mark stays, so a caller that needs it gone
// must clear it first.
void InGameInventoryViewModel::ClearSelection() {
  selectedItem = nullptr;
  selecterItemShadow = nullptr;
}

namespace {

data::ItemData FlagOf(const data::IInventoryItem& item) {
  return {.itemID = item.ItemID(), .itemType = item.ItemType(), .instanceID = item.InstanceID()};
}

// Red points are kept by Object, which the item interface does not provide, hence the cast. An
// item that is no Object, or a missing manager, makes this do nothing.
void ForgetRedPoint(const data::IInventoryItem& item) {
  const auto* object = dynamic_cast<const Object*>(&item);
  const auto redPoints = data::RedPointManager::Instance();
  if (object && redPoints) redPoints->RemoveItem(data::BaseNodeType::InGameGainFragmentItem, object);
}

}  // namespace

// Shares one message object with ClearBagNewFlags, so each replaces the whole list before sending.
void InGameInventoryViewModel::ClearNewFlag(const ItemPtr& item) {
  message->itemList = {FlagOf(*item)};
  client::Server().RemoveItemNewFlag(message, true);
  ForgetRedPoint(*item);
}

void InGameInventoryViewModel::ClearBagNewFlags() {
  message->itemList.clear();
  for (const ItemPtr& item : inventoryItemList) {
    // Only items still new are sent: five items with two new ones give two entries, and none at
    // all means no request.
    if (!item->IsNew()) continue;
    message->itemList.push_back(FlagOf(*item));
    ForgetRedPoint(*item);
  }
  // Straight to the local rules: the menu is closing, and the queue may be holding a pick-up.
  if (!message->itemList.empty()) server::LocalServerService::Instance().RemoveItemNewFlag(message, true);
}

void InGameInventoryViewModel::OnPlayerChanged(Object&, PropertyName name) {
  // The cell count belongs to the player's records, so cells open when the record changes,
  // whatever caused it.
  if (name.Covers("InventoryCellCount")) UnlockCells();
}

}  // namespace screens
