/*
 * Runs the skill upgrade screen from a list of skill models of its own, built once at start from
 * the bag and the heroes' rows. A tap on a card goes through its select command to OnSelectItem,
 * and nearly all the texts, prices and hints are then computed from that one selection whenever a
 * binding reads them. An upgrade is a request to the server: UpgradeSkillLevel sends it and puts
 * up the network box, and OnReplyUpgradeSkill takes the box down and refreshes what is shown.
 * Entering the menu marks the skills of the current loadout as equipped, which feeds both the
 * sorting and the cost total, and leaving it empties that total.
 */
#include "screens/hero/skills/skill_upgrade_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/red_points/red_point_utility.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/hero/skills/skill_collocate_view_model.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using data::SkillItemModel;
using server::InventoryResult;
namespace Config = data::Config;

namespace {

// Takes the colour, the amount held and the price. Just the held amount is coloured: 3 held of 5
// needed gives a coloured 3 followed by a plain /5.
constexpr char kCostFormat[] = "<color={0}>{1}</color>/{2}";

/// Where a skill stands in the list: equipped ones first, those that cannot be upgraded leading them.
int SortRank(const SkillItemModel& skill) {
  const bool upgradable = skill.IsShowCanUpgrade();
  if (skill.IsEquip()) return upgradable ? 1 : 0;
  return upgradable ? 2 : 3;
}

// The level is coloured first and then placed into the localized sentence, so the words around it
// keep their own colour.
std::string LevelText(int level) {
  return Format(data::Localize("SkillLevel.Level"), data::Colored(Config::OrangeColor, level));
}
std::string MaxLevelText() { return data::Colored(Config::OrangeColor, data::Localize("SkillLevel.Max")); }

}  // namespace

REGISTER_TYPE(SkillUpgradeViewModel, BindableBehaviour);

void SkillUpgradeViewModel::Describe(Type<SkillUpgradeViewModel>& type) {
  using T = SkillUpgradeViewModel;
  DeclareSource(type);
  DeclareCommands<&T::ClassifyAll, &T::ClassifyAttack, &T::ClassifyAssist, &T::ClassifySummon, &T::Back>(type);
  DeclareCommand<&T::UpgradeSkillLevel>(type, "UpgradeSkillLevel");
  type.Fields<&T::itemSelectedAudioName, &T::upgradeAudioName>();
  type.Getters<&T::InventoryItemList, &T::CurrentSkillType, &T::SelectItem, &T::IsSelectSkill, &T::IsSelectEmpty,
               &T::SelectItemIndex, &T::CurrentSkillAttribute, &T::CurrentSkillName, &T::SkillIconName,
               &T::CurrentSkillDescription, &T::CurrentSkillLevel, &T::IsLevelMax, &T::SkillLevelDes,
               &T::CurrentSkillLevelDes, &T::NextSkillLevelDes, &T::LevelDescription, &T::Number, &T::IsMaterialEnough,
               &T::IsUpgradeCurrencyEnough, &T::IsMaterialEnoughHintView, &T::IsCurrencyEnoughHintView, &T::UpgradeCost,
               &T::UpgradeGoldCost, &T::UpgradeCostIconName, &T::EquipSkillCostCount, &T::EquipSkillCostCountDes,
               &T::Hint, &T::NotEnoughTrigger>();
  type.Setters<&T::SetSkillCollectionView, &T::SetCurrentSkillType>();
}

// A negative result puts a first. An equipped skill that cannot be upgraded against an unequipped
// one that can gives 0 - 2 = -2, so the equipped one leads whatever their orders are.
int SkillUpgradeViewModel::SortItem(SkillItemModel& a, SkillItemModel& b) {
  const int byRank = SortRank(a) - SortRank(b);
  if (byRank != 0) return byRank;
  // Comparing instead of subtracting keeps the result within -1, 0 and 1 and cannot overflow:
  // orders 3 and 7 give 0 - 1 = -1.
  return (a.Order() > b.Order()) - (a.Order() < b.Order());
}

// The models are loaded before the player's record is listened to, so a change of hero finds
// characterSkill already filled. The menu events are registered just when a screen manager exists.
void SkillUpgradeViewModel::OnStart() {
  using T = SkillUpgradeViewModel;
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(shell::ScreenPanelsContainer::SkillUpgradeMenu, {this, &T::OnEnterMenu},
                              {this, &T::OnExitMenu});
  }
  LoadBagData();
  client::ClientService::Instance().ReplyUpgradeSkillEvent.Add(this, &T::OnReplyUpgradeSkill);
  data::PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerRecordChanged);
}

void SkillUpgradeViewModel::OnDestroy() {
  // Both events belong to singletons that this object does not own, so a handler left behind could
  // be called on a destroyed screen.
  client::ClientService::Instance().ReplyUpgradeSkillEvent.RemoveAll(this);
  data::PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.RemoveAll(this);
}

void SkillUpgradeViewModel::LoadBagData() {
  const auto* bag = data::BagManager::Existing();
  // Without a bag nothing is loaded, the heroes' own skills included, and the list stays empty.
  if (!bag) return;
  for (const auto& [itemID, owned] : bag->SkillDictionary()) {
    // A new model is built from the owned one's data and message, so the select command and the
    // selected and equipped marks set on this screen land on its own object and not on the bag's.
    auto copy = std::make_shared<SkillItemModel>(owned->NestData(), owned->NestMessage());
    GiveSelectCommand(copy);
    if (copy->IsShowRedPoint()) data::RedPointUtility::AddItem(data::BaseNodeType::SkillUpgradeItem, copy);
    inventoryItemList.Add(copy);
  }
  const auto& tables = data::GameDataSet::Instance();
  for (const auto& [characterID, row] : tables.characterDataDictionary) {
    // The key is the skill's ID, not the hero's, so heroes that share a skill share one model. A
    // hero whose skill has no row is passed over.
    if (characterSkill.Contains(row->SkillID)) continue;
    if (const auto skill = tables.skillItemDataDictionary.GetOr(row->SkillID)) {
      auto model = std::make_shared<SkillItemModel>(skill, true);
      GiveSelectCommand(model);
      characterSkill[row->SkillID] = model;
    }
  }
  ShowCurrentCharacterSkill();
}

void SkillUpgradeViewModel::GiveSelectCommand(const SkillModel& model) {
  // The command lives on the model, so capturing the shared_ptr would make the model keep itself
  // alive. The Ref avoids that cycle and is tested when the command runs; Share then turns it back
  // into the shared_ptr that OnSelectItem needs.
  model->SetSelectCommand(MakeCommand(this, [this, handle = Ref<SkillItemModel>(model)] {
    if (handle) OnSelectItem(Share(handle.Get()));
  }));
}

void SkillUpgradeViewModel::ShowCurrentCharacterSkill() {
  // Takes out every hero skill rather than tracking which was shown, so the method can be repeated
  // and leaves at most one in the list. Owned cards are untouched, being separate objects.
  for (const auto& [skillID, model] : characterSkill) inventoryItemList.Remove(model);
  const auto row =
      data::GameDataSet::Instance().characterDataDictionary.GetOr(data::PlayerCharacter::Instance().CurrentCharacter());
  // A hero without a row, or without a skill model, leaves the list with the owned cards alone.
  if (const auto current = row ? characterSkill.GetOr(row->SkillID) : nullptr) inventoryItemList.Add(current);
}

void SkillUpgradeViewModel::SetSkillCollectionView(const Ref<ICollectionView>& view) {
  skillCollectionView.Attach(view);
  RefreshCollectionView();
}

bool SkillUpgradeViewModel::FilterItem(SkillItemModel& item) const {
  // None is the "all" choice and lets every skill through.
  return currentSkillType == data::SkillType::None || item.SkillType() == currentSkillType;
}

void SkillUpgradeViewModel::RefreshCollectionView() {
  if (!skillCollectionView.View()) return;
  skillCollectionView.Refresh();
  // Read after the refresh, because filtering and sorting can move the chosen card. -1 means that
  // nothing is chosen.
  SetProperty(selectItemIndex, selectItem ? selectItem->Index() : -1, "SelectItemIndex");
}

void SkillUpgradeViewModel::Classify(data::SkillType type) {
  // The type has to be set first, since the refresh runs FilterItem, which reads it.
  SetCurrentSkillType(type);
  RefreshCollectionView();
}

void SkillUpgradeViewModel::OnSelectItem(const SkillModel& item) {
  // The old mark goes before the new one is set, so tapping the card already chosen leaves it
  // selected.
  if (selectItem) selectItem->SetIsSelected(false);
  selectItem = item;
  selectItem->SetIsSelected(true);
  // Cleared first, so that the former card's attributes do not stay in the list.
  currentSkillAttribute.Clear();
  selectItem->PushItemAttributeDetails(currentSkillAttribute);
  NotifyAllPropertiesChanged();
  presentation::PlaySound(itemSelectedAudioName);
}

void SkillUpgradeViewModel::OnEnterMenu() {
  const auto* bag = data::BagManager::Existing();
  const auto loadout =
      bag ? bag->SkillConfigDictionary().GetOr(data::PlayerCharacter::Instance().SkillConfigID()) : nullptr;
  if (loadout) {
    const std::string slots[] = {loadout->FirstSkill(), loadout->SecondSkill(), loadout->ThirdSkill()};
    for (const auto& model : inventoryItemList) {
      // Each mark is reset before the slots are searched, so a skill taken out of the loadout
      // since the last visit loses it.
      model->SetIsEquip(false);
      if (std::ranges::find(slots, model->ItemID()) == std::end(slots)) continue;
      // Entering just appends and OnExitMenu does the emptying, so the two must stay paired: a
      // second entry without an exit would count each equipped skill's cost twice.
      collocatekillData.push_back(model);
      model->SetIsEquip(true);
    }
    NotifyPropertyChanged("EquipSkillCostCountDes");
    // Has to follow the marking, since SortRank reads IsEquip.
    RefreshCollectionView();
  }
  // Runs without a loadout too, bringing back the index that OnExitMenu set to -1.
  SetProperty(selectItemIndex, selectItem ? selectItem->Index() : -1, "SelectItemIndex");
}

void SkillUpgradeViewModel::OnExitMenu() {
  // The selection itself survives leaving the menu; Back is what drops it.
  collocatekillData.clear();
  SetProperty(selectItemIndex, -1, "SelectItemIndex");
}

void SkillUpgradeViewModel::OnPlayerRecordChanged(Object&, PropertyName name) {
  if (name == "CurrentCharacter") return ShowCurrentCharacterSkill();
  // The price texts and hints are computed from the balance and not stored, so bindings must be
  // told to read them again.
  if (name == "Soul" || name == "Gold") NotifyAllPropertiesChanged();
}

data::CurrencyType SkillUpgradeViewModel::UpgradeCurrency() const {
  // Falls back to Soul when nothing is chosen or the model has no row, so callers always get a
  // usable currency.
  return selectItem && selectItem->NestData() ? selectItem->NestData()->UpgradeCurrencyType : data::CurrencyType::Soul;
}

std::string SkillUpgradeViewModel::SkillLevelDes() const {
  if (IsLevelMax()) return MaxLevelText();
  return data::Colored(Config::OrangeColor, CurrentSkillLevel());
}

std::string SkillUpgradeViewModel::CurrentSkillLevelDes() const {
  return IsLevelMax() ? MaxLevelText() : LevelText(CurrentSkillLevel());
}

std::string SkillUpgradeViewModel::NextSkillLevelDes() const { return LevelText(CurrentSkillLevel() + 1); }

bool SkillUpgradeViewModel::IsUpgradeCurrencyEnough() const {
  // True with nothing chosen, so an empty screen does not look like a lack of funds.
  return !selectItem ||
         data::PlayerCharacter::CheckCanAffordCurrency(UpgradeCurrency(), selectItem->UpgradeGoldCount());
}

bool SkillUpgradeViewModel::IsCurrencyEnoughHintView() const {
  // True when the currency falls short, despite the name. Missing cards take precedence: with both
  // short, IsMaterialEnoughHintView is true and this is false, so the two hints never show
  // together.
  return selectItem && IsMaterialEnough() && !IsLevelMax() && !IsUpgradeCurrencyEnough();
}

std::string SkillUpgradeViewModel::UpgradeCost() const {
  if (!selectItem) return {};
  const char* color =
      Number() < selectItem->UpgradeCostCount() ? Config::CurrencyNotEnoughColor : Config::CurrencyEnoughColor;
  return Format(kCostFormat, color, Number(), selectItem->UpgradeCostCount());
}

std::string SkillUpgradeViewModel::UpgradeGoldCost() const {
  if (!selectItem) return {};
  const auto& player = data::PlayerCharacter::Instance();
  // Whatever the name says, the price may be in Soul; any other currency is shown against the Gold
  // balance.
  const int64_t held = UpgradeCurrency() == data::CurrencyType::Soul ? player.Soul() : player.Gold();
  const char* color = IsUpgradeCurrencyEnough() ? Config::CurrencyEnoughColor : Config::CurrencyNotEnoughColor;
  return Format(kCostFormat, color, held, selectItem->UpgradeGoldCount());
}

std::string SkillUpgradeViewModel::UpgradeCostIconName() const {
  return data::PlayerCharacter::ConvertCurrenyTypeToIconName(UpgradeCurrency());
}

int SkillUpgradeViewModel::EquipSkillCostCount() const {
  int total = 0;
  // Costs of 10, 15 and 12 give 37. Outside the menu the list is empty and the total is 0.
  for (const auto& model : collocatekillData) total += model->Cost();
  return total;
}

std::string SkillUpgradeViewModel::EquipSkillCostCountDes() const {
  const auto loadout = SkillCollocateViewModel::Existing();
  // The limit belongs to the loadout screen's view model; where that does not exist, the
  // right-hand number is 0.
  return Format("{0}/{1}", EquipSkillCostCount(), loadout ? loadout->CostContainer() : 0);
}

void SkillUpgradeViewModel::UpgradeSkillLevel() {
  if (!selectItem || selectItem->ItemID().empty()) return;
  if (IsMaterialEnough() && IsUpgradeCurrencyEnough()) {
    // The box stays up until OnReplyUpgradeSkill closes it. Nothing is deducted or raised here,
    // and a maximum level is left for the server to refuse with ReachMaxLevel.
    client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
    client::Server().UpgradeSkill(selectItem->ItemID());
    return;
  }
  notEnoughTrigger.SetTrigger();
  // Enough currency at this point means that cards are what is missing, and the shop is not opened
  // for those. With both short it still opens for the currency.
  if (IsUpgradeCurrencyEnough()) return;
  MainMenuViewModel::OpenQuickShop(UpgradeCurrency());
}

void SkillUpgradeViewModel::Back() {
  // The mark sits on the model, which outlives this visit, so it must be cleared while selectItem
  // still points there.
  if (selectItem) selectItem->SetIsSelected(false);
  selectItem = nullptr;
  NotifyAllPropertiesChanged();
  shell::ScreenManagerEx::Instance()->PopState();
}

void SkillUpgradeViewModel::OnReplyUpgradeSkill(InventoryResult result, const std::string&) {
  // Comes before the result is looked at, so a refusal takes the box down as well.
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (result) {
    case InventoryResult::Success:
      NotifyAllPropertiesChanged();
      // The upgrade can change whether a card may be upgraded again, and with it its place in the
      // list.
      RefreshCollectionView();
      presentation::PlaySound(upgradeAudioName);
      // An answer that finds nothing chosen still refreshes the list; the steps below need a card.
      if (!selectItem) return;
      selectItem->ReleaseLevelUpFx();
      // The red point stays while the card still calls for one, and goes once it no longer does.
      if (!selectItem->IsShowRedPoint())
        data::RedPointUtility::RemoveItem(data::BaseNodeType::SkillUpgradeItem, selectItem);
      platform::SendAnalytics(platform::Analytic::UpgradeSkill{
          .SkillItemID = selectItem->ItemID(), .Count = 1, .currentLevel = selectItem->Level()});
      currentSkillAttribute.Clear();
      selectItem->PushItemAttributeDetails(currentSkillAttribute);
      // Announced again because the attribute list has been rebuilt since the first notice.
      NotifyAllPropertiesChanged();
      return;
    case InventoryResult::ReachMaxLevel:
      return shell::ShowToast(data::TranslationID::ReachMaxLevel);
    case InventoryResult::NotEnoughSoul:
      MainMenuViewModel::OpenQuickShop(data::CurrencyType::Soul);
      return;
    case InventoryResult::NotEnoughSkillCount:
      return shell::ShowToast(data::TranslationID::NotEnoughSkillCount);
    default:
      return;
  }
}

}  // namespace screens
