#pragma once

#include <memory>
#include <string>

#include "foundation/time/timer.h"

namespace data {
class SkillItemModel;
}
namespace player {
class PlayerController;
}

// The rules that both skill bases share: costs, cool-down and damage from the skill item and the player, the payment
// when a skill is taken, and how a cool-down shows on the model.
namespace combat {
class SkillDataModel;
}

namespace combat::skill_terms {

/// What a skill item and the player's attributes make of a skill.
struct ItemTerms {
  std::string itemID;
  std::string iconName;
  float cdTime = 0;
  float energyCost = 0;
  float baseDamage = 0;
  float damageScale = 0;
  float damageTotalIncreaseScale = 0;
  /// The item's "SkillTime".
  float skillTime = 0;
};

ItemTerms Read(const data::SkillItemModel& item, const player::PlayerController& player);
/// The cool-down after the player's percentage reduction.
float CoolDown(float cdTime, const player::PlayerController* player);
/// Before any rune.
float Damage(float baseDamage, float damageScale, float damageTotalIncreaseScale,
             const player::PlayerController* player);
/// The FellingAxe rune's share: with it, the player may pay health for a fifth more damage.
float PayForDamage(float damage);
/// What the FellingAxe rune would make of the damage, without any payment.
float RuneDamage(float damage);
/// Pays for a skill that is being taken, shows it as no longer ready, and records the use. The roll (`countsAsSkill`
/// false) is no combo, resets no critical counter and goes unreported.
void PayAndRecord(float energyCost, SkillDataModel& model, const std::string& audioName, bool countsAsSkill);
/// The running cool-down, from its timer.
void ShowCoolingDown(SkillDataModel& model, const Timer& timer);
/// Ready again, with the cue for the "ready" animation.
void ShowReady(SkillDataModel& model);
/// Whether the current tutorial step asks for the special skill.
bool TutorialAsksForSpecialSkill();
/// Whether the run is the tutorial's.
bool InTutorialRoom();

}  // namespace combat::skill_terms
