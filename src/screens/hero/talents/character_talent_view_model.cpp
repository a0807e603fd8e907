#include "screens/hero/talents/character_talent_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/core/time.h"
#include "engine/reflect/format.h"
#include "platform/ads/advertisement_helper.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "screens/meta/shop/shop_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/localization/localization.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {

using data::CurrencyType;
using data::PlayerCharacter;
using platform::AdsResult;
using server::InventoryResult;
using shell::MessageBoxManager;
using shell::MessageBoxResult;
using shell::TranslationID;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

constexpr char kShortColor[] = "#FF0000FF";
constexpr const char* kDetailCategories[] = {"Attribute", "Attack", "Rest", "Skill"};
/// The nodes whose learning the analytics follow.
constexpr const char* kWatchedNodes[] = {"Q8", "Q15", "Q1", "Q24"};
constexpr float kFillTolerance = 0.005f;
constexpr float kFilledTolerance = 0.02f;

void OpenWaitingBox() { client::NetworkHoldManager::Instance()->OpenNetworkMessageBox(); }
void CloseWaitingBox() { client::NetworkHoldManager::Instance()->CloseNetworkMessageBox(); }

/// The box texts are keyed by their Chinese wording, which is also what they say in Chinese.
std::string BoxText(const char* key) {
  std::string text = shell::Localize(std::string_view(key));
  return text.empty() ? key : text;
}

Ref<ShopViewModel> HubShop() {
  const auto menu = MainMenuViewModel::Existing();
  return menu ? menu->shopViewModel : nullptr;
}

void OpenQuickShop(CurrencyType currency) {
  if (const auto shop = HubShop()) shop->OpenQuicklyAdShop(currency);
}

int DetailSlot(std::string_view categoryID) {
  for (int slot = 0; slot < 4; ++slot) {
    if (categoryID == kDetailCategories[slot]) return slot;
  }
  return -1;
}

std::string Percent(float fill) { return FormatValue(Value(fill), "0%"); }

}  // namespace

REGISTER_TYPE(TalentTreeNodeContainer, BindableObject);

void TalentTreeNodeContainer::Describe(Type<TalentTreeNodeContainer>& type) {
  using T = TalentTreeNodeContainer;
  type.Getters<&T::Depth, static_cast<const ObservableList<CharacterTalentItem::Node>& (T::*)() const>(&T::ItemList)>();
}

REGISTER_TYPE(TalentCategoryDetailItemModel, BindableObject);

void TalentCategoryDetailItemModel::Describe(Type<TalentCategoryDetailItemModel>& type) {
  using T = TalentCategoryDetailItemModel;
  type.Getters<&T::AttributeName, &T::AttributeValue, &T::AttributeValueFormat, &T::PositiveSign, &T::ValidValue>();
}

TalentCategoryDetailItemModel::TalentCategoryDetailItemModel(
    std::shared_ptr<data::AttributesCategoryItemModel> category, std::shared_ptr<const data::CategoryViewInfoData> view)
    : category(std::move(category)), view(std::move(view)) {}

std::string TalentCategoryDetailItemModel::AttributeName() const { return view->Name; }

float TalentCategoryDetailItemModel::AttributeValue() const { return category->GetAttributeValue(view->ItemID); }

std::string TalentCategoryDetailItemModel::AttributeValueFormat() const {
  return Format(view->PercentValue ? "{0:P0}" : "{0:0.#}", AttributeValue());
}

void TalentCategoryDetailItemModel::UpdateAttributeValue() {
  NotifyPropertyChanged("AttributeValueFormat");
  NotifyPropertyChanged("ValidValue");
}

REGISTER_TYPE(CharacterTalentViewModel, BindableBehaviour);

void CharacterTalentViewModel::Describe(Type<CharacterTalentViewModel>& type) {
  using T = CharacterTalentViewModel;
  DeclareSource(type, "CharacterTelentViewModel");
  DeclareCommand<&T::Exit>(type, "ExitCommand");
  DeclareCommand<&T::OpenIntroduce>(type, "OpenIntroduceCommand");
  DeclareCommand<&T::CloseMessageBox>(type, "CloseMessageBoxCommand");
  DeclareCommand<&T::OpenSoulShop>(type, "OpenSoulShop");
  DeclareCommand<&T::CancelAllTalentPoint, &T::CanCancelAll>(type, "CancelAllTalentPoint");
  DeclareCommand<&T::UpgradeLevel, &T::CanUpgradeLevel>(type, "UpgradeLevel");
  DeclareCommand<&T::InfuseCommand, &T::CanInfuse>(type, "InfuseCommand");
  type.Fields<&T::useTalentPointAudioName, &T::fillSpeed, &T::levelUpAudioName, &T::isEquitime, &T::speed,
              &T::delayTime, &T::clickUpgradeDuration>();
  type.Getters<&T::TreeNodeList, &T::CategoryList, &T::AttributeCategoryList, &T::AttackCategoryList,
               &T::RestCategoryList, &T::SkillCategoryList, &T::CurrentCategory, &T::RemainTalentPoint,
               &T::IsRemainTalentPoint, &T::IsPlayUseTalentPointAnimation, &T::UpgradeTalentCurrencyIcon,
               &T::UpgradeTalentCurrencyType, &T::PlayerCurrencyAmount, &T::PlayerLevel, &T::MaxLevel,
               &T::CurrentLevelExp, &T::CurrentLevelNeedExp, &T::CurrentLevelCost, &T::ExpDesc, &T::ExpFillAmount,
               &T::ExpFillPercent, &T::SoulRemainFillAmount, &T::VirtualSoul, &T::ClickCurrentLevelExp,
               &T::ClickSoulRemainFillAmount, &T::ClickExpFillAmount, &T::ClickExpFillPercent, &T::LevelUpTrigger,
               &T::InfuseTrigger, &T::ClickLevelUpTrigger, &T::ButtonHold>();
  type.Setters<&T::SetCurrentCategory, &T::SetButtonHold>();
  type.Methods<&T::GetTalentAttributeValue>();
}

Ref<CharacterTalentViewModel> CharacterTalentViewModel::Instance() {
  const Ref<CharacterTalentViewModel> found = Existing();
  if (!found) Log::Error("Can not find CharacterTelentViewModel instance");
  return found;
}

void CharacterTalentViewModel::OnStart() {
  using T = CharacterTalentViewModel;
  const auto& player = PlayerCharacter::Instance();
  currentCharacterItem = data::BagManager::Instance().CharacterDictionary().GetOr(player.CurrentCharacter());
  playerMaxLevel = data::GameDataSet::Instance().playerLevelDataDictionary.Count();
  BuildCategoryModels();
  LoadTree();
  LoadLevelData();
  player.PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerRecordChanged);
  auto& facade = client::ClientService::Instance();
  facade.ReplyUseTalentPointEvent.Add(this, &T::OnReplyUseTalentPoint);
  facade.ReplyCancelTalentEvent.Add(this, &T::OnReplyCancelTalent);
  facade.ReplyUpgradePlayerLevelEvent.Add(this, &T::OnReplyUpgradePlayerLevel);
  facade.ReplayInfuseExpUpgradePlayerLevelEvent.Add(this, &T::OnReplyInfuse);
  PlayerCharacter::Instance().PropertyChanged.Add(this, &T::OnPlayerChanged);
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(Panels::CharacterTalentMenu, {this, &T::OnEnterMenu}, {this, &T::OnExitMenu});
  }
}

void CharacterTalentViewModel::OnDestroy() {
  OnTalentChanged.Clear();
  auto& player = PlayerCharacter::Instance();
  player.PlayerMsg()->PropertyChanged.RemoveAll(this);
  player.PropertyChanged.RemoveAll(this);
  if (currentTalentOwner) currentTalentOwner->PropertyChanged.RemoveAll(this);
  auto& facade = client::ClientService::Instance();
  facade.ReplyUseTalentPointEvent.RemoveAll(this);
  facade.ReplyCancelTalentEvent.RemoveAll(this);
  facade.ReplyUpgradePlayerLevelEvent.RemoveAll(this);
  facade.ReplayInfuseExpUpgradePlayerLevelEvent.RemoveAll(this);
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->UnregisterStateEvent(Panels::CharacterTalentMenu, this);
  }
  UnlinkTree();
}

// ---- The tree ----

void CharacterTalentViewModel::BuildCategoryModels() {
  categoryDictionary.Clear();
  // The branches of another hero must not answer for this one's sums.
  categoryList.Clear();
  for (const auto& row : data::GameDataSet::Instance().talentCategoryList) {
    categoryDictionary[row->ItemID] = std::make_shared<data::AttributesCategoryItemModel>(row, this);
  }
}

// The nodes point both ways along the tree's links, so a tree is freed only once those links are cut.
void CharacterTalentViewModel::UnlinkTree() {
  for (const auto& [id, node] : talentDictionary) {
    node->PreviousNodes().clear();
    node->NextNodes().clear();
  }
}

void CharacterTalentViewModel::LoadTree() {
  loadingTree = true;
  talentChangedDuringLoad = false;
  treeNodeList.Clear();
  UnlinkTree();
  talentDictionary.Clear();
  talentTreeContainer.Clear();
  FollowTalentOwner();
  const std::string& characterID = PlayerCharacter::Instance().CurrentCharacter();
  for (const auto& row : data::GameDataSet::Instance().characterTalentDataList) {
    if (row->CharacterID != characterID) continue;
    const auto node = std::make_shared<CharacterTalentItem>(row);
    talentDictionary[row->ViewBindingID] = node;
    talentTreeContainer[row->Level].push_back(node);
  }
  for (const auto& [level, nodes] : talentTreeContainer) {
    auto container = std::make_shared<TalentTreeNodeContainer>();
    for (const Node& node : nodes) container->ItemList().Add(node);
    container->SetDepth(level);
    treeNodeList.Add(container);
  }
  for (const auto& [id, node] : talentDictionary) LinkNode(node);
  for (const auto& [id, category] : categoryDictionary) category->RefreshValue();
  loadingTree = false;
  if (talentChangedDuringLoad) OnTalentChanged.Raise();
  ChangeCharacterRefreshNode.Raise(characterID);
  BuildDetailLists();
  NotifyAllPropertiesChanged();
}

void CharacterTalentViewModel::FollowTalentOwner() {
  if (currentTalentOwner) currentTalentOwner->PropertyChanged.RemoveAll(this);
  currentTalentOwner =
      data::BagManager::Instance().CharacterDictionary().GetOr(PlayerCharacter::Instance().CurrentCharacter());
  if (currentTalentOwner) currentTalentOwner->PropertyChanged.Add(this, &CharacterTalentViewModel::OnOwnerChanged);
  NotifyAllPropertiesChanged();
}

void CharacterTalentViewModel::LinkNode(const Node& node) {
  if (const auto category = categoryDictionary.GetOr(node->NestData()->CategotyID)) {
    node->AttachAttributeCategory(category);
  }
  node->RefreshMessage();
  node->SetSelectCommand(MakeCommand(
      this,
      [this, handle = Ref<CharacterTalentItem>(node.get())] {
        if (handle) OnSelectTalentNode(Share(handle.Get()));
      },
      [this] { return CanPressNode(); }));
  if (node->ArchivedTalent()) node->SetFillAmount(1);
  const auto& tables = data::GameDataSet::Instance();
  const auto link = [&](const std::vector<std::string>& ids, std::vector<Node>& into) {
    for (const std::string& id : ids) {
      const auto row = tables.GetTalentData(id);
      // A link to a row that the tree lacks is a table fault, which the content check reports.
      if (const Node linked = row ? talentDictionary.GetOr(row->ViewBindingID) : nullptr) into.push_back(linked);
    }
  };
  link(node->NestData()->PreviousNodeID, node->PreviousNodes());
  link(node->NestData()->NextNodeID, node->NextNodes());
}

void CharacterTalentViewModel::RefreshAllRecords() {
  for (const auto& [id, node] : talentDictionary) node->RefreshMessage();
}

void CharacterTalentViewModel::RefreshCategoryValues() {
  for (const auto& [id, category] : categoryDictionary) category->RefreshValue();
}

void CharacterTalentViewModel::BuildDetailLists() {
  for (int slot = 0; slot < 4; ++slot) {
    detailDics[slot].Clear();
    detailLists[slot].Clear();
  }
  const auto& views = data::GameDataSet::Instance().categoryViewInfoDictionary;
  for (const auto& [id, node] : talentDictionary) {
    const auto& row = *node->NestData();
    const int slot = DetailSlot(row.CategotyID);
    const auto view = views.GetOr(row.RewardItemID);
    const auto category = categoryDictionary.GetOr(row.CategotyID);
    if (slot < 0 || !view || !category || detailDics[slot].Contains(row.RewardItemID)) continue;
    auto line = std::make_shared<TalentCategoryDetailItemModel>(category, view);
    detailDics[slot][row.RewardItemID] = line;
    detailLists[slot].Add(line);
  }
}

void CharacterTalentViewModel::NotifyDetailLines() {
  for (const auto& list : detailLists) {
    for (const Detail& line : list) line->UpdateAttributeValue();
  }
}

void CharacterTalentViewModel::OnCategoryDataChanged(data::AttributesCategoryItemModel& category, bool valid) {
  const Category model = Share(&category);
  if (valid && !categoryList.Contains(model)) categoryList.Add(model);
  NotifyDetailLines();
  if (!valid) categoryList.Remove(model);
  for (const auto& [id, node] : talentDictionary) node->NotifyProperty("IsDetailView");
}

void CharacterTalentViewModel::RaiseTalentChanged() {
  if (loadingTree) {
    talentChangedDuringLoad = true;
    return;
  }
  OnTalentChanged.Raise();
}

CharacterTalentViewModel::Node CharacterTalentViewModel::GetTalentContext(std::string_view viewBindingID) const {
  return talentDictionary.GetOr(viewBindingID);
}

float CharacterTalentViewModel::GetTalentAttributeValue(std::string_view attributeID) const {
  for (const Category& category : categoryList) {
    if (category->ContainsAttribute(attributeID)) return category->GetAttributeValue(attributeID);
  }
  return 0;
}

void CharacterTalentViewModel::SetCurrentCategory(const std::string& value) {
  if (value == currentCategory) return;
  currentCategory = value;
  NotifyPropertyChanged("CurrentCategory");
  for (const auto& [id, node] : talentDictionary) {
    node->NotifyProperty("IsCurrentCategory");
    node->NotifyProperty("IsDetailView");
  }
}

int CharacterTalentViewModel::RemainTalentPoint() const {
  return currentTalentOwner ? currentTalentOwner->Level() - currentTalentOwner->UsedTalentPoint() : 0;
}

void CharacterTalentViewModel::OnPlayerRecordChanged(Object&, PropertyName name) {
  if (name == "CurrentCharacter") {
    BuildCategoryModels();
    LoadTree();
    LoadLevelData();
    currentCharacterItem =
        data::BagManager::Instance().CharacterDictionary().GetOr(PlayerCharacter::Instance().CurrentCharacter());
  }
}

// ---- Learning and cancelling ----

void CharacterTalentViewModel::OnSelectTalentNode(const Node& node) {
  if (node->ViewBindingID() != kRootID && node->NestData()->CategotyID != currentCategory) return;
  if (selectItem) selectItem->SetIsSelected(false);
  selectItem = node;
  selectItem->SetIsSelected(true);
  NotifyAllPropertiesChanged();

  using T = CharacterTalentViewModel;
  const int free = RemainTalentPoint();
  int need = 1;
  CaculateAllPreNodeCost(*node, need);
  shell::MessageBoxArgs args;
  // A node out of reach still tells what it would give; the message says why it is out of reach.
  const auto refuse = [&](const std::string& message) {
    args.titleText = node->CurrentValueDescription();
    args.messageText = fmt::format("{}\n{}", BoxText("天赋点不足"), message);
    args.resultCallback = {this, [](MessageBoxResult) {}};
    args.VerifyConfirm = {this, [] { return false; }};
  };
  if (node->ArchivedTalent()) {
    args.titleText = node->ValueDescription();
    args.messageText = BoxText("是否确认取消该天赋");
    args.resultCallback = {this, &T::OnConfirmCancel};
  } else if (node->CanSelectTalent() && free > 0) {
    args.titleText = node->CurrentValueDescription();
    args.messageText = BoxText("是否确认点击天赋");
    args.resultCallback = {this, &T::OnConfirmLearn};
  } else if (node->CanSelectTalent()) {
    refuse(BoxText("升级角色获得天赋点"));
  } else if (free >= need) {
    args.titleText = node->CurrentValueDescription();
    args.messageText = Format(BoxText("需要消耗天赋{0}点,是否确认点击天赋"), need);
    args.resultCallback = {this, &T::OnConfirmLearn};
  } else {
    refuse(Format(BoxText("需要前置天赋{0}点，还差{1}点"), need, need - free));
  }
  MessageBoxManager::Instance()->Open(Panels::ConfirmTalentMessageBox, args);
}

void CharacterTalentViewModel::CaculateAllPreNodeCost(const CharacterTalentItem& node, int& total) const {
  for (const Node& previous : node.PreviousNodes()) {
    // The server stops at the first learnt predecessor too, so that the need shown is what it charges.
    if (previous->ArchivedTalent()) return;
    const auto& record = previous->NestMessage();
    total += previous->NestData()->TalentPointCost - (record ? record->Count() : 0);
    CaculateAllPreNodeCost(*previous, total);
  }
}

// The manager closes a box as it answers, so the handlers close nothing themselves.
void CharacterTalentViewModel::OnConfirmLearn(MessageBoxResult result) {
  if (result == MessageBoxResult::Yes) UseTalentPoint();
}

void CharacterTalentViewModel::UseTalentPoint() {
  if (!selectItem) return;
  OpenWaitingBox();
  client::Server().UseTalentPoint(PlayerCharacter::Instance().CurrentCharacter(), selectItem->ItemID());
  PlaySound(useTalentPointAudioName);
}

void CharacterTalentViewModel::OnConfirmCancel(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  MessageBoxManager::Instance()->Open(Panels::YesNoMessageBox,
                                      {.titleText = shell::Localize(TranslationID::CharacterTalent_CancelTitle),
                                       .messageText = shell::Localize(TranslationID::CharacterTalent_CancelMessage),
                                       .resultCallback = {this, &CharacterTalentViewModel::OnCancelVideoAsked}});
}

void CharacterTalentViewModel::OnCancelVideoAsked(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  platform::AdvertisementHelper::ShowVideoAD(data::AdCategory::CancelTalent,
                                             {this, &CharacterTalentViewModel::OnCancelVideo});
}

void CharacterTalentViewModel::OnCancelVideo(AdsResult result) {
  if (result != AdsResult::Finished || !selectItem) return;
  OpenWaitingBox();
  client::Server().CancelTalent(PlayerCharacter::Instance().CurrentCharacter(), selectItem->ItemID());
}

bool CharacterTalentViewModel::CanCancelAll() const {
  return currentCharacterItem && currentCharacterItem->UsedTalentPoint() > 1 && !isPlayUseTalentPointAnimation;
}

void CharacterTalentViewModel::CancelAllTalentPoint() {
  if (!talentDictionary.Contains(kRootID)) return;
  MessageBoxManager::Instance()->Open(Panels::YesNoMessageBox,
                                      {.titleText = shell::Localize(TranslationID::CharacterTalent_ResetTitle),
                                       .messageText = shell::Localize(TranslationID::CharacterTalent_ResetMessage),
                                       .resultCallback = {this, &CharacterTalentViewModel::OnCancelAllAsked}});
}

void CharacterTalentViewModel::OnCancelAllAsked(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  platform::AdvertisementHelper::ShowVideoAD(data::AdCategory::CancelTalent,
                                             {this, &CharacterTalentViewModel::OnCancelAllVideo});
}

void CharacterTalentViewModel::OnCancelAllVideo(AdsResult result) {
  const Node root = talentDictionary.GetOr(kRootID);
  if (result != AdsResult::Finished || !root) return;
  client::Server().CancelTalent(PlayerCharacter::Instance().CurrentCharacter(), root->ItemID());
}

void CharacterTalentViewModel::OnReplyUseTalentPoint(InventoryResult result, const std::string&,
                                                     const std::string& talentID) {
  CloseWaitingBox();
  switch (result) {
    case InventoryResult::Success:
      break;
    case InventoryResult::InvalidItemID:
      return shell::ShowToast(TranslationID::InvalidItemID);
    case InventoryResult::AlreadyBought:
      return shell::ShowToast(TranslationID::AlreadyBought);
    case InventoryResult::PreviousNotArchieved:
      return shell::ShowToast(TranslationID::PreviousNotArchieved);
    case InventoryResult::NotEnoughTalent:
      return shell::ShowToast(TranslationID::NotEnoughTalent);
    default:
      return;
  }
  RefreshAllRecords();
  NotifyAllPropertiesChanged();
  RefreshCategoryValues();
  PlayFill();
  NotifyPropertyChanged("IsRemainTalentPoint");
  const auto row = data::GameDataSet::Instance().talentDataDictionary.GetOr(talentID);
  if (row && std::ranges::count(kWatchedNodes, std::string_view(row->ViewBindingID)) > 0) {
    platform::SendAnalytics(platform::Analytic::TalentPositionData{.TalentPositionID = row->ViewBindingID, .Count = 1});
  }
}

void CharacterTalentViewModel::OnReplyCancelTalent(InventoryResult result, const std::string&, const std::string&) {
  CloseWaitingBox();
  if (result == InventoryResult::InvalidItemID) return shell::ShowToast(TranslationID::InvalidItemID);
  if (result != InventoryResult::Success) return;
  RefreshAllRecords();
  for (const auto& [id, node] : talentDictionary) {
    if (node->ArchivedTalent()) continue;
    node->SetStartFill(false);
    node->SetFillAmount(0);
  }
  NotifyAllPropertiesChanged();
  RefreshCategoryValues();
  NotifyPropertyChanged("IsRemainTalentPoint");
}

void CharacterTalentViewModel::PlayFill() {
  if (!selectItem || !selectItem->NestMessage()) return;
  const auto fillBefore = [](const CharacterTalentItem& node, const auto& self) -> void {
    for (const Node& previous : node.PreviousNodes()) {
      if (std::abs(previous->FillAmount() - 1) <= kFilledTolerance) return;
      previous->SetFillAmount(1);
      self(*previous, self);
    }
  };
  fillBefore(*selectItem, fillBefore);
  selectItem->SetStartFill(true);
  selectItem->ArchivedTalentTrigger().ResetTrigger();
  selectItem->ArchivedTalentTrigger().SetTrigger();
  const float target =
      static_cast<float>(selectItem->NestMessage()->Count()) / std::max(selectItem->NestData()->TalentPointCost, 1);
  fill.Stop();
  fill = StartRoutine(Fill(target));
}

Routine CharacterTalentViewModel::Fill(float target) {
  co_await NextFrame();
  if (!selectItem || !selectItem->StartFill()) co_return;
  const Node node = selectItem;
  isPlayUseTalentPointAnimation = true;
  while (std::abs(node->FillAmount() - target) > kFillTolerance) {
    node->SetFillAmount(node->FillAmount() + (node->FillAmount() < target ? fillSpeed : -fillSpeed));
    co_await EndOfFrame();
  }
  node->SetStartFill(false);
  isPlayUseTalentPointAnimation = false;
}

// ---- Commands ----

void CharacterTalentViewModel::Exit() { shell::ScreenManagerEx::Instance()->PopState(); }

void CharacterTalentViewModel::OpenIntroduce() {
  MessageBoxManager::Instance()->Open(Panels::TalentIntroduceMessageBox, Panels::DummyMsgBoxArgs);
}

void CharacterTalentViewModel::CloseMessageBox() { MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

void CharacterTalentViewModel::OpenSoulShop() {
  if (const auto shop = HubShop()) shop->EnterShopMenu();
}

// ---- Levels ----

void CharacterTalentViewModel::LoadLevelData() {
  const auto& levels = data::GameDataSet::Instance().playerLevelDataDictionary;
  if (const auto row = levels.GetOr(PlayerLevel()))
    SetProperty(currentLevelNeedExp, row->Experience, "CurrentLevelNeedExp");
}

std::string CharacterTalentViewModel::UpgradeTalentCurrencyIcon() const {
  return PlayerCharacter::ConvertCurrenyTypeToIconName(CurrencyType::Gold);
}

CurrencyType CharacterTalentViewModel::UpgradeTalentCurrencyType() const { return CurrencyType::Gold; }

int64_t CharacterTalentViewModel::PlayerCurrencyAmount() const { return PlayerCharacter::Instance().Gold(); }

int CharacterTalentViewModel::PlayerLevel() const { return currentTalentOwner ? currentTalentOwner->Level() : 0; }

int CharacterTalentViewModel::CurrentLevelExp() const {
  return currentTalentOwner ? currentTalentOwner->CurrentLevelExp() : 0;
}

std::string CharacterTalentViewModel::CurrentLevelCost() const {
  const int64_t gold = PlayerCurrencyAmount();
  if (gold >= currentLevelNeedExp) return std::to_string(gold);
  return Format("<color={0}>{1}</color>", kShortColor, gold);
}

std::string CharacterTalentViewModel::ExpDesc() const {
  const int64_t gold = PlayerCurrencyAmount();
  if (gold < currentLevelNeedExp) return Format("<color={0}>{1}</color>/{2}", kShortColor, gold, currentLevelNeedExp);
  return Format("{0}/{1}", gold, currentLevelNeedExp);
}

float CharacterTalentViewModel::ExpFillAmount() const {
  if (currentLevelNeedExp <= 0) return 0;
  return std::clamp(static_cast<float>(CurrentLevelExp()) / static_cast<float>(currentLevelNeedExp), 0.f, 1.f);
}

std::string CharacterTalentViewModel::ExpFillPercent() const { return Percent(ExpFillAmount()); }

float CharacterTalentViewModel::SoulRemainFillAmount() const {
  if (preSoul <= 0) return 0;
  return std::clamp(static_cast<float>(PlayerCurrencyAmount()) / preSoul, 0.f, 1.f);
}

float CharacterTalentViewModel::ClickSoulRemainFillAmount() const {
  if (preSoul <= 0) return 0;
  return std::clamp(static_cast<float>(virtualSoul) / preSoul, 0.f, 1.f);
}

float CharacterTalentViewModel::ClickExpFillAmount() const {
  if (PlayerLevel() >= playerMaxLevel) return 1;
  if (currentLevelNeedExp <= 0) return 0;
  return std::clamp(static_cast<float>(clickCurrentLevelExp) / static_cast<float>(currentLevelNeedExp), 0.f, 1.f);
}

std::string CharacterTalentViewModel::ClickExpFillPercent() const { return Percent(ClickExpFillAmount()); }

bool CharacterTalentViewModel::CanInfuse() const {
  return PlayerLevel() < playerMaxLevel && PlayerCurrencyAmount() > 0;
}

void CharacterTalentViewModel::OnEnterMenu() {
  const bool canBuy = PlayerLevel() < playerMaxLevel && PlayerCurrencyAmount() >= currentLevelNeedExp;
  if (const auto tutorial = shell::GameTutorialManager::Existing(); tutorial && canBuy) {
    tutorial->AchiveStage(shell::GuideStageType::CharacterTalentPanel);
    tutorial->AchiveStep(shell::GuideStepType::Talent_Button_Upgrade);
    tutorial->AchiveStep(shell::GuideStepType::Talent_Button_SwitchType);
  }
  preSoul = static_cast<float>(PlayerCurrencyAmount());
  NotifyPropertyChanged("SoulRemainFillAmount");
  SetVirtualSoul(static_cast<int>(PlayerCurrencyAmount()));
  clickUpgradeFlag = false;
}

void CharacterTalentViewModel::OnExitMenu() { OnPanelExitAction.Raise(); }

void CharacterTalentViewModel::UpgradeLevel() {
  if (MaxLevel()) {
    MessageBoxManager::Instance()->Open(
        Panels::GeneralMessageBox,
        {.titleText = " ", .messageText = BoxText("已达等级上限"), .resultCallback = {this, [](MessageBoxResult) {}}});
    return;
  }
  if (PlayerCurrencyAmount() < currentLevelNeedExp) return OpenQuickShop(CurrencyType::Gold);
  preLevelNeedExp = static_cast<float>(currentLevelNeedExp);
  OpenWaitingBox();
  client::Server().UpgradePlayerLevel(PlayerCharacter::Instance().CurrentCharacter());
  upgradeFlag = true;
}

void CharacterTalentViewModel::ReportLevelFailure(InventoryResult result) {
  if (result == InventoryResult::NotEnoughGold) OpenQuickShop(CurrencyType::Gold);
  if (result == InventoryResult::ReachMaxLevel) shell::ShowToast(TranslationID::ReachMaxLevel);
  if (result == InventoryResult::NotEnoughSoul) OpenQuickShop(CurrencyType::Soul);
}

void CharacterTalentViewModel::OnReplyUpgradePlayerLevel(InventoryResult result, const std::string&) {
  CloseWaitingBox();
  upgradeFlag = false;
  if (result != InventoryResult::Success) return ReportLevelFailure(result);
  clickUpgradeFlag = true;
  PlayerCharacter::Instance().NotifyPropertyChanged("PlayerLevel");
  platform::Analytic::PlayerCharacterData best;
  for (const auto& [id, character] : data::BagManager::Instance().CharacterDictionary()) {
    if (character->Level() > best.Level) best = {.CharacterID = id, .Level = character->Level()};
  }
  platform::SendAnalytics(best);
}

void CharacterTalentViewModel::InfuseCommand() {
  if (!isInfuse) {
    OpenWaitingBox();
    client::Server().InfuseExpUpgradePlayerLevel(PlayerCharacter::Instance().CurrentCharacter(), 1);
  }
  isInfuse = false;
  infuseTrigger.ResetTrigger();
}

void CharacterTalentViewModel::OnReplyInfuse(InventoryResult result, const std::string&) {
  CloseWaitingBox();
  ReportLevelFailure(result);
}

void CharacterTalentViewModel::OnFrame() {
  StepHoldInfusion();
  if (clickUpgradeFlag) StepClickAnimation();
}

void CharacterTalentViewModel::StepHoldInfusion() {
  const float now = Time::Game();
  if (!buttonHold) {
    lastTime = startPressTime = now;
    isInfuse = false;
    infuseTrigger.ResetTrigger();
    return;
  }
  if (now - startPressTime < delayTime) return;
  if (PlayerLevel() >= playerMaxLevel || PlayerCurrencyAmount() <= 0) return infuseTrigger.ResetTrigger();
  if (!isInfuse) {
    infuseTrigger.SetTrigger();
    isInfuse = true;
  }
  const std::string& characterID = PlayerCharacter::Instance().CurrentCharacter();
  if (!isEquitime) {
    if (now - lastTime < speed) return;
    lastTime = now;
    OpenWaitingBox();
    client::Server().InfuseExpUpgradePlayerLevel(characterID, 1);
    return;
  }
  if (const int whole = static_cast<int>(soulDeltaTimeCount); whole > 0) {
    soulDeltaTimeCount -= static_cast<float>(whole);
    OpenWaitingBox();
    client::Server().InfuseExpUpgradePlayerLevel(characterID, whole);
  }
  soulDeltaTimeCount += static_cast<float>(currentLevelNeedExp) / speed * Time::Delta();
}

void CharacterTalentViewModel::StepClickAnimation() {
  if (timer >= clickUpgradeDuration) {
    timer = 0;
    clickUpgradeFlag = false;
    clickSoulDeltaTimeCount = 0;
    SetVirtualSoul(static_cast<int>(PlayerCurrencyAmount()));
    preLevelNeedExp = static_cast<float>(currentLevelNeedExp);
    SetClickCurrentLevelExp(0);
    clickLevelUpTrigger.ResetTrigger();
    clickLevelUpTrigger.SetTrigger();
  } else {
    timer += Time::Delta();
    if (const int whole = static_cast<int>(clickSoulDeltaTimeCount); whole > 0) {
      clickSoulDeltaTimeCount -= static_cast<float>(whole);
      SetVirtualSoul(virtualSoul - whole);
      SetClickCurrentLevelExp(clickCurrentLevelExp + whole);
    }
    clickSoulDeltaTimeCount += preLevelNeedExp / clickUpgradeDuration * Time::Delta();
  }
  NotifyPropertyChanged("ClickSoulRemainFillAmount");
  NotifyPropertyChanged("ClickExpFillAmount");
  NotifyPropertyChanged("ClickExpFillPercent");
}

void CharacterTalentViewModel::OnLevelChanged() {
  LoadLevelData();
  NotifyAllPropertiesChanged();
  PlaySound(levelUpAudioName);
  levelUpTrigger.SetTrigger();
}

void CharacterTalentViewModel::OnOwnerChanged(Object&, PropertyName name) {
  if (name == "Level") return OnLevelChanged();
  if (name == "CurrentLevelExp") NotifyAllPropertiesChanged();
}

void CharacterTalentViewModel::OnPlayerChanged(Object&, PropertyName name) {
  if (name == "PlayerLevel") return OnLevelChanged();
  if (name != "Gold" || clickUpgradeFlag || upgradeFlag) return;
  SetVirtualSoul(static_cast<int>(PlayerCurrencyAmount()));
  NotifyAllPropertiesChanged();
}

void CharacterTalentViewModel::PlaySound(const std::string& name) const {
  if (const auto audio = presentation::GameAudioManager::Existing(); audio && !name.empty()) {
    audio->PlaySingleAudio(name);
  }
}

}  // namespace screens
