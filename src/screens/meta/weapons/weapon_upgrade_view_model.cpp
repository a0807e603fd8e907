/*
 * Keeps a list of models in step with the inventory's weapon records, lets one of them be
 * selected, and sends and answers its upgrade request. The records fill the list on start, and
 * change events carry it on from there. A model's select command leads to Select, which swaps the
 * wrapper's source, refills the detail lists and changes the hub figure. Upgrade then ends in a
 * request, the quick shop or a cue, and the reply handler refreshes what the screen shows. The
 * selection may be null at nearly any point, so code that reads it tests it first.
 */
#include "screens/meta/weapons/weapon_upgrade_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/records/inventory_message.h"
#include "data/records/player_message.h"
#include "data/red_points/red_point_utility.h"
#include "foundation/binding/model/command.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/figures/main_menu_customization_controller.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

using data::CurrencyType;
using data::PlayerCharacter;
using data::TranslationID;
using presentation::MainMenuCustomizationController;
using server::InventoryResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

constexpr char kLackingBackground[] = "BG_wupindizuo";
constexpr char kReadyBackground[] = "BG_wupindizuo_jin";

data::InventoryMessage& Inventory() { return *data::BagManager::Instance().InventoryMsg(); }

}  // namespace

REGISTER_TYPE(WeaponUpgradeViewModel, BindableBehaviour);

void WeaponUpgradeViewModel::Describe(Type<WeaponUpgradeViewModel>& type) {
  using T = WeaponUpgradeViewModel;
  DeclareSource(type);
  type.Fields<&T::itemSelectedAudioName>();
  type.Getters<&T::ItemList, &T::CurrentTable, &T::FilterMaterialNotEnough, &T::CurWeaponModel, &T::ValidTarget,
               &T::IconName, &T::WeaponName, &T::SelectItemLevel, &T::SelectItemGradeBg, &T::WeaponGrade,
               &T::NameBgGradeIconName, &T::IsMaxLevel, &T::IsMaterialEnough, &T::SelectIconBgName, &T::IsEquipment,
               &T::IsSuitDescView, &T::EquipmentSuitName, &T::EquipmentSuitDes, &T::EquipmentSuit, &T::MaterialList,
               &T::AttributeList, &T::BaseAttributeList, &T::CharacteristicList, &T::UpgradeTrigger,
               &T::NotEnoughTrigger, &T::SelectState>();
  type.Setters<&T::SetCollectionView, &T::SetFilterMaterialNotEnough>();
  // Declared without a name string, unlike the four below. Exit is bound as "ExitCommand", so
  // those strings, not the method names, are what a binding has to match.
  DeclareCommand<&T::Upgrade>(type);
  DeclareCommand<&T::SelectAll>(type, "SelectAll");
  DeclareCommand<&T::SelectWeapon>(type, "SelectWeapon");
  DeclareCommand<&T::SelectEquipment>(type, "SelectEquipment");
  DeclareCommand<&T::Exit>(type, "ExitCommand");
}

WeaponUpgradeViewModel::WeaponUpgradeViewModel() = default;

void WeaponUpgradeViewModel::OnStart() {
  using T = WeaponUpgradeViewModel;
  // Takes in the records that exist now. Later ones arrive through the subscription on the next
  // line.
  LoadItems();
  Inventory().WeaponItems().CollectionChanged.Add(this, &T::OnRecordsChanged);
  client::ClientService::Instance().ReplyUpgradeWeaponEvent.Add(this, &T::OnReplyUpgradeWeapon);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerChanged);
  shell::ScreenManagerEx::Instance()->RegisterStateEvent(Panels::WeaponUpgradeMenu, nullptr, {this, &T::OnExitMenu});
}

void WeaponUpgradeViewModel::OnDestroy() {
  // These subscriptions were made with a plain pointer to this object, so they have to go before
  // it does.
  Inventory().WeaponItems().CollectionChanged.RemoveAll(this);
  client::ClientService::Instance().ReplyUpgradeWeaponEvent.RemoveAll(this);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.RemoveAll(this);
  // The models are shared and may outlive this view model, yet the command that Append gave each
  // of them captures this.
  for (const Model& model : itemList) model->ClearRegister();
}

// The list follows the inventory's records rather than the bag's models, which outlive a sale.
void WeaponUpgradeViewModel::LoadItems() {
  for (const auto& [instanceID, record] : Inventory().WeaponItems()) {
    // Append gives null when there is no model for the record, so that is tested before the red
    // point is asked for.
    const Model model = Append(record);
    if (model && model->IsShowRedPoint()) {
      data::RedPointUtility::AddItem(data::BaseNodeType::WeaponUpgradeItem, model.get());
    }
  }
}

WeaponUpgradeViewModel::Model WeaponUpgradeViewModel::Append(const std::shared_ptr<data::WeaponItem>& record) {
  const Model model = gear::ModelOver(record);
  if (!model) return nullptr;
  // The model holds this command, so a shared pointer captured in it would make the model own
  // itself and never be freed. The weak one is locked on use instead.
  model->SetSelectCommand(MakeCommand(this, [this, chosen = std::weak_ptr(model)] {
    if (const auto item = chosen.lock()) Select(item);
  }));
  itemList.Add(model);
  return model;
}

void WeaponUpgradeViewModel::OnRecordsChanged(const gear::RecordChange& change) {
  using enum NotifyCollectionChangedAction;
  // Only additions and removals change the list; for other actions it stays as it is.
  if (change.Action == Add) {
    for (const auto& [instanceID, record] : change.NewItems) Append(record);
  } else if (change.Action == Remove) {
    for (const auto& [instanceID, record] : change.OldItems) Forget(instanceID);
  }
}

void WeaponUpgradeViewModel::Forget(int instanceID) {
  const int index = gear::IndexOfInstance(itemList, instanceID);
  // A record for which Append found no model was never listed, so its removal ends here.
  if (index < 0) return;
  // The copy keeps the model alive through RemoveAt, which drops the list's own pointer.
  const Model model = itemList[index];
  data::RedPointUtility::RemoveItem(data::BaseNodeType::WeaponUpgradeItem, model.get());
  // A selection that leaves the inventory is cleared before its entry goes, so that the getters
  // fall back to their empty values, such as level 0 and an empty name.
  if (model == selected) {
    model->SetIsSelected(false);
    curWeaponModel.ReplaceSource(nullptr);
    selected = nullptr;
    materialList.Clear();
    NotifyAllPropertiesChanged();
  }
  model->ClearRegister();
  itemList.RemoveAt(index);
}

std::string WeaponUpgradeViewModel::NameBgGradeIconName() const {
  return selected ? PlayerCharacter::ConvertGradeNameBgIconName(selected->Grade()) : "";
}

bool WeaponUpgradeViewModel::IsMaterialEnough() const {
  // True without a selection and at the top level, so the lacking look is kept for an item that
  // can still rise. It also means that Upgrade sends a request for an item at its top level, and
  // the ReachMaxLevel reply has its own toast.
  return !selected || selected->IsMaxLevel() || selected->IsMaterialEnough();
}

std::string WeaponUpgradeViewModel::SelectIconBgName() const {
  return selected && !IsMaterialEnough() ? kLackingBackground : kReadyBackground;
}

bool WeaponUpgradeViewModel::IsSuitDescView() const {
  const auto piece = SelectedEquipment();
  // True for a weapon and for no selection as well; only a piece of equipment has to have both
  // suit data and a suit name.
  return !piece || (piece->SuitData() && !piece->SuitName().empty());
}

std::string WeaponUpgradeViewModel::EquipmentSuit() const {
  // Name "A" and description "B" give "A:B"; without a name the description stands alone, with no
  // leading colon.
  if (equipmentSuitName.empty()) return equipmentSuitDes;
  return fmt::format("{0}:{1}", equipmentSuitName, equipmentSuitDes);
}

std::shared_ptr<data::EquipmentItemModel> WeaponUpgradeViewModel::SelectedEquipment() const {
  // Null both when nothing is selected and when the selection is not equipment.
  return std::dynamic_pointer_cast<data::EquipmentItemModel>(selected);
}

void WeaponUpgradeViewModel::SetFilterMaterialNotEnough(bool value) {
  if (SetProperty(filterMaterialNotEnough, value)) itemView.Refresh();
}

void WeaponUpgradeViewModel::Select(const Model& item) {
  // The old mark goes before the new one is set, so choosing the same item again leaves it marked.
  if (selected) selected->SetIsSelected(false);
  curWeaponModel.ReplaceSource(item);
  selected = item;
  // Null stops here, because the steps below read the item.
  if (!item) return NotifyAllPropertiesChanged();
  item->SetIsSelected(true);
  // Announces the new selection at once. The second call further down is for the suit texts, which
  // are plain strings and are only set after this.
  NotifyAllPropertiesChanged();
  RefillMaterials();
  attributeList.Clear();
  item->PushItemAttributeDetails(attributeList);
  baseAttributeList.Clear();
  characteristicList.Clear();
  if (const auto piece = SelectedEquipment()) {
    equipmentSuitName = piece->SuitName();
    equipmentSuitDes = piece->SuitDesc();
  }
  // Without a stage in the hub or nest data on the item, the figure is left as it was.
  if (const auto stage = MainMenuCustomizationController::Existing(); stage && item->NestData()) {
    stage->ChangeModelAvater(item->NestData()->WeaponAssetName, presentation::ModelItemType::WeaponUpgrade, false);
  }
  item->PushBaseAttributeDetails(baseAttributeList);
  item->PushCharacteristicDetails(characteristicList);
  NotifyAllPropertiesChanged();
  presentation::PlaySound(itemSelectedAudioName);
}

void WeaponUpgradeViewModel::RefillMaterials() {
  // Cleared before the test, so a missing selection leaves an empty list.
  materialList.Clear();
  if (!selected) return;
  for (const auto& material : *selected->GetMaterialList()) materialList.Add(material);
}

void WeaponUpgradeViewModel::Upgrade() {
  if (!selected) return;
  if (IsMaterialEnough()) {
    client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
    return client::Server().UpgradeWeapon(selected->InstanceID(), selected->GetUpgradeFragmentData());
  }
  const auto& payment = selected->UpgradePayment();
  // Tells a lack of money from a lack of materials. With a price of 500 Gold and 300 in hand the
  // quick shop opens for Gold; with 600 in hand, or no price at all, the money is not what is
  // missing and the cue plays.
  if (payment && !PlayerCharacter::CheckCanAffordCurrency(payment->Currency, payment->Price)) {
    MainMenuViewModel::OpenQuickShop(payment->Currency);
    return;
  }
  notEnoughTrigger.SetTrigger();
}

void WeaponUpgradeViewModel::OnReplyUpgradeWeapon(InventoryResult result, int) {
  // Closes the box that Upgrade opened. It comes before the result is looked at, so a refusal
  // releases the screen too.
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (result) {
    case InventoryResult::Success:
      break;
    case InventoryResult::InvalidInstanceID:
      return shell::ShowToast(TranslationID::InvalidInstanceID);
    case InventoryResult::NotEnoughFragment:
      return shell::ShowToast(TranslationID::NotEnoughFragment);
    case InventoryResult::ReachMaxLevel:
      return shell::ShowToast(TranslationID::ReachMaxLevel);
    default:
      // Other results end here without a toast; only the box has been closed.
      return;
  }
  // The selection may have been cleared while the request was on its way.
  if (!selected) return;
  // The next level has its own cost, so the materials are read again from the same model.
  RefillMaterials();
  // Reset before set, so the cue starts from its unset state even if an earlier one is still
  // pending.
  upgradeTrigger.ResetTrigger();
  upgradeTrigger.SetTrigger();
  NotifyAllPropertiesChanged();
  // The new level can change what Shows answers: with the filter on, an item that has reached its
  // top level, or cannot pay for the next one, drops out of the view.
  itemView.Refresh();
  platform::SendAnalytics(platform::Analytic::UpgradeWeapon{
      .WeaponID = selected->ItemID(), .Type = selected->ItemType(), .Level = selected->Level()});
}

void WeaponUpgradeViewModel::OnPlayerChanged(Object&, PropertyName name) {
  if (!selected || !selected->UpgradePayment()) return;
  const CurrencyType currency = selected->UpgradePayment()->Currency;
  // Only the currency that the selected upgrade costs matters: with a price in Gold, a change of
  // "Soul" is ignored.
  const bool paidHere =
      (name == "Soul" && currency == CurrencyType::Soul) || (name == "Gold" && currency == CurrencyType::Gold);
  if (paidHere) NotifyAllPropertiesChanged();
}

void WeaponUpgradeViewModel::ShowTable(WeaponTable table) {
  SetCurrentTable(table);
  // Shows reads the current table, so the refresh has to follow the change.
  itemView.Refresh();
}

void WeaponUpgradeViewModel::Exit() {
  if (selected) selected->SetIsSelected(false);
  curWeaponModel.ReplaceSource(nullptr);
  selected = nullptr;
  // Assigned directly and not through the setter, so "CurrentTable" has to be announced by hand
  // below, as "ValidTarget" is for the cleared selection.
  currentTable = WeaponTable::All;
  itemView.Refresh();
  NotifyPropertyChanged("ValidTarget");
  NotifyPropertyChanged("CurrentTable");
  shell::ScreenManagerEx::Instance()->PopState();
}

// Registered in OnStart for the upgrade menu's state. The figure that Select put up is closed
// here, not in Exit.
void WeaponUpgradeViewModel::OnExitMenu() {
  if (const auto stage = MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
}

bool WeaponUpgradeViewModel::Shows(data::WeaponItemModel& item) const {
  if (!gear::ShowsOnTab(currentTable, item.ItemType())) return false;
  // The filter keeps only items that can be upgraded now. The top level is tested apart from the
  // materials, since such an item has no upgrade left to pay for.
  return !filterMaterialNotEnough || (item.IsMaterialEnough() && !item.IsMaxLevel());
}

}  // namespace screens
