/*
 * Trades the player's health for one projectile, all within a single TakeSkill call. CanTakeSkill
 * guards the price, TakeSkill deducts it, picks the nearest target and hands the spawned object
 * first its damage and then its target.
 */
#include "combat/skills/heroes/missile_skill.h"

#include "combat/damage/spawned.h"
#include "combat/projectiles/missile.h"
#include "combat/skills/heroes/hero_skill_targets.h"
#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(MissileSkill, BaseCharacterStateSkill);

void MissileSkill::Describe(Type<MissileSkill>& type) {
  type.Fields<&MissileSkill::missileTemplate, &MissileSkill::offset, &MissileSkill::skillHpCost,
              &MissileSkill::detectRange, &MissileSkill::targetLayer>();
}

bool MissileSkill::CanTakeSkill() {
  const Ref<player::PlayerController> player = Player();
  // Health equal to the price is refused too, so paying never brings the player to zero: at a cost
  // of 8, 8 health is too little and 9 leaves 1.
  if (!player || player->HP() <= skillHpCost) return false;
  return BaseCharacterStateSkill::CanTakeSkill();
}

void MissileSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  const Ref<player::PlayerController> player = Player();
  if (!inputCheckResult || !player) return;
  player->SetHP(player->HP() - skillHpCost);

  const Ref<SceneObject> target = FindClosestTarget();
  const Vec3 start = player->Self().Position() + offset;
  const Vec3 toward = target ? Flat(target->Position() - player->Self().Position()) : Vec3{};
  // The length is checked before normalizing, because a target with no flat offset from the player
  // would give a zero vector. The hero's facing then replaces it, as it does when there is no
  // target.
  const Vec3 forward = glm::dot(toward, toward) > 0 ? Normalized(toward) : Normalized(Flat(player->Self().Forward()));
  const Ref<SceneObject> missile = SpawnElement(missileTemplate, start, LookRotation(forward));
  if (!missile) return;
  const Ref<IProjectile> projectile = missile->GetComponent<IProjectile>();
  if (!projectile) return;
  projectile->Init(player->Self(), GetDamagePoint());
  if (const Ref<MissileProjectile> seeker = missile->GetComponent<MissileProjectile>()) seeker->InitTarget(target);
}

Ref<SceneObject> MissileSkill::FindClosestTarget() const {
  return hero_skill_targets::NearestToPlayer(detectRange, targetLayer);
}

}  // namespace combat
