/*
 * Raises the hero's level, either a whole level at a click or bit by bit while a button is held,
 * and supplies the numbers and bars that show it. A click sends one request, and its reply starts
 * an animation that moves a displayed amount of gold into a displayed experience bar. OnFrame
 * drives both the hold and that animation. Two flags cover the time from request to end of
 * animation, and while either is set, changes of gold do not touch the displayed amount.
 */
#include "client/client_service.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/core/time.h"
#include "engine/reflect/format.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/hero/talents/character_talent_view_model.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {

using data::CurrencyType;
using data::PlayerCharacter;
using data::TranslationID;
using server::InventoryResult;
using shell::MessageBoxManager;
using shell::MessageBoxResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

constexpr char kShortColor[] = "#FF0000FF";

std::string Percent(float fill) { return FormatValue(Value(fill), "0%"); }

}  // namespace

void CharacterTalentViewModel::OpenSoulShop() { MainMenuViewModel::OpenShopMenu(); }

void CharacterTalentViewModel::LoadLevelData() {
  const auto& levels = data::GameDataSet::Instance().playerLevelDataDictionary;
  // A level without a row keeps the need loaded before.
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
  // Shows the gold owned, not the price; the colour marks that it falls short of the price.
  if (gold >= currentLevelNeedExp) return std::to_string(gold);
  return Format("<color={0}>{1}</color>", kShortColor, gold);
}

std::string CharacterTalentViewModel::ExpDesc() const {
  const int64_t gold = PlayerCurrencyAmount();
  // Only the gold is coloured: with 50 of 100 the 50 stands in the tag and "/100" outside it.
  if (gold < currentLevelNeedExp) return Format("<color={0}>{1}</color>/{2}", kShortColor, gold, currentLevelNeedExp);
  return Format("{0}/{1}", gold, currentLevelNeedExp);
}

float CharacterTalentViewModel::ExpFillAmount() const {
  // A need of zero or less would make the division meaningless, so the bar stays empty.
  if (currentLevelNeedExp <= 0) return 0;
  return std::clamp(static_cast<float>(CurrentLevelExp()) / static_cast<float>(currentLevelNeedExp), 0.f, 1.f);
}

std::string CharacterTalentViewModel::ExpFillPercent() const { return Percent(ExpFillAmount()); }

float CharacterTalentViewModel::SoulRemainFillAmount() const {
  if (preSoul <= 0) return 0;
  // The share left of the amount in preSoul, which OnEnterMenu records. Gold earned since then
  // cannot push the bar over 1.
  return std::clamp(static_cast<float>(PlayerCurrencyAmount()) / preSoul, 0.f, 1.f);
}

float CharacterTalentViewModel::ClickSoulRemainFillAmount() const {
  if (preSoul <= 0) return 0;
  // Same scale as SoulRemainFillAmount, but follows the displayed amount that the click animation
  // counts down.
  return std::clamp(static_cast<float>(virtualSoul) / preSoul, 0.f, 1.f);
}

float CharacterTalentViewModel::ClickExpFillAmount() const {
  // At the top level the bar is full, whatever the experience counted.
  if (PlayerLevel() >= playerMaxLevel) return 1;
  if (currentLevelNeedExp <= 0) return 0;
  return std::clamp(static_cast<float>(clickCurrentLevelExp) / static_cast<float>(currentLevelNeedExp), 0.f, 1.f);
}

std::string CharacterTalentViewModel::ClickExpFillPercent() const { return Percent(ClickExpFillAmount()); }

bool CharacterTalentViewModel::CanInfuse() const {
  return PlayerLevel() < playerMaxLevel && PlayerCurrencyAmount() > 0;
}

void CharacterTalentViewModel::OnEnterMenu() {
  // The tutorial moves on only if a whole level can be bought now, whereas CanInfuse is content
  // with any gold.
  const bool canBuy = PlayerLevel() < playerMaxLevel && PlayerCurrencyAmount() >= currentLevelNeedExp;
  if (const auto tutorial = shell::GameTutorialManager::Existing(); tutorial && canBuy) {
    tutorial->AchiveStage(shell::GuideStageType::CharacterTalentPanel);
    tutorial->AchiveStep(shell::GuideStepType::Talent_Button_Upgrade);
    tutorial->AchiveStep(shell::GuideStepType::Talent_Button_SwitchType);
  }
  // Set before the notification, because the bar's getter divides by it.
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
  if (PlayerCurrencyAmount() < currentLevelNeedExp) return MainMenuViewModel::OpenQuickShop(CurrencyType::Gold);
  // Kept from before the request, since a new level loads a new need and the animation has to
  // spend the price of the old one.
  preLevelNeedExp = static_cast<float>(currentLevelNeedExp);
  OpenWaitingBox();
  client::Server().UpgradePlayerLevel(PlayerCharacter::Instance().CurrentCharacter());
  // From here OnPlayerChanged ignores gold, so the displayed amount stays at its old value for the
  // animation to count down.
  upgradeFlag = true;
}

// Results other than these three, success included, do nothing here, which is why OnReplyInfuse
// can pass on whatever it gets.
void CharacterTalentViewModel::ReportLevelFailure(InventoryResult result) {
  if (result == InventoryResult::NotEnoughGold) MainMenuViewModel::OpenQuickShop(CurrencyType::Gold);
  if (result == InventoryResult::ReachMaxLevel) shell::ShowToast(TranslationID::ReachMaxLevel);
  if (result == InventoryResult::NotEnoughSoul) MainMenuViewModel::OpenQuickShop(CurrencyType::Soul);
}

void CharacterTalentViewModel::OnReplyUpgradePlayerLevel(InventoryResult result, const std::string&) {
  CloseWaitingBox();
  upgradeFlag = false;
  if (result != InventoryResult::Success) return ReportLevelFailure(result);
  // Takes over from upgradeFlag before anything is notified, so a change of gold raised from here
  // on is still held back.
  clickUpgradeFlag = true;
  // The name that OnPlayerChanged answers by loading the new level's need.
  PlayerCharacter::Instance().NotifyPropertyChanged("PlayerLevel");
  platform::Analytic::PlayerCharacterData best;
  for (const auto& [id, character] : data::BagManager::Instance().CharacterDictionary()) {
    // Strictly greater, so the first of several equals stays: levels 3, 7 and 7 report the first
    // 7.
    if (character->Level() > best.Level) best = {.CharacterID = id, .Level = character->Level()};
  }
  platform::SendAnalytics(best);
}

void CharacterTalentViewModel::InfuseCommand() {
  // A hold that has already infused through StepHoldInfusion sends nothing more here; a short
  // press sends a single unit. This has to run before a frame without the button held clears
  // isInfuse.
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
  // Runs even when nothing is held, because that is when it resets its times.
  StepHoldInfusion();
  if (clickUpgradeFlag) StepClickAnimation();
}

void CharacterTalentViewModel::StepHoldInfusion() {
  const float now = Time::Game();
  if (!buttonHold) {
    // Both times follow the clock while the button is up, so the next press is measured from its
    // own start.
    lastTime = startPressTime = now;
    isInfuse = false;
    infuseTrigger.ResetTrigger();
    return;
  }
  if (now - startPressTime < delayTime) return;
  // Checked on each frame of the hold, so it stops sending once the top level is reached or the
  // gold runs out.
  if (PlayerLevel() >= playerMaxLevel || PlayerCurrencyAmount() <= 0) return infuseTrigger.ResetTrigger();
  if (!isInfuse) {
    infuseTrigger.SetTrigger();
    isInfuse = true;
  }
  const std::string& characterID = PlayerCharacter::Instance().CurrentCharacter();
  if (!isEquitime) {
    // One unit per interval. The first goes out when both delayTime and speed have passed since
    // the press.
    if (now - lastTime < speed) return;
    lastTime = now;
    OpenWaitingBox();
    client::Server().InfuseExpUpgradePlayerLevel(characterID, 1);
    return;
  }
  // Only whole units can be sent, so the fraction is carried over. With a need of 30, a speed of 2
  // and frames of 0.02 s, each frame adds 0.3; after four frames the count is 1.2, and the fifth
  // sends 1 and keeps 0.2.
  if (const int whole = static_cast<int>(soulDeltaTimeCount); whole > 0) {
    soulDeltaTimeCount -= static_cast<float>(whole);
    OpenWaitingBox();
    client::Server().InfuseExpUpgradePlayerLevel(characterID, whole);
  }
  // At this rate the need of a whole level is spread over speed seconds.
  soulDeltaTimeCount += static_cast<float>(currentLevelNeedExp) / speed * Time::Delta();
}

void CharacterTalentViewModel::StepClickAnimation() {
  if (timer >= clickUpgradeDuration) {
    timer = 0;
    clickUpgradeFlag = false;
    clickSoulDeltaTimeCount = 0;
    // Snaps to the real gold, which removes what was lost to fractions and takes in changes
    // ignored meanwhile.
    SetVirtualSoul(static_cast<int>(PlayerCurrencyAmount()));
    preLevelNeedExp = static_cast<float>(currentLevelNeedExp);
    SetClickCurrentLevelExp(0);
    clickLevelUpTrigger.ResetTrigger();
    clickLevelUpTrigger.SetTrigger();
  } else {
    timer += Time::Delta();
    if (const int whole = static_cast<int>(clickSoulDeltaTimeCount); whole > 0) {
      clickSoulDeltaTimeCount -= static_cast<float>(whole);
      // What leaves the displayed gold enters the displayed experience, so the two move together.
      SetVirtualSoul(virtualSoul - whole);
      SetClickCurrentLevelExp(clickCurrentLevelExp + whole);
    }
    // Spreads the old level's price over clickUpgradeDuration: a price of 100 over 2 s adds 50 per
    // second.
    clickSoulDeltaTimeCount += preLevelNeedExp / clickUpgradeDuration * Time::Delta();
  }
  NotifyPropertyChanged("ClickSoulRemainFillAmount");
  NotifyPropertyChanged("ClickExpFillAmount");
  NotifyPropertyChanged("ClickExpFillPercent");
}

void CharacterTalentViewModel::OnLevelChanged() {
  // Loaded before the notification, so that the bars and texts read again use the new level's
  // need.
  LoadLevelData();
  NotifyAllPropertiesChanged();
  presentation::PlaySound(levelUpAudioName);
  levelUpTrigger.SetTrigger();
}

void CharacterTalentViewModel::OnOwnerChanged(Object&, PropertyName name) {
  if (name == "Level") return OnLevelChanged();
  if (name == "CurrentLevelExp") NotifyAllPropertiesChanged();
}

void CharacterTalentViewModel::OnPlayerChanged(Object&, PropertyName name) {
  if (name == "PlayerLevel") return OnLevelChanged();
  // While a click upgrade is under way the displayed gold belongs to the animation, which takes
  // the real amount at its end.
  if (name != "Gold" || clickUpgradeFlag || upgradeFlag) return;
  SetVirtualSoul(static_cast<int>(PlayerCurrencyAmount()));
  NotifyAllPropertiesChanged();
}

}  // namespace screens
