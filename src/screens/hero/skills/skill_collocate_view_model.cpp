#include "screens/hero/skills/skill_collocate_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/red_points/red_point_utility.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "engine/scene/templates.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/hero/talents/character_talent_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {

using data::BaseNodeType;
using data::CostState;
using data::SkillItemModel;
using server::InventoryResult;
using shell::MessageBoxManager;
using shell::MessageBoxResult;
namespace Panels = shell::ScreenPanelsContainer;
namespace RedPoint = data::RedPointUtility;

namespace {

constexpr char kCostFormat[] = "<color={0}>{1}</color>/{2}";
constexpr char kCostColor[] = "#FF7E00FF";

void OpenWaitingBox() { client::NetworkHoldManager::Instance()->OpenNetworkMessageBox(); }
void CloseWaitingBox() { client::NetworkHoldManager::Instance()->CloseNetworkMessageBox(); }

// The manager closes a box as it answers, so closing the current box here would close the one below it.
void OnBoxAnswered(MessageBoxResult) {}

}  // namespace

REGISTER_TYPE(SkillCollocateViewModel, BindableBehaviour);

void SkillCollocateViewModel::Describe(Type<SkillCollocateViewModel>& type) {
  using T = SkillCollocateViewModel;
  DeclareSource(type);
  DeclareCommands<&T::Back, &T::MainPosition, &T::SecondPosition, &T::ThirdPosition, &T::ClassifyAll,
                  &T::ClassifyAttack, &T::ClassifyAssist, &T::ClassifySummon>(type);
  DeclareCommand<&T::LeftScroll, &T::CanLeftScroll>(type);
  DeclareCommand<&T::RightScroll, &T::CanRightScroll>(type);
  DeclareCommand<&T::SaveConfig>(type, "SaveConfig");
  type.Fields<&T::selectPosationAudioName, &T::switchPageAudioName, &T::itemSelectedAudioName, &T::equipSkillAudioName,
              &T::claws>();
  type.Getters<&T::InventoryItemList, &T::InventoryItemDic, &T::CurrentSkillType, &T::MainSkill, &T::SecondSkill,
               &T::ThirdSkill, &T::IsMainSkillEmpty, &T::IsSecondSkillEmpty, &T::IsThirdSkillEmpty,
               &T::MainSkillItemName, &T::SecondSkillItemName, &T::ThirdSkillItemName, &T::MainSkillItemIcon,
               &T::SecondSkillItemIcon, &T::ThirdSkillItemIcon, &T::IsHaveItem, &T::CostContainer, &T::CostTotal,
               &T::Cost, &T::CurrentIndex, &T::CurrentPosition, &T::CurrentPositionModel, &T::SelectedSkillName,
               &T::SelectedSkillDescription, &T::SelectItemIndex, &T::IsEmpty, &T::SwitchPage,
               &T::FirstSkillCollocateTrigger, &T::SecondSkillCollocateTrigger, &T::ThirdSkillCollocateTrigger>();
  type.Setters<&T::SetSkillView, &T::SetCurrentIndex>();
  type.Methods<&T::RefreshClaws, &T::VerifyEmptyCost>();
}

std::string SkillCollocateViewModel::Cost() const { return Format(kCostFormat, kCostColor, costTotal, costContainer); }

void SkillCollocateViewModel::OnStart() {
  using T = SkillCollocateViewModel;
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(Panels::SkillCollocateMenu, {this, &T::OnEnterMenu}, {this, &T::OnExitMenu});
  }
  LoadData();
  auto& facade = client::ClientService::Instance();
  facade.ReplyEquipSkillEvent.Add(this, &T::OnReplyEquipSkill);
  facade.ReplyUnequipSkillEvent.Add(this, &T::OnReplyUnequipSkill);
  facade.ReplySelectSkillConfigEvent.Add(this, &T::OnReplySelectSkillConfig);
  data::PlayerCharacter::Instance().PropertyChanged.Add(this, &T::OnPlayerChanged);
  if (const auto talents = CharacterTalentViewModel::Instance())
    talents->OnTalentChanged.Add(this, &T::CostContainerChange);
  data::PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerRecordChanged);

  currentPosition = SkillPosition::None;
  ChoosePosition(SkillPosition::SecondSkill);
  SetCurrentIndex(data::PlayerCharacter::Instance().SkillConfigID() + 1);
  CostContainerChange();
}

void SkillCollocateViewModel::OnDestroy() {
  if (currentConfigItem) currentConfigItem->PropertyChanged.RemoveAll(this);
  auto& facade = client::ClientService::Instance();
  facade.ReplyEquipSkillEvent.RemoveAll(this);
  facade.ReplyUnequipSkillEvent.RemoveAll(this);
  facade.ReplySelectSkillConfigEvent.RemoveAll(this);
  data::PlayerCharacter::Instance().PropertyChanged.RemoveAll(this);
  data::PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.RemoveAll(this);
  if (const auto talents = CharacterTalentViewModel::Existing()) talents->OnTalentChanged.RemoveAll(this);
}

void SkillCollocateViewModel::LoadData() {
  const auto* bag = data::BagManager::Existing();
  if (!bag) return;
  for (const auto& [itemID, owned] : bag->SkillDictionary()) {
    auto copy = std::make_shared<SkillItemModel>(owned->NestData(), owned->NestMessage());
    copy->SetSelectCommand(MakeCommand(
        this,
        [this, handle = Ref<SkillItemModel>(copy)] {
          if (handle) OnSelectItem(Share(handle.Get()));
        },
        [this] { return CanSelectItem(); }));
    inventoryItemList.Add(copy);
    inventoryItemDic.Set(itemID, copy);
    if (copy->IsNew()) RedPoint::AddItem(BaseNodeType::SkillCollocateItem, copy);
  }
  for (const auto& [characterID, row] : data::GameDataSet::Instance().characterDataDictionary) {
    if (characterSkill.Contains(row->SkillID)) continue;
    if (const auto skill = data::GameDataSet::Instance().skillItemDataDictionary.GetOr(row->SkillID)) {
      characterSkill[row->SkillID] = std::make_shared<SkillItemModel>(skill, true);
    }
  }
  UpdateCharacterSkill();
  UpdateCurrentSkillConfig(true);
}

std::string SkillCollocateViewModel::CurrentCharacterSkillID() const {
  const auto row =
      data::GameDataSet::Instance().characterDataDictionary.GetOr(data::PlayerCharacter::Instance().CurrentCharacter());
  return row ? row->SkillID : std::string();
}

SkillCollocateViewModel::SkillModel SkillCollocateViewModel::CharacterSkillOf(const std::string& skillID) const {
  return characterSkill.GetOr(skillID);
}

SkillCollocateViewModel::SkillModel SkillCollocateViewModel::ListModelOf(const std::string& itemID) const {
  return itemID.empty() ? nullptr : inventoryItemDic.GetOr(itemID);
}

std::shared_ptr<data::SkillConfigItem> SkillCollocateViewModel::ConfigAt(int index) const {
  const auto* bag = data::BagManager::Existing();
  return bag ? bag->SkillConfigDictionary().GetOr(index) : nullptr;
}

void SkillCollocateViewModel::UpdateCharacterSkill() {
  const std::string skillID = CurrentCharacterSkillID();
  const SkillModel current = CharacterSkillOf(skillID);
  for (const auto& [id, model] : characterSkill) inventoryItemList.Remove(model);
  inventoryItemDic.Remove(skillID);
  if (!current) return;
  inventoryItemList.Add(current);
  inventoryItemDic.Set(skillID, current);
}

void SkillCollocateViewModel::UpdateCurrentSkillConfig(bool starting) {
  if (currentConfigItem) currentConfigItem->PropertyChanged.RemoveAll(this);
  const int key = starting ? data::PlayerCharacter::Instance().SkillConfigID() : currentIndex - 1;
  const auto loadout = ConfigAt(key);
  if (!loadout) return;
  currentConfigItem = loadout;
  currentConfigItem->PropertyChanged.Add(this, &SkillCollocateViewModel::OnConfigChanged);
  ReplaceConfigData();
  CostContainerChange();
  NotifyAllPropertiesChanged();
}

void SkillCollocateViewModel::ReplaceConfigData() {
  const std::string skillID = CurrentCharacterSkillID();
  mainSkill = CharacterSkillOf(skillID);
  secondSkill = ListModelOf(currentConfigItem->SecondSkill());
  thirdSkill = ListModelOf(currentConfigItem->ThirdSkill());
  // Only the client's copies learn the hero's skill; the server keeps its own first slots.
  for (const auto& [index, loadout] : data::BagManager::Instance().SkillConfigDictionary()) {
    loadout->PropertyChanged.RemoveAll(this);
    loadout->SetFirstSkill(skillID);
  }
  currentConfigItem->PropertyChanged.Add(this, &SkillCollocateViewModel::OnConfigChanged);
}

void SkillCollocateViewModel::OnConfigChanged(Object& sender, PropertyName name) {
  const auto* loadout = dynamic_cast<data::SkillConfigItem*>(&sender);
  if (name.IsAll() || !loadout) return;
  if (name == "FirstSkill") mainSkill = CharacterSkillOf(loadout->FirstSkill());
  if (name == "SecondSkill") secondSkill = ListModelOf(loadout->SecondSkill());
  if (name == "ThirdSkill") thirdSkill = ListModelOf(loadout->ThirdSkill());
  NotifyAllPropertiesChanged();
}

void SkillCollocateViewModel::OnPlayerChanged(Object&, PropertyName name) {
  if (name == "SkillConfigID") UpdateSkillConfig();
}

void SkillCollocateViewModel::OnPlayerRecordChanged(Object&, PropertyName name) {
  if (name == "CurrentCharacter") UpdateCharacterSkill();
}

void SkillCollocateViewModel::SetCurrentIndex(int value) {
  if (value == currentIndex || value == 0) {
    currentIndex = value;
    return;
  }
  currentIndex = value;
  NotifyPropertyChanged("CurrentIndex");
  SetCurrentPosition(SkillPosition::SecondSkill);
  UpdateCurrentSkillConfig(false);
  // The slot's model belongs to the loadout that is shown now, or the room would be reckoned with another one's.
  currentPositionModel = secondSkill;
  UpdateCostTotal();
  UpdateCostStates();
  skillView.Refresh();
  UpdateSelectItemIndex();
}

void SkillCollocateViewModel::SetCurrentPosition(SkillPosition value) {
  if (value == currentPosition) return;
  currentPosition = value;
  NotifyPropertyChanged("CurrentPosition");
  UpdateSelectItemIndex();
}

void SkillCollocateViewModel::SetSelectItemIndex(int value) {
  selectItemIndex = value;
  NotifyPropertyChanged("SelectItemIndex");
}

void SkillCollocateViewModel::UpdateSelectItemIndex() {
  const SkillModel* slot = nullptr;
  if (currentPosition == SkillPosition::FirstSkill) slot = &mainSkill;
  if (currentPosition == SkillPosition::SecondSkill) slot = &secondSkill;
  if (currentPosition == SkillPosition::ThirdSkill) slot = &thirdSkill;
  SetSelectItemIndex(slot && *slot ? (*slot)->Index() : -1);
}

int SkillCollocateViewModel::CostLimit() const {
  const auto talents = CharacterTalentViewModel::Instance();
  const float costTotalPoint = talents ? talents->GetTalentAttributeValue("CostTotalPoint") : 0;
  return static_cast<int>(costTotalPoint) + kBaseCost;
}

void SkillCollocateViewModel::CostContainerChange() {
  costContainer = CostLimit();
  RefreshEquip();
  NotifyPropertyChanged("CostContainer");
  NotifyPropertyChanged("Cost");
}

void SkillCollocateViewModel::RefreshEquip() {
  const int limit = CostLimit();
  const auto costOf = [this](const std::string& id) {
    const SkillModel model = ListModelOf(id);
    return model ? std::optional<int>(model->Cost()) : std::nullopt;
  };
  for (const auto& [index, loadout] : data::BagManager::Instance().SkillConfigDictionary()) {
    int sum = 0;
    if (const auto cost = costOf(loadout->FirstSkill())) {
      sum = *cost;
      if (sum > limit) {
        client::Server().UnequipSkill(SkillPosition::FirstSkill, index);
        sum = 0;
      }
    }
    if (const auto cost = costOf(loadout->SecondSkill())) {
      sum += *cost;
      if (sum > limit) {
        client::Server().UnequipSkill(SkillPosition::SecondSkill, index);
        sum -= *cost;
      }
    }
    if (const auto cost = costOf(loadout->ThirdSkill()); cost && sum + *cost > limit) {
      client::Server().UnequipSkill(SkillPosition::ThirdSkill, index);
    }
  }
}

void SkillCollocateViewModel::UpdateCostTotal() {
  for (const auto& model : inventoryItemList) model->SetIsEquip(false);
  int sum = 0;
  for (const SkillModel* slot : {&mainSkill, &secondSkill, &thirdSkill}) {
    if (!*slot) continue;
    (*slot)->SetIsEquip(true);
    sum += (*slot)->Cost();
  }
  SetProperty(costTotal, sum, "CostTotal");
  NotifyPropertyChanged("Cost");
}

void SkillCollocateViewModel::UpdateCostStates() {
  const int room = costContainer - costTotal + (currentPositionModel ? currentPositionModel->Cost() : 0);
  for (const auto& model : inventoryItemList) {
    if (model == currentPositionModel) {
      model->SetCurrentCostState(CostState::Self);
    } else if (model == mainSkill || model == secondSkill || model == thirdSkill) {
      model->SetCurrentCostState(CostState::Enough);
    } else {
      model->SetCurrentCostState(room < model->Cost() ? CostState::NotEnough : CostState::Enough);
    }
  }
}

void SkillCollocateViewModel::UpdateSkillConfig() {
  UpdateCurrentSkillConfig(false);
  UpdateCostTotal();
  UpdateCostStates();
}

void SkillCollocateViewModel::MarkSelected(const SkillModel& item) {
  if (currentSelectItem) currentSelectItem->SetIsSelected(false);
  currentSelectItem = item;
  if (currentSelectItem) currentSelectItem->SetIsSelected(true);
  NotifyPropertyChanged("SelectedSkillName");
  NotifyPropertyChanged("SelectedSkillDescription");
}

void SkillCollocateViewModel::ChoosePosition(SkillPosition position) {
  if (position == currentPosition) return;
  presentation::PlaySound(selectPosationAudioName);
  currentPosition = position;
  const SkillModel slots[] = {mainSkill, secondSkill, thirdSkill};
  currentPositionModel = slots[static_cast<int>(position)];
  if (currentPositionModel) MarkSelected(currentPositionModel);
  if (position == SkillPosition::FirstSkill) UpdateCostTotal();
  UpdateCostStates();
  NotifyPropertyChanged("CurrentPosition");
  NotifyPropertyChanged("CurrentPositionModel");
  skillView.Refresh();
  UpdateSelectItemIndex();
}

void SkillCollocateViewModel::Back() {
  currentPosition = SkillPosition::None;
  NotifyPropertyChanged("CurrentPosition");
  shell::ScreenManagerEx::Instance()->PopState();
}

void SkillCollocateViewModel::ClassifyAll() {
  SetCurrentSkillType(data::SkillType::None);
  skillView.Refresh();
}

void SkillCollocateViewModel::Classify(data::SkillType type) {
  SetCurrentSkillType(type);
  RemoveSkillNewFlag();
  skillView.Refresh();
}

void SkillCollocateViewModel::LeftScroll() {
  presentation::PlaySound(switchPageAudioName);
  switchPage.Invoke(true);
}

void SkillCollocateViewModel::RightScroll() {
  presentation::PlaySound(switchPageAudioName);
  switchPage.Invoke(false);
}

void SkillCollocateViewModel::SaveConfig() {
  if (currentIndex == 0) return;
  OpenWaitingBox();
  client::Server().SelectSkillConfig(currentIndex - 1);
}

void SkillCollocateViewModel::OnSelectItem(const SkillModel& item) {
  isCollocated = false;
  if (!item || currentPosition == SkillPosition::None) return;
  MarkSelected(item);
  const bool overLimit = item->CurrentCostState() == CostState::NotEnough;
  if (overLimit) {
    MessageBoxManager::Instance()->Open(Panels::GeneralMessageBox,
                                        {.titleText = data::Localize("Loadout.OverLimitTitle"),
                                         .messageText = data::Localize("Loadout.OverLimitMessage"),
                                         .resultCallback = {this, OnBoxAnswered}});
  }
  if (item->IsNew()) client::Server().RemoveSkillNewFlag(item->ItemID());
  RedPoint::RemoveItem(BaseNodeType::SkillCollocateItem, item);
  const bool equips = !overLimit && item != currentPositionModel;
  EquipOrUnequipSkillAction(item);
  presentation::PlaySound(equips ? equipSkillAudioName : itemSelectedAudioName);
  isCollocated = true;
}

void SkillCollocateViewModel::EquipOrUnequipSkillAction(const SkillModel& item) {
  if (item->CurrentCostState() == CostState::NotEnough || !currentConfigItem) return;
  const int found = SearchPosition(*item);
  if (found == static_cast<int>(currentPosition)) return;
  OpenWaitingBox();
  client::Server().EquipSkill(item->ItemID(), currentPosition, currentIndex - 1);
}

int SkillCollocateViewModel::SearchPosition(const SkillItemModel& item) {
  const std::string slots[] = {currentConfigItem->FirstSkill(), currentConfigItem->SecondSkill(),
                               currentConfigItem->ThirdSkill()};
  NotifyAllPropertiesChanged();
  int found = -1;
  for (int slot = 0; slot < 3; ++slot) {
    if (slots[slot] != item.ItemID()) continue;
    OpenWaitingBox();
    client::Server().UnequipSkill(static_cast<SkillPosition>(slot), currentIndex - 1);
    found = slot;
  }
  return found;
}

void SkillCollocateViewModel::OnReplyEquipSkill(InventoryResult result, const std::string& itemID, SkillPosition, int) {
  CloseWaitingBox();
  if (result == InventoryResult::InvalidItemID) return shell::ShowToast(data::TranslationID::InvalidItemID);
  if (result != InventoryResult::Success) return;
  if (itemID.empty()) {
    currentPositionModel = nullptr;
  } else {
    currentPositionModel = currentSelectItem;
    if (isCollocated) ReleaseCollocateFx();
  }
  UpdateCostTotal();
  UpdateCostStates();
  skillView.Refresh();
  if (currentSelectItem) SetSelectItemIndex(currentSelectItem->Index());
  platform::SendAnalytics(platform::Analytic::SkillEquipData{.SkillID = itemID});
}

void SkillCollocateViewModel::OnReplyUnequipSkill(InventoryResult, SkillPosition, int) { CloseWaitingBox(); }

void SkillCollocateViewModel::OnReplySelectSkillConfig(InventoryResult result, int configID,
                                                       const std::shared_ptr<data::SkillConfigItem>&) {
  CloseWaitingBox();
  if (result == InventoryResult::InvalidItemID) return shell::ShowToast(data::TranslationID::InvalidItemID);
  if (result != InventoryResult::Success) return;
  MessageBoxManager::Instance()->Open(Panels::GeneralMessageBox,
                                      {.titleText = " ",
                                       .messageText = Format(data::Localize("Loadout.Saved"), configID + 1),
                                       .resultCallback = {this, OnBoxAnswered}});
}

void SkillCollocateViewModel::ReleaseCollocateFx() const {
  const AnimatorTrigger* triggers[] = {&firstSkillCollocateTrigger, &secondSkillCollocateTrigger,
                                       &thirdSkillCollocateTrigger};
  if (currentPosition == SkillPosition::None) return;
  const AnimatorTrigger& trigger = *triggers[static_cast<int>(currentPosition)];
  trigger.ResetTrigger();
  trigger.SetTrigger();
}

void SkillCollocateViewModel::RemoveSkillNewFlag() {
  for (const auto& model : inventoryItemList) {
    if (model->IsNew()) client::Server().RemoveSkillNewFlag(model->ItemID());
    RedPoint::RemoveItem(BaseNodeType::SkillCollocateItem, model);
  }
}

void SkillCollocateViewModel::OnEnterMenu() {
  if (const auto tutorial = shell::GameTutorialManager::Existing(); tutorial && currentIndex == 1) {
    tutorial->AchiveStage(shell::GuideStageType::SkillCollocatePanel);
    tutorial->AchiveStep(shell::GuideStepType::Skill_Button_Posation);
  }
  UpdateCurrentSkillConfig(false);
  // As for a new page: the second slot is current, and so is its model.
  currentPositionModel = secondSkill;
  UpdateCostTotal();
  UpdateCostStates();
  SetCurrentPosition(SkillPosition::SecondSkill);
  UpdateSelectItemIndex();
  NotifyPropertyChanged("IsHaveItem");
}

void SkillCollocateViewModel::OnExitMenu() {
  SetSelectItemIndex(-1);
  RemoveSkillNewFlag();
}

bool SkillCollocateViewModel::FilterItem(SkillItemModel& item) const {
  return currentSkillType == data::SkillType::None || item.SkillType() == currentSkillType;
}

int SkillCollocateViewModel::SortItem(SkillItemModel& a, SkillItemModel& b) const {
  if (a.IsEquip() != b.IsEquip()) return a.IsEquip() ? -1 : 1;
  return (a.Order() > b.Order()) - (a.Order() < b.Order());
}

void SkillCollocateViewModel::VerifyEmptyCost() {
  const auto loadout = ConfigAt(data::PlayerCharacter::Instance().SkillConfigID());
  if (!loadout) return;
  currentConfigItem = loadout;
  RedPoint::RemoveItem(BaseNodeType::SkillCollocateItem, this);
  const std::string slots[] = {loadout->FirstSkill(), loadout->SecondSkill(), loadout->ThirdSkill()};
  if (std::ranges::none_of(slots, &std::string::empty)) return;
  UpdateCostTotal();
  const int room = costContainer - costTotal;
  for (const auto& model : inventoryItemList) {
    if (std::ranges::count(slots, model->ItemID()) > 0) continue;
    if (model->Cost() <= room) {
      RedPoint::AddItem(BaseNodeType::SkillCollocateItem, this);
      return;
    }
  }
}

void SkillCollocateViewModel::RefreshClaws() {
  // A scene without holders shows no claw, and needs none in the tables.
  if (claws.empty()) return;
  for (const Ref<SceneObject>& holder : claws) {
    for (const Ref<SceneObject>& child : holder->Children()) Destroy(child);
  }
  const auto row =
      data::GameDataSet::Instance().characterDataDictionary.GetOr(data::PlayerCharacter::Instance().CurrentCharacter());
  const std::string clawName = row ? row->Claw : std::string();
  const auto clawTemplate = Templates::Load(Format("{0}/{1}", "Claw", clawName));
  if (!clawTemplate) {
    Log::Error("Invalid Claw name {0}", Self().Name());
    return;
  }
  for (const Ref<SceneObject>& holder : claws) {
    const auto claw = Instantiate(clawTemplate);
    const Vec3 position = claw->LocalPosition();
    const Vec3 scale = claw->LocalScale();
    claw->SetParent(holder, Keep::LocalPose);
    if (const auto parent = holder->Parent()) parent->SetLocalScale(scale);
    claw->SetLocalPosition(position);
    claw->SetLocalRotation(kNoRotation);
    claw->SetLocalScale(Vec3(1));
  }
}

}  // namespace screens
