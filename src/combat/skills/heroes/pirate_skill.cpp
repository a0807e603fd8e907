/*
 * Keeps a map from enemy to mark and lets its content decide what a use does: live marks strike,
 * an empty map leads to new ones. FlagTarget serves both the active use and the passive, and gives
 * each mark two callbacks, through which it removes its entry or reports a kill. InitializeModel
 * derives the talent values and empties the map.
 */
#include "combat/skills/heroes/pirate_skill.h"

#include <algorithm>

#include "combat/buffs/buff_controller.h"
#include "combat/damage/spawned.h"
#include "combat/projectiles/pirate_mark.h"
#include "combat/skills/heroes/hero_skill_targets.h"
#include "player/player_controller.h"

namespace combat {
namespace {

// Limits the marks set by one use; the passive can add more.
constexpr size_t kMostMarks = 3;

}  // namespace

REGISTER_TYPE(PirateSkill, BaseCharacterStateSkill);

void PirateSkill::Describe(Type<PirateSkill>& type) {
  using T = PirateSkill;
  type.Fields<&T::conditionID, &T::hintTemplate, &T::flagProb, &T::debuffTemplate, &T::targetTag, &T::detectRange,
              &T::targetLayer>();
}

void PirateSkill::InitializeModel(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseCharacterStateSkill::InitializeModel(itemModel);
  const Ref<player::PlayerController> player = Player();
  const auto talent = [&](std::string_view key) { return player && player->Attribute(key) > 0; };
  // Cleared first because the talents add to scaleDamage, which would otherwise grow with each
  // initialization.
  scaleDamage = 0;
  recoverMp = 0;
  createBombProb = 0;
  passiveSkill = talent("PiratePassiveSkill");
  if (talent("PirateSkillLV1")) scaleDamage += 1;
  if (talent("PirateSkillLV2")) recoverMp = 5;
  if (talent("PirateSkillLV3")) createBombProb = 0.25f;
  if (talent("PirateSkillLV4")) scaleDamage += 1;
  flagEnemys.Clear();
}

void PirateSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  if (!inputCheckResult) return;
  // Entries with no mark, or whose mark refuses StartFlag, are gathered first and removed
  // afterwards, so the map does not change while it is walked.
  std::vector<Ref<SceneObject>> gone;
  for (const auto& [enemy, mark] : flagEnemys) {
    if (!mark || !mark->StartFlag()) gone.push_back(enemy);
  }
  for (const Ref<SceneObject>& enemy : gone) flagEnemys.Remove(enemy);

  validDamagePoint = GetDamagePoint();
  singleFlag = flagEnemys.Count() == 1;
  if (flagEnemys.Count() > 0) {
    // Walks a copy, since a striking mark holds the callback that removes its entry from
    // flagEnemys.
    for (const auto& [enemy, mark] : OrderedMap(flagEnemys)) {
      if (mark) mark->DoAttack();
    }
    return;
  }
  const Ref<player::PlayerController> player = Player();
  if (!player) return;
  for (const Ref<SceneObject>& target :
       hero_skill_targets::Closest(player->Self().Position(), detectRange, targetLayer, kMostMarks)) {
    FlagTarget(target);
  }
}

void PirateSkill::FlagTarget(const Ref<SceneObject>& target) {
  // With singleFlag set, a damage point of 10 and a scaleDamage of 2 give 30; otherwise the mark
  // gets the plain 10.
  const float damage = singleFlag ? validDamagePoint * (scaleDamage + 1) : validDamagePoint;
  const Ref<SceneObject> sender = PlayerObject();
  // An enemy that already carries a mark has it set up again with the new damage, with no second
  // mark and no further debuff.
  if (const Ref<PirateSkillProjectile>* held = flagEnemys.Find(target); held && *held) {
    return (*held)->InitSkill(sender, target, damage, createBombProb, {this, &PirateSkill::RemoveFlagEnemy},
                              {this, &PirateSkill::KillEnemyCallBack});
  }
  const Ref<SceneObject> instance = SpawnElement(hintTemplate, target->Position(), kNoRotation);
  const Ref<PirateSkillProjectile> mark = instance ? instance->GetComponent<PirateSkillProjectile>() : nullptr;
  flagEnemys[target] = mark;
  if (mark) {
    instance->SetParent(target);
    mark->InitSkill(sender, target, damage, createBombProb, {this, &PirateSkill::RemoveFlagEnemy},
                    {this, &PirateSkill::KillEnemyCallBack});
  }
  InflictBuff(*target, debuffTemplate, sender);
}

bool PirateSkill::Apply(player::PlayerController&, const Ref<SceneObject>& target, const SharedDamage&) {
  if (!target || !passiveSkill) return false;
  if (Random::Value() >= flagProb) return false;
  // An empty targetTag list matches nothing, so the passive then marks nobody.
  if (std::ranges::none_of(targetTag, [&](const std::string& tag) { return target->HasTag(tag); })) return false;
  FlagTarget(target);
  return true;
}

void PirateSkill::RemoveFlagEnemy(const Ref<SceneObject>& target) { flagEnemys.Remove(target); }

// Energy is recovered only while the enemy is still in the map, so a mark has to report the kill
// before it asks for removal.
void PirateSkill::KillEnemyCallBack(const Ref<SceneObject>& enemy) {
  const Ref<player::PlayerController> player = Player();
  if (recoverMp > 0 && flagEnemys.Contains(enemy) && player) player->RecoverEnergy(recoverMp);
}

}  // namespace combat
