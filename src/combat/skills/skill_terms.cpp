/*
 * Turns a skill item and the player's attributes into costs, cool-downs and damage, and carries
 * out the payment when a skill is taken. Read gives the terms before the percentage cool-down
 * reduction and the player's strength, which CoolDown and Damage then apply. PayAndRecord marks
 * the model as not ready, ShowCoolingDown updates it from a running timer, and ShowReady ends the
 * cycle. No state is kept here: it lies in the player, the runes, the play state and the model
 * passed in.
 */
#include "combat/skills/skill_terms.h"

#include <algorithm>

#include "combat/runes/rune_container.h"
#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_data_model.h"
#include "data/config/attribute_type.h"
#include "data/models/items/skill_item_model.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/run/in_game_kpi_manager.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/tutorial/game_tutorial_manager.h"
#include "shell/tutorial/tutorial_guide.h"

namespace combat::skill_terms {

namespace Key = data::AttributeType;

namespace {

/// What the FellingAxe rune makes of a skill's damage.
constexpr float kFellingAxeScale = 1.2f;

/// The player's own reduction of a kind of skill's energy cost.
float CostReduction(data::SkillType type, const player::PlayerController& player) {
  // Reductions are fractions, so 0.25 means a quarter off; a kind not listed here pays the full
  // price.
  switch (type) {
    case data::SkillType::Attack:
      return player.Attribute(Key::OutSkillMagicCostP);
    case data::SkillType::Summon:
      return player.Attribute(Key::CallSkillMagicCostP);
    case data::SkillType::Assist:
      return player.Attribute(Key::IntensifySkillMagicCostP);
    default:
      return 0;
  }
}

}  // namespace

ItemTerms Read(const data::SkillItemModel& item, const player::PlayerController& player) {
  const auto both = [&](const char* key) { return item.GetAttributeValue(key) + player.Attribute(key); };
  ItemTerms terms;
  terms.itemID = item.ItemID();
  terms.iconName = item.IconName();
  // The player's attribute is a flat amount here, and CoolDown applies the percentage later: an
  // item's 10 less 2 gives 8, which a reduction of 0.25 turns into 6.
  terms.cdTime = item.GetAttributeValue(Key::SkillCountDownTime) - player.Attribute(Key::SkillCountDownTime);
  // The clamp makes a skill free when reductions exceed 1, where a negative cost would pay energy
  // back.
  terms.energyCost =
      item.GetAttributeValue(Key::SkillMagicCost) * std::max(0.0f, 1 - CostReduction(item.SkillType(), player));
  terms.baseDamage = both(Key::SkillDamage);
  terms.damageScale = both(Key::SkillDamageScale);
  terms.damageTotalIncreaseScale = both(Key::SkillDamageIncreaseScale);
  terms.skillTime = item.GetAttributeValue(Key::SkillTime);
  return terms;
}

float CoolDown(float cdTime, const player::PlayerController* player) {
  const float reduction = player ? player->Attribute(Key::SkillCDTimeP) : 0;
  return cdTime * std::max(0.0f, 1 - reduction);
}

float Damage(float baseDamage, float damageScale, float damageTotalIncreaseScale,
             const player::PlayerController* player) {
  const float strength = player ? player->Attribute(Key::DamagePoint) : 0;
  // With base 50, strength 100, scale 0.5 and increase 0.2 this is (50 + 50) * 1.2 = 120.
  return (baseDamage + strength * damageScale) * (1 + damageTotalIncreaseScale);
}

float PayForDamage(float damage) {
  const Ref<RuneContainer> runes = RuneContainer::Existing();
  const Ref<player::PlayerController> player = player::PlayerController::Existing();
  if (!runes || !player || !runes->ContainsRune(data::RuneEffect::FellingAxe)) return damage;
  const float share = runes->GetRuneEffectValue(data::RuneEffect::FellingAxe);
  // Health at or below the share cannot pay, and a payment that does not succeed earns no bonus.
  // With a share of 0.1 and an Hp of 500 the price is 50 health, and damage of 200 becomes 240.
  if (player->HPFillAmount() <= share) return damage;
  const bool paid =
      player->DecreaseHP(share * player->Attribute(Key::Hp), GenericAttackType::None) == DamageFeedback::Success;
  return paid ? damage * kFellingAxeScale : damage;
}

float RuneDamage(float damage) {
  const Ref<RuneContainer> runes = RuneContainer::Existing();
  return runes && runes->ContainsRune(data::RuneEffect::FellingAxe) ? damage * kFellingAxeScale : damage;
}

bool InTutorialRoom() {
  const Ref<dungeon::DungeonRoomManager> run = dungeon::DungeonRoomManager::Existing();
  return run && run->tutarialRoom;
}

bool TutorialAsksForSpecialSkill() {
  if (!InTutorialRoom()) return false;
  const shell::TutorialGuideStep* step = shell::Tutorial::CurrentStep();
  return step && step->buttonType == shell::ButtonConfig::Dungeon_TakeSpecialSkillButton;
}

void PayAndRecord(float energyCost, SkillDataModel& model, const std::string& audioName, bool countsAsSkill) {
  if (countsAsSkill) screens::ReportKPI(data::KPIType::TakeSkill);
  if (const Ref<player::PlayerController> player = player::PlayerController::Instance())
    player->SetEnergy(player->Energy() - energyCost);
  const Ref<shell::GamePlayStateController> play = shell::GamePlayStateController::Existing();
  if (play) play->SetEnergyConsumed(play->EnergyConsumed() + energyCost);
  model.SetIsCoolDown(false);
  // Stays null for the roll, which thereby also skips the critical reset at the end.
  const Ref<SkillController> skills = countsAsSkill ? SkillController::Instance() : nullptr;
  if (countsAsSkill) {
    if (play) play->AddSkillCount(model.ItemID);
    if (skills) skills->AddTakeSkillCount();
  }
  if (!audioName.empty()) presentation::PlaySound(audioName);
  // The caller fixed energyCost beforehand, so clearing the counter here ends the discount only
  // for later skills.
  if (skills) skills->SetCriticalTimes(0);
}

void ShowCoolingDown(SkillDataModel& model, const Timer& timer) {
  model.SetNormCoolDown(Clamp01(1 - timer.Elapsed() / timer.Duration()));
  // Rounded up, so 5.2 left reads 6 and the number reaches 0 only when the time is up.
  model.SetCountDownNumber(std::max(0, Ceil(timer.RemainTime())));
}

void ShowReady(SkillDataModel& model) {
  model.SetNormCoolDown(0);
  model.SetIsCoolDown(true);
  model.FireCoolDownTrigger();
  model.SetCoolingDown(false);
}

}  // namespace combat::skill_terms
