/*
 * Runs the death of an enemy, with variants that rename it, dissolve the body or split it into
 * other enemies. Entry marks the enemy dead and counts the kill, and later steps follow as the
 * time in the state passes their points. Because a body can enter its death again within one life,
 * kill, loot and split are claimed once per life, while flags for the look of the body are reset
 * on entry. Overrides call their parent first.
 */
#include "enemies/states/life/dead_states.h"

#include "dungeon/rooms/room_reach.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scenes.h"
#include "foundation/sensors/tag.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

REGISTER_TYPE(DeadStateController, TimelineState);
REGISTER_TYPE(DeadCustomStateController, DeadStateController);
REGISTER_TYPE(DissovleDeadStateController, DeadStateController);
REGISTER_TYPE(BoomDeadStateController, DeadStateController);
REGISTER_TYPE(SummonStateController, BoomDeadStateController);

bool OncePerLife::Claim(const PluggableEnemy& enemy) {
  // The exchange stores the current life and returns the one claimed before. In life 3 the first
  // call swaps -1 for 3 and returns true, a second call finds 3 and returns false, and life 4 can
  // claim again. This needs Life() to differ between lives and never to be -1.
  return std::exchange(claimedLife, enemy.Life()) != enemy.Life();
}

void DeadStateController::Describe(Type<DeadStateController>& type) {
  using T = DeadStateController;
  type.Fields<&T::ignoreCollision, &T::dropPoint, &T::deadFx, &T::idleFx, &T::routineTask, &T::explosion>();
  type.Methods<&T::DoExplosion>();
}

void DeadStateController::OnEnter() {
  TimelineState::OnEnter();
  owner->DisableObstacle();
  owner->Animator().SetTrigger("Dead");
  owner->SetIsDead(true);
  // The same configs serve a later entry, so the marks of the earlier one are cleared.
  for (player::FxPlayConfig& fx : deadFx) fx.playing = false;
  ParticlePlayer::StopFx(idleFx);
  LeavePositionMonitor(*owner);
  if (count.Claim(*owner)) CountDeath(*owner);
  CancelRoutines();
}

void DeadStateController::CancelRoutines() {
  for (const Ref<SceneObject>& task : routineTask) {
    // Objects without such a component are skipped, but an entry in the list must not be null.
    if (const auto state = task->GetComponent<IRoutineStateController>()) state->CancelRoutine();
  }
}

void DeadStateController::Act() {
  // The time has to be tested before the claim. The other way round, the first frame would use up
  // the claim and the loot would never drop.
  if (stateTimeElapsed > dropPoint && drop.Claim(*owner)) DropLoot(*owner);
  if (stateTimeElapsed > ignoreCollision) owner->Controller().SetEnabled(false);
  PlayDueFx();
}

void DeadStateController::PlayDueFx() {
  for (player::FxPlayConfig& entry : deadFx) {
    if (entry.IsDue(stateTimeElapsed)) entry.Play(owner->Self());
  }
}

void DeadCustomStateController::Describe(Type<DeadCustomStateController>& type) {
  type.Fields<&DeadCustomStateController::stateName>();
}

void DissovleDeadStateController::Describe(Type<DissovleDeadStateController>& type) {
  using T = DissovleDeadStateController;
  type.Fields<&T::dissovlePoint, &T::dissovleMaterial, &T::meshRenderer>();
}

void DissovleDeadStateController::OnEnter() {
  DeadStateController::OnEnter();
  materialChanged = false;
}

void DissovleDeadStateController::Act() {
  DeadStateController::Act();
  // The time test comes first, so materialChanged is not set before the point is passed; after
  // that the change is tried once per entry. Without a renderer the Dissolve trigger is left out
  // too.
  if (stateTimeElapsed <= dissovlePoint || std::exchange(materialChanged, true) || !meshRenderer) return;
  if (dissovleMaterial) meshRenderer->SetSharedMaterial(dissovleMaterial);
  owner->Animator().SetTrigger("Dissolve");
}

void BoomDeadStateController::SpawnEnemyConfig::Describe(Type<SpawnEnemyConfig>& type) {
  type.Fields<&SpawnEnemyConfig::type, &SpawnEnemyConfig::transform>();
  type.MainField<&SpawnEnemyConfig::type>();
}

void BoomDeadStateController::Describe(Type<BoomDeadStateController>& type) {
  using T = BoomDeadStateController;
  type.Fields<&T::disableModelPoint, &T::spawnDistance, &T::spawnConfigs, &T::useCustomTransform>();
}

void BoomDeadStateController::OnEnter() {
  DeadStateController::OnEnter();
  modelDisabled = false;
}

void BoomDeadStateController::OnUpdate() {
  DeadStateController::OnUpdate();
  if (modelDisabled || !CheckIfCountDownElapsed(disableModelPoint)) return;
  modelDisabled = true;
  owner->Animator().Self().SetActive(false);
  // A second entry in the same life hides the model again but spawns nothing more.
  if (split.Claim(*owner)) Split();
}

void BoomDeadStateController::Split() {
  constexpr float kReach = 2;
  const Vec3 origin = owner->Self().Position();
  // The player is looked up only if the enemy has no current target. Otherwise, or if no player is
  // found, AimPoint gives the direction.
  const Ref<SceneObject> hero = owner->CurrentTarget() ? nullptr : Scenes::FindWithTag(Tag::Player);
  const Vec3 direction = Normalized((hero ? hero->Position() : owner->AimPoint()) - origin);
  // The row runs at right angles to the line toward the target.
  const Vec3 step = glm::cross(direction, kUp) * spawnDistance;

  // The cast comes before the minus, since negating the unsigned size would wrap around. Three
  // enemies get places -1, 0 and 1, which at a spawnDistance of 2 and a level direction is -2, 0
  // and 2 from the body. Four get -2 to 1.
  int place = -static_cast<int>(spawnConfigs.size()) / 2;
  for (const auto& [kind, marker] : spawnConfigs) {
    const Vec3 wanted = useCustomTransform ? marker->Position() : origin + step * static_cast<float>(place);
    const std::optional<Vec3> point = dungeon::PlaceInReach(origin, wanted, kReach);
    if (!point) continue;
    // A failed summon ends the split, and the enemies left in the list are not tried.
    if (!SummonEnemy(kind, *point, useCustomTransform ? marker->Forward() : direction)) return;
    ++place;
  }
}

}  // namespace enemies
