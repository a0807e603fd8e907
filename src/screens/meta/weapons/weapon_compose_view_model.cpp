/*
 * Turns blueprints from the bag into gear: it lists them, shows what the chosen one makes and
 * costs, asks the server to forge it and stages the outcome. OnStart fills the list from the
 * inventory records and subscribes to fragment, player and server events. Most getters are
 * computed from `selected`, so code that changes it must announce the dependent property names. A
 * forging runs from Compose to the server and back to OnReplyCompose, which saves the blueprint in
 * `backup`, fills the result wrappers through ShowResult and lets OpenResultBox open the box after
 * a delay. The selection can vanish while a request is pending, which is why the reply handlers
 * test it again.
 */
#include "screens/meta/weapons/weapon_compose_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/records/inventory_message.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/figures/main_menu_customization_controller.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "screens/meta/weapons/sell_item_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/instance_manager.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {

using data::CurrencyType;
using data::ItemType;
using data::PlayerCharacter;
using data::TranslationID;
using data::WeaponAdditionMessage;
using presentation::MainMenuCustomizationController;
using server::InventoryResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

// SelectIconBgName picks this one when a blueprint is selected, the forging is not the tutorial's
// and the currency falls short. Having no selection counts as ready.
constexpr char kShortBackground[] = "BG_wupindizuo";
constexpr char kReadyBackground[] = "BG_wupindizuo_lan";
// These two go straight into the colour tag that CostDesc writes, so they must keep the form the
// tag expects, including the leading hash.
constexpr char kAffordColor[] = "#27E809FF";
constexpr char kShortColor[] = "#FF0000FF";
/// Keyed by its Chinese wording, which is also what it says in Chinese.
constexpr std::string_view kUnlockedDropText = "你解锁了{0}的掉落！";

// The pointer is dereferenced unchecked, so the inventory message has to exist before OnStart
// runs.
data::InventoryMessage& Inventory() { return *data::BagManager::Instance().InventoryMsg(); }

bool IsGearBlueprint(const data::FragmentItemData& row) {
  return row.FragmentType == data::FragmentType::WeaponBlueprint ||
         row.FragmentType == data::FragmentType::FirearmBlueprint;
}

/// What the result box shows of a forged piece: the roll on the piece's level.
std::shared_ptr<data::WeaponItem> PreviewRecord(const data::WeaponItemData& row, int level,
                                                const data::AffixMap& affixes,
                                                const std::shared_ptr<data::CharacteristicItem>& characteristic) {
  // The record is made up for display and is not put into the inventory. That lets ShowResult hold
  // the new and the old roll of one piece next to each other.
  auto record = std::make_shared<data::WeaponItem>();
  record->SetLevel(level);
  record->SetItemID(row.ItemID);
  record->SetAffixWrapData(std::make_shared<data::WeaponAttributeWrap>(data::WeaponAttributeWrap{affixes}));
  // A roll without a characteristic gets an empty one, so the models built over this record do not
  // meet a null there.
  record->SetCharacteristicItem(characteristic ? characteristic : std::make_shared<data::CharacteristicItem>());
  return record;
}

}  // namespace

REGISTER_TYPE(WeaponComposeViewModel, BindableBehaviour);

// The strings passed to NotifyPropertyChanged in this file repeat the getter names registered
// here. The compiler does not tie the two together, so renaming a getter means changing those
// strings as well.
void WeaponComposeViewModel::Describe(Type<WeaponComposeViewModel>& type) {
  using T = WeaponComposeViewModel;
  DeclareSource(type);
  type.Fields<&T::composeAudioName, &T::delayTime>();
  type.Getters<&T::BlueprintItems, &T::IsHaveItem, &T::CurrentTable, &T::ValidTarget, &T::IconName, &T::BlueprintName,
               &T::ComposeWeaponName, &T::WeaponIconName, &T::WeaponDesc, &T::NameBgGradeIconName, &T::CurrencyItemName,
               &T::IsGoldEnough, &T::IsCanCompose, &T::CostDesc, &T::SelectIconBgName, &T::NewCompose,
               &T::BaseAttribute, &T::MaterialList, &T::CurrentWeapon, &T::CurrentEquipment, &T::FirstWeapon,
               &T::FirearmWeapon, &T::TargetEquipment, &T::ChangeItemType, &T::NewWeaponComposeMessageDes,
               &T::ComposeIconName, &T::TutorialCompose, &T::OpenComposeMessage, &T::ComposeTrigger,
               &T::InitMessageBoxTrigger, &T::NotEnoughTrigger>();
  type.Setters<&T::SetCollectionView>();
  DeclareCommand<&T::Compose>(type);
  DeclareCommand<&T::SelectAll>(type, "SelectAll");
  DeclareCommand<&T::SelectWeapon>(type, "SelectWeapon");
  DeclareCommand<&T::SelectEquipment>(type, "SelectEquipment");
  DeclareCommand<&T::Exit>(type, "ExitCommand");
  DeclareCommand<&T::Close>(type, "CloseCommand");
  DeclareCommand<&T::CloseMessageBox>(type);
  DeclareCommand<&T::UseNewComposedData>(type);
  DeclareCommand<&T::SellItemBtn>(type);
}

WeaponComposeViewModel::WeaponComposeViewModel() = default;

void WeaponComposeViewModel::OnStart() {
  using T = WeaponComposeViewModel;
  // Stock already held is read before the subscription below is made; later additions come in
  // through OnFragmentsChanged.
  LoadBlueprints();
  Inventory().FragmentItems().CollectionChanged.Add(this, &T::OnFragmentsChanged);
  auto& facade = client::ClientService::Instance();
  facade.ReplySelectableComposeWeaponEvent.Add(this, &T::OnReplyCompose);
  facade.ReplySellItemEvent.Add(this, &T::OnReplySellItem);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerChanged);
  shell::ScreenManagerEx::Instance()->RegisterStateEvent(Panels::WeaponComposeMenu, {this, &T::OnEnterMenu},
                                                         {this, &T::OnExitMenu});
  // However the result box is left, the bench returns to its list; without plans, the forged piece leaves the stage.
  shell::MessageBoxManager::Instance()->RegisterStateEvent(Panels::ComposedWeaponMessageBox, nullptr,
                                                           {this, &T::Close});
}

void WeaponComposeViewModel::OnDestroy() {
  for (const Blueprint& blueprint : blueprintItems) blueprint->UnRegister();
  Inventory().FragmentItems().CollectionChanged.RemoveAll(this);
  auto& facade = client::ClientService::Instance();
  facade.ReplySelectableComposeWeaponEvent.RemoveAll(this);
  // OnStart does not subscribe to this event, UseNewComposedData does. Its reply may still be
  // outstanding when the object goes away, so the handler is taken off here too.
  facade.ReplyReplaceWeaponAdditionEvent.RemoveAll(this);
  facade.ReplySellItemEvent.RemoveAll(this);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.RemoveAll(this);
}

// With no selection, or a blueprint without a target row, this still yields a row to read. Getters
// such as ComposeWeaponName and WeaponDesc rely on that and make no null check of their own.
const data::WeaponItemData& WeaponComposeViewModel::Target() const {
  return data::OrBlank(selected ? selected->TargetData() : nullptr);
}

// The bag's models keep a stack that has been used up or sold; only what the inventory still holds is listed.
void WeaponComposeViewModel::LoadBlueprints() {
  for (const auto& [itemID, model] : data::BagManager::Instance().FragmentDictionary()) {
    const auto record = Inventory().FragmentItems().GetOr(itemID);
    // The order of the tests matters: IsGearBlueprint takes a reference, so the row must be known
    // to exist first. The count comes from the inventory record and not from the model: a model
    // whose record stands at 0 is skipped.
    if (!record || !model->NestData() || !IsGearBlueprint(*model->NestData()) || record->Number() < 1) continue;
    Append(model->NestData(), record);
  }
}

void WeaponComposeViewModel::Append(const std::shared_ptr<const data::FragmentItemData>& row,
                                    const std::shared_ptr<data::FragmentItem>& record) {
  const auto blueprint = std::make_shared<data::BlueprintItemModel>(row, record);
  // The blueprint holds this command, so capturing it by shared pointer would make a cycle that
  // keeps it alive for good. The weak pointer is locked when the command runs and does nothing if
  // the blueprint is gone.
  blueprint->SetSelectCommand(MakeCommand(this, [this, chosen = std::weak_ptr(blueprint)] {
    if (const auto item = chosen.lock()) Select(item);
  }));
  blueprintItems.Add(blueprint);
  // IsHaveItem is computed from the list's count, so a change of the list has to be announced for
  // it by hand.
  NotifyPropertyChanged("IsHaveItem");
}

// Compared by item ID because Append makes a new model for the list, so the bag's own model would
// not match by pointer.
bool WeaponComposeViewModel::IsListed(const std::string& itemID) const {
  return std::ranges::any_of(blueprintItems, [&](const Blueprint& listed) { return listed->ItemID() == itemID; });
}

// Handles additions alone. A blueprint that runs out leaves the list through
// DropSelectedBlueprint, once the forging or sale has been answered.
void WeaponComposeViewModel::OnFragmentsChanged(const FragmentChange& change) {
  if (change.Action != NotifyCollectionChangedAction::Add) return;
  for (const auto& [itemID, record] : change.NewItems) {
    const auto model = data::BagManager::Instance().FragmentDictionary().GetOr(itemID);
    if (IsListed(itemID) || !model || !model->IsBlueprint()) return;
    if (model->Number() < 1) continue;
    Append(model->NestData(), record);
  }
}

std::string WeaponComposeViewModel::NameBgGradeIconName() const {
  // Tested here instead of going through Target(), so that no selection gives an empty name and
  // not the icon of a blank row's grade.
  if (!selected || !selected->TargetData()) return "";
  return PlayerCharacter::ConvertGradeNameBgIconName(selected->TargetData()->Grade);
}

std::string WeaponComposeViewModel::CurrencyItemName() const {
  return PlayerCharacter::ConvertCurrenyTypeToIconName(Target().Payments.Currency);
}

std::string WeaponComposeViewModel::CostDesc() const {
  if (!selected) return "";
  const bool affordable = tutorialCompose || selected->CurrencyEnough();
  // The price stands outside the colour tag, so just the balance turns green or red. With a
  // balance of 120 and a price of 300 that cannot be paid, the text ends in a red 120 followed by
  // /300; in the tutorial's forging the same balance is green and followed by /0.
  return fmt::format(R"(<color="#00000000"><quad name={0} size=70 /></color><color={1}>{2}</color>/{3})",
                     CurrencyItemName(), affordable ? kAffordColor : kShortColor, PlayerCharacter::Instance().Soul(),
                     tutorialCompose ? 0 : Target().Payments.Price);
}

std::string WeaponComposeViewModel::SelectIconBgName() const {
  return !selected || tutorialCompose || selected->CurrencyEnough() ? kReadyBackground : kShortBackground;
}

// Tells a first forging from a repeated one. WeaponItems is looked up by instance ID, so finding
// the target's item ID takes a scan of the entries. One owned piece with that ID makes this false,
// except in the tutorial, which counts as new whatever is owned.
bool WeaponComposeViewModel::NewCompose() const {
  if (!selected) return false;
  if (tutorialCompose) return true;
  const std::string& target = Target().ItemID;
  return std::ranges::none_of(Inventory().WeaponItems(),
                              [&](const auto& entry) { return entry.second->ItemID() == target; });
}

std::string WeaponComposeViewModel::NewWeaponComposeMessageDes() const {
  // Reads `backup` because the box appears after the forging, when `selected` may already be null:
  // the last copy of a blueprint is dropped as soon as the reply arrives.
  if (!backup || !backup->TargetData()) return "";
  return Format(data::Localize(kUnlockedDropText), backup->TargetData()->Name);
}

std::string WeaponComposeViewModel::ComposeIconName() const {
  return backup && backup->TargetData() ? backup->TargetData()->IconName : "";
}

// Serves a first choice, a switch, a repeated choice and, with null, clearing the selection. The
// old mark is removed before the new one is set, so choosing the same blueprint again leaves it
// marked.
void WeaponComposeViewModel::Select(const Blueprint& blueprint) {
  if (selected) selected->SetIsSelected(false);
  const auto& target = blueprint ? blueprint->TargetData() : nullptr;
  // The attribute list depends on the target row alone, so choosing the same blueprint again keeps
  // it. The material list is rebuilt each time, since the amount held may have changed.
  if (blueprint != selected) {
    baseAttribute.Clear();
    if (target) {
      Attributes attributes;
      // A temporary model at the starting level works out the details; the first of them is kept
      // for display.
      data::WeaponItemModel(target, target->InitLevel).PushBaseAttributeDetails(attributes);
      if (attributes.Count() > 0) baseAttribute.Add(attributes[0]);
    }
  }
  selected = blueprint;
  if (!blueprint) return NotifyAllPropertiesChanged();
  blueprint->SetIsSelected(true);
  if (target) {
    // The stage may not exist, in which case the selection goes on without a model.
    if (const auto stage = MainMenuCustomizationController::Existing()) {
      stage->ChangeModelAvater(target->WeaponAssetName, presentation::ModelItemType::WeaponCompose, false);
    }
    ShowMaterial(*target);
  }
  NotifyAllPropertiesChanged();
  const auto tutorial = shell::GameTutorialManager::Instance();
  // Three things must hold: the blueprint makes the tutorial weapon, the tutorial manager exists,
  // and it is at the forging stage. The flag is decided after the general notification above, so
  // the getters named below are announced a second time with its new value.
  tutorialCompose = blueprint->NestData()->ComposeItemID == data::Config::TutorialWeaponID && tutorial &&
                    tutorial->CurrentTutorialStage() == shell::GuideStageType::ComposeWeapon;
  // The free forging shows its price of nothing and its background as well as its button.
  for (const char* name : {"IsCanCompose", "NewCompose", "CostDesc", "SelectIconBgName"}) NotifyPropertyChanged(name);
}

// A piece whose forging takes no material lists none, rather than a material of which nothing is needed.
void WeaponComposeViewModel::ShowMaterial(const data::WeaponItemData& target) {
  materialList.Clear();
  const auto row = data::GameDataSet::Instance().GetFragmentItemData(target.MaterialID);
  if (!row || target.MaterialCount <= 0) return;
  // A player who holds none of the material has no entry here. The item is then built from its row
  // with a null message, so the requirement is still listed.
  const auto held = data::BagManager::Instance().FragmentDictionary().GetOr(target.MaterialID);
  auto material = std::make_shared<data::UpgradeMaterialItem>(row, held ? held->NestMessage() : nullptr);
  material->SetConsumeNumber(target.MaterialCount);
  materialList.Add(material);
}

// Only sends the request; the list and the selection stay as they are until OnReplyCompose. The
// tutorial's forging skips the currency test, and the flag is sent along so that the server learns
// of it.
void WeaponComposeViewModel::Compose() {
  if (!selected) return;
  if (tutorialCompose || selected->CurrencyEnough()) {
    openComposeMessage = true;
    NotifyPropertyChanged("OpenComposeMessage");
    client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
    return client::Server().SelectableComposeWeapon(Target().ItemID, tutorialCompose);
  }
  notEnoughTrigger.SetTrigger();
  // A blueprint without a target row has no currency to offer a shop for, so it gets the trigger
  // alone.
  if (selected->TargetData()) MainMenuViewModel::OpenQuickShop(Target().Payments.Currency);
}

void WeaponComposeViewModel::OnReplyCompose(InventoryResult result,
                                            const std::shared_ptr<WeaponAdditionMessage>& message) {
  // The flag and the network box raised in Compose are taken back before the result is looked at,
  // so a refusal, including one without a case of its own, does not leave the screen held.
  openComposeMessage = false;
  NotifyPropertyChanged("OpenComposeMessage");
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (result) {
    case InventoryResult::Success:
      break;
    case InventoryResult::NotEnoughGold:
      return MainMenuViewModel::OpenQuickShop(CurrencyType::Gold);
    case InventoryResult::InvalidInstanceID:
      return shell::ShowToast(TranslationID::InvalidInstanceID);
    case InventoryResult::NotEnoughFragment:
      return shell::ShowToast(TranslationID::NotEnoughFragment);
    case InventoryResult::AlreadyBought:
      return shell::ShowToast(TranslationID::AlreadyBought);
    default:
      return;
  }
  // The selection may have been cleared while the request was on its way.
  if (!selected || !message) return;
  // Must come before the drop below, which clears `selected`, and before AnnounceCompose, which
  // makes the views read the name and icon from `backup`.
  backup = selected;
  // Forging the last copy brings the count to 0 and removes the blueprint; with two copies left it
  // stays listed and selected.
  if (selected->Number() <= 0) DropSelectedBlueprint();
  // Cleared before AnnounceCompose, so that CostDesc and IsCanCompose are read again with the
  // regular price.
  tutorialCompose = false;
  AnnounceCompose();
  // The routine first waits for `delayTime`; the input block set on the next line is lifted by
  // that same routine once the box is open. The two belong together: without the routine the block
  // would stay.
  StartRoutine(OpenResultBox());
  shell::InstanceManager::Instance()->SetInputBlockState(shell::IgnoreTouchType::ComposeWeapon);
  // Resetting first drops a trigger left over from an earlier forging.
  composeTrigger.ResetTrigger();
  composeTrigger.SetTrigger();
  presentation::PlaySound(composeAudioName);
  // Fills the wrappers during the delay, so the box finds its content in place when it opens.
  ShowResult(*message);
  shell::Tutorial::AchiveStep(shell::GuideStepType::ComposedSuccess);
}

// Needs a selection; both callers test for one. The blueprint is unregistered and removed while
// `selected` still points to it, and after a forging `backup` keeps the object alive for the
// result box.
void WeaponComposeViewModel::DropSelectedBlueprint() {
  selected->UnRegister();
  selected->SetIsSelected(false);
  blueprintItems.Remove(selected);
  selected = nullptr;
  NotifyPropertyChanged("IsHaveItem");
}

void WeaponComposeViewModel::AnnounceCompose() {
  for (const char* name : {"ComposeIconName", "NewWeaponComposeMessageDes", "CostDesc", "IsCanCompose", "NewCompose",
                           "IconName", "ValidTarget"}) {
    NotifyPropertyChanged(name);
  }
  // The list stays empty until a blueprint is selected again, even when the forged one is still
  // selected.
  materialList.Clear();
}

void WeaponComposeViewModel::ShowResult(const WeaponAdditionMessage& message) {
  // Both groups are emptied first because the last result may have been of another type. An old
  // piece left in currentEquipment would be taken by UseNewComposedData ahead of a newly forged
  // weapon.
  for (auto* wrapper : {&currentWeapon, &firstWeapon, &firearmWeapon}) wrapper->ReplaceSource(nullptr);
  for (auto* wrapper : {&currentEquipment, &targetEquipment}) wrapper->ReplaceSource(nullptr);
  const auto row = data::GameDataSet::Instance().GetWeaponItemData(message.weaponID);
  if (!row) return;
  changeItemType = row->ItemType;
  NotifyPropertyChanged("ChangeItemType");
  const auto owned = Inventory().WeaponItems().GetOr(message.instanceID);
  // Both rolls are previewed at the level of the owned piece, so they differ just in affixes and
  // characteristic: a piece at level 7 shows both at 7. An instance the inventory does not hold is
  // shown at its starting level.
  const int level = owned ? owned->Level() : row->InitLevel;
  const auto fresh = PreviewRecord(*row, level, message.newAffixs, message.newCharacteristic);
  if (changeItemType == ItemType::Weapon || changeItemType == ItemType::Firearm) {
    currentWeapon.ReplaceSource(std::make_shared<data::WeaponItemModel>(row, fresh));
  } else {
    currentEquipment.ReplaceSource(std::make_shared<data::EquipmentItemModel>(row, fresh));
  }
  // A first forging has no earlier roll, so the wrappers for the old one stay empty.
  if (message.composeType != WeaponAdditionMessage::ComposeType::RepeatComposed) return;
  const auto old = PreviewRecord(*row, level, message.oldAffixs, message.oldCharacteristic);
  // New weapons and firearms share currentWeapon, but their old rolls go to separate wrappers,
  // which the view tells apart by ChangeItemType.
  if (changeItemType == ItemType::Equipment) {
    targetEquipment.ReplaceSource(std::make_shared<data::EquipmentItemModel>(row, old));
  } else if (changeItemType == ItemType::Firearm) {
    firearmWeapon.ReplaceSource(std::make_shared<data::WeaponItemModel>(row, old));
  } else if (changeItemType == ItemType::Weapon) {
    firstWeapon.ReplaceSource(std::make_shared<data::WeaponItemModel>(row, old));
  }
}

Routine WeaponComposeViewModel::OpenResultBox() {
  co_await Seconds(delayTime);
  shell::MessageBoxManager::Instance()->Open(Panels::ComposedWeaponMessageBox);
  // Input is given back after the box is open, so that no tap reaches the bench in between.
  shell::InstanceManager::Instance()->RemoveInputBlockState(shell::IgnoreTouchType::ComposeWeapon);
}

void WeaponComposeViewModel::UseNewComposedData() {
  std::string itemID;
  // At most one of the two is filled, since ShowResult empties both and then sets one.
  if (currentEquipment.ValidSource()) {
    itemID = currentEquipment.SourceModel()->ItemID();
  } else if (currentWeapon.ValidSource()) {
    itemID = currentWeapon.SourceModel()->ItemID();
  } else {
    return;
  }
  // Subscribed before the request goes out, so the reply cannot be missed, and just for this one
  // request: the handler removes itself. The request names the item alone; the roll is not sent.
  client::ClientService::Instance().ReplyReplaceWeaponAdditionEvent.Add(
      this, &WeaponComposeViewModel::OnReplyReplaceAddition);
  client::Server().ReplaceWeaponAddition(itemID);
}

void WeaponComposeViewModel::OnReplyReplaceAddition(InventoryResult result) {
  client::ClientService::Instance().ReplyReplaceWeaponAdditionEvent.RemoveAll(this);
  // On failure the box stays open and the offer can be tried again.
  if (result == InventoryResult::Success) shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
}

void WeaponComposeViewModel::Close() {
  openComposeMessage = false;
  initMessageBoxTrigger.SetTrigger();
  // When copies of the blueprint are left the selection survives, and its model stays on the
  // stage.
  if (!selected) {
    if (const auto stage = MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
  }
  NotifyAllPropertiesChanged();
}

void WeaponComposeViewModel::CloseMessageBox() { shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

void WeaponComposeViewModel::SellItemBtn() {
  if (!selected) return;
  const auto menu = MainMenuViewModel::Instance();
  if (menu && menu->sellItemModel) menu->sellItemModel->OpenSellItemMessageBox(*selected);
}

// The reply may concern another item, and its type and ID are ignored. What decides is whether the
// selected stack still has copies: selling 2 of 3 leaves it listed, selling the third drops it.
void WeaponComposeViewModel::OnReplySellItem(InventoryResult result, ItemType, const std::string&, int) {
  if (result != InventoryResult::Success || !selected) return;
  const auto record = Inventory().FragmentItems().GetOr(selected->ItemID());
  if (record && record->Number() > 0) return;
  DropSelectedBlueprint();
  AnnounceCompose();
}

void WeaponComposeViewModel::OnPlayerChanged(Object&, PropertyName name) {
  if (!selected || !selected->TargetData()) return;
  const CurrencyType currency = Target().Payments.Currency;
  // Other currencies cannot change whether the selected piece is affordable: a change of Gold is
  // ignored while the price is in Soul.
  const bool paidHere =
      (name == "Soul" && currency == CurrencyType::Soul) || (name == "Gold" && currency == CurrencyType::Gold);
  if (!paidHere) return;
  for (const char* property : {"CostDesc", "IsCanCompose", "NewCompose"}) NotifyPropertyChanged(property);
}

void WeaponComposeViewModel::ShowTable(WeaponTable table) {
  // The tab is set first because Refresh filters through Shows, which reads it.
  SetCurrentTable(table);
  blueprintView.Refresh();
}

void WeaponComposeViewModel::Exit() {
  if (selected) selected->SetIsSelected(false);
  // The fields are set directly here, so the views hear of it through the notifications below,
  // before the screen is left.
  selected = nullptr;
  currentTable = WeaponTable::All;
  blueprintView.Refresh();
  NotifyPropertyChanged("ValidTarget");
  NotifyPropertyChanged("CurrentTable");
  shell::ScreenManagerEx::Instance()->PopState();
}

void WeaponComposeViewModel::OnEnterMenu() {
  materialList.Clear();
  NotifyAllPropertiesChanged();
}

// Runs on leaving the menu by whatever route, so the model is cleared from the stage even when
// Exit was not used.
void WeaponComposeViewModel::OnExitMenu() {
  if (const auto stage = MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
}

bool WeaponComposeViewModel::Shows(data::BlueprintItemModel& blueprint) const {
  // Sorted into tabs by what the blueprint makes, not by what it is. One without a row counts as
  // type None.
  return gear::ShowsOnTab(currentTable, blueprint.NestData() ? blueprint.NestData()->ComposeItemType : ItemType::None);
}

// Groups the list by the order of the ItemType values. Equal types give 0, so this sets no order
// within a group.
int WeaponComposeViewModel::Compare(data::BlueprintItemModel& a, data::BlueprintItemModel& b) const {
  if (a.ItemType() == b.ItemType()) return 0;
  return a.ItemType() < b.ItemType() ? -1 : 1;
}

}  // namespace screens
