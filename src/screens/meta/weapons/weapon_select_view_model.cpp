/*
 * Keeps the rack of owned weapons and equipment, the one piece selected on it and the marks for
 * what is equipped. OnStart builds the models from the inventory records, and record and player
 * events then keep the list and the marks in step. Select puts the chosen piece into one of two
 * wrappers, which the commands for changing and selling read. Entering the weapon menu also moves
 * the tutorial on, looking at the forge's list for its first lesson and at the rack for its
 * second.
 */
#include "screens/meta/weapons/weapon_select_view_model.h"

#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/items/fragment_item_model.h"
#include "data/records/inventory_message.h"
#include "data/records/player_message.h"
#include "foundation/binding/model/command.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "screens/meta/weapons/sell_item_view_model.h"
#include "screens/meta/weapons/weapon_compose_view_model.h"
#include "screens/run/character/change_weapon_controller.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {

using data::PlayerCharacter;
using shell::GuideStageType;
using shell::GuideStepType;
using shell::TutorialStorageFlag;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

// Names of the player's properties, matched as text in OnPlayerChanged. The second weapon is among
// them although MarkEquipped does not mark it, so changing it still completes the tutorial step.
constexpr std::string_view kEquipmentSlots[] = {"MainWeaponID",    "SecondWeaponID",  "FirearmWeaponID",
                                                "HeadEquipmentID", "BackEquipmentID", "StampEquipmentID"};

data::InventoryMessage& Inventory() { return *data::BagManager::Instance().InventoryMsg(); }

/// The rack lists the weapons that every player starts with and those that a blueprint makes; what a run found
/// otherwise is only carried in the run.
bool IsListedAtStart(const data::WeaponItemData& row) { return row.IsDefaultWeapon || !row.FragmentID.empty(); }

/// The second weapon is carried too, though the marks leave it out: the selection's lesson wants that weapon unmarked.
bool IsCarried(const data::WeaponItemModel& model) {
  return model.IsEquiped() || model.InstanceID() == PlayerCharacter::Instance().SecondWeaponID();
}

bool HoldsTutorialBlueprint() {
  // The forge's screen may not exist, which counts as holding no blueprint.
  const auto forge = WeaponComposeViewModel::Instance();
  if (!forge) return false;
  return std::ranges::any_of(forge->BlueprintItems(), [](const auto& blueprint) {
    return blueprint->NestData()->ComposeItemID == data::Config::TutorialWeaponID && blueprint->Number() >= 1;
  });
}

}  // namespace

REGISTER_TYPE(WeaponSelectViewModel, BindableBehaviour);

void WeaponSelectViewModel::Describe(Type<WeaponSelectViewModel>& type) {
  using T = WeaponSelectViewModel;
  DeclareSource(type);
  type.Getters<&T::WeaponItems, &T::CurrentTable, &T::CurWeaponModel, &T::CurEquipmentModel>();
  type.Setters<&T::SetCollectionView>();
  DeclareCommand<&T::EnterWeaponSelectMenu>(type);
  DeclareCommand<&T::Exit>(type, "ExitCommand");
  DeclareCommand<&T::OpenChangeWeapon>(type);
  DeclareCommand<&T::SelectAll>(type, "SelectAll");
  DeclareCommand<&T::SelectWeapon>(type, "SelectWeapon");
  DeclareCommand<&T::SelectEquipment>(type, "SelectEquipment");
  DeclareCommand<&T::SellItemBtn>(type);
}

void WeaponSelectViewModel::OnStart() {
  using T = WeaponSelectViewModel;
  // Records already present are added here, before the subscription below, so they are not
  // appended a second time by its events.
  LoadItems();
  shell::ScreenManagerEx& menus = *shell::ScreenManagerEx::Instance();
  menus.RegisterStateEvent(Panels::WeaponSelectMenu, nullptr, {this, &T::OnExitSelectMenu});
  menus.RegisterStateEvent(Panels::WeaponMainMenu, {this, &T::OnEnterWeaponMainMenu}, nullptr);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerChanged);
  Inventory().WeaponItems().CollectionChanged.Add(this, &T::OnRecordsChanged);
}

void WeaponSelectViewModel::OnDestroy() {
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.RemoveAll(this);
  Inventory().WeaponItems().CollectionChanged.RemoveAll(this);
  for (const Model& model : weaponItems) model->ClearRegister();
}

void WeaponSelectViewModel::LoadItems() {
  for (const auto& [instanceID, record] : Inventory().WeaponItems()) {
    const auto row = data::GameDataSet::Instance().GetWeaponItemData(record->ItemID());
    if (row && IsListedAtStart(*row)) Append(gear::ModelOver(record));
  }
  // One pass after the loop is enough, because it sets the mark on the whole list.
  MarkEquipped();
}

void WeaponSelectViewModel::Append(const Model& model) {
  // Callers pass the result of ModelOver straight in, so an empty one is dropped here.
  if (!model) return;
  // The model holds this command; a strong capture would keep a piece alive after Forget has taken
  // it off the rack.
  model->SetSelectCommand(MakeCommand(this, [this, chosen = std::weak_ptr(model)] {
    if (const auto item = chosen.lock()) Select(item);
  }));
  weaponItems.Add(model);
}

void WeaponSelectViewModel::MarkEquipped() {
  const data::PlayerMessage& player = *PlayerCharacter::Instance().PlayerMsg();
  const int carried[] = {player.MainWeaponID(), player.FirearmWeaponID(), player.HeadEquipmentID(),
                         player.BackEquipmentID(), player.StampEquipmentID()};
  // Sets the mark both ways, so the piece taken off loses its mark in the same pass. When the main
  // weapon changes from instance 12 to 15, 12 is no longer among the carried IDs and 15 is.
  for (const Model& model : weaponItems) model->SetIsEquiped(std::ranges::count(carried, model->InstanceID()) > 0);
}

void WeaponSelectViewModel::OnPlayerChanged(Object&, PropertyName name) {
  // Other player properties, such as currencies, must not reach the tutorial step below.
  if (std::ranges::none_of(kEquipmentSlots, [&](std::string_view slot) { return name.Covers(slot); })) return;
  MarkEquipped();
  shell::Tutorial::AchiveStep(GuideStepType::ChangeWeaponSuccess);
}

void WeaponSelectViewModel::OnRecordsChanged(const gear::RecordChange& change) {
  using enum NotifyCollectionChangedAction;
  if (change.Action == Add) {
    for (const auto& [instanceID, record] : change.NewItems) Append(gear::ModelOver(record));
  } else if (change.Action == Remove) {
    for (const auto& [instanceID, record] : change.OldItems) Forget(instanceID);
  }
}

// A sold weapon must not be offered again for equipping or for sale.
void WeaponSelectViewModel::Forget(int instanceID) {
  const int index = gear::IndexOfInstance(weaponItems, instanceID);
  if (index < 0) return;
  // A copy of the shared pointer, so the model outlives its removal from the list.
  const Model model = weaponItems[index];
  // Deselected first: the wrapper would otherwise go on holding the piece, and the change and sell
  // commands would still act on it.
  if (curWeaponModel.SourceModel() == model || curEquipmentModel.SourceModel() == model) Select(nullptr);
  model->ClearRegister();
  weaponItems.RemoveAt(index);
}

// Keeps one rule: at most one of the two wrappers is filled. Whatever was held is unmarked and
// released before the new piece goes in, and null stops after that release.
void WeaponSelectViewModel::Select(const Model& item) {
  // The test for null comes first because an empty wrapper could otherwise match it, and clearing
  // would be skipped.
  if (item && (curWeaponModel.SourceModel() == item || curEquipmentModel.SourceModel() == item)) return;
  if (const auto& held = curWeaponModel.SourceModel(); curWeaponModel.ValidSource()) {
    held->SetIsSelected(false);
    curWeaponModel.ReplaceSource(nullptr);
  } else if (const auto& piece = curEquipmentModel.SourceModel(); curEquipmentModel.ValidSource()) {
    piece->SetIsSelected(false);
    curEquipmentModel.ReplaceSource(nullptr);
  }
  if (!item) return;
  // An equipment model is also a weapon model by type, so the narrower type is tried first; what
  // fails the cast is a weapon or firearm.
  if (auto equipment = std::dynamic_pointer_cast<data::EquipmentItemModel>(item)) {
    curEquipmentModel.ReplaceSource(std::move(equipment));
  } else {
    curWeaponModel.ReplaceSource(item);
  }
  item->SetIsSelected(true);
}

void WeaponSelectViewModel::EnterWeaponSelectMenu() {
  shell::ScreenManagerEx::Instance()->PushState(Panels::WeaponSelectMenu);
}

void WeaponSelectViewModel::Exit() { shell::ScreenManagerEx::Instance()->PopState(); }

void WeaponSelectViewModel::OpenChangeWeapon() {
  const auto controller = ChangeWeaponController::Instance();
  if (!controller) return;
  // Passes the instance ID, not the item ID, since several pieces of one kind can be owned.
  if (curWeaponModel.ValidSource()) return controller->ShowChangeDetailMenu(curWeaponModel.SourceModel()->InstanceID());
  if (curEquipmentModel.ValidSource()) {
    controller->ShowChangeDetailMenu(curEquipmentModel.SourceModel()->InstanceID());
  }
}

void WeaponSelectViewModel::ShowTable(WeaponTable table) {
  // Set before the refresh, so that the list is filtered by the new tab.
  SetCurrentTable(table);
  weaponView.Refresh();
}

void WeaponSelectViewModel::SellItemBtn() {
  // Equipment sits in the other wrapper, so with equipment selected this does nothing.
  if (!curWeaponModel.ValidSource()) return;
  const Model& weapon = curWeaponModel.SourceModel();
  // Asks IsCarried and not the equipped mark, which would let the second weapon through.
  if (IsCarried(*weapon)) return shell::ShowToast(data::TranslationID::EquipItemCantSellTip);
  const auto menu = MainMenuViewModel::Instance();
  if (menu && menu->sellItemModel) menu->sellItemModel->OpenSellItemMessageBox(*weapon);
}

// Starts one of two lessons, forging before selecting. As long as the forging lesson is not saved,
// the second is not considered, even if the player already owns the weapon.
void WeaponSelectViewModel::OnEnterWeaponMainMenu() {
  const auto tutorial = shell::GameTutorialManager::Instance();
  if (!tutorial) return;
  if (!tutorial->IsSaved(TutorialStorageFlag::ComposeWeapon)) {
    // Without the blueprint the lesson could not be carried out, so it waits for a later visit.
    if (!HoldsTutorialBlueprint()) return;
    tutorial->AchiveStage(GuideStageType::ComposeWeapon);
    return tutorial->AchiveStep(GuideStepType::EnterWeaponMenu);
  }
  if (tutorial->IsSaved(TutorialStorageFlag::SelectWeapon)) return;
  // The lesson needs a tutorial weapon that can still be equipped. If the sole copy is already
  // marked as equipped, nothing starts.
  const bool ownsUnequipped = std::ranges::any_of(weaponItems, [](const Model& model) {
    return model->ItemID() == data::Config::TutorialWeaponID && !model->IsEquiped();
  });
  if (!ownsUnequipped) return;
  // The stage is reached before its first step, in the same order as for the forging lesson above.
  tutorial->AchiveStage(GuideStageType::SelectWeapon);
  tutorial->AchiveStep(GuideStepType::EnterWeaponMenu);
}

}  // namespace screens
