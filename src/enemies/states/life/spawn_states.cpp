/*
 * Brings an enemy into play through a chain of spawn states: the base shows the mesh and settles
 * the body, the next adds a dissolve, and two more add a known target or growth from a weak start.
 * Entry overrides call their parent first. The growing kind is used beyond its own state, since
 * its size must keep following its health.
 */
#include "enemies/states/life/spawn_states.h"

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

REGISTER_TYPE(SpawnStateController, TimelineState);
REGISTER_TYPE(DissoveInStateController, SpawnStateController);
REGISTER_TYPE(FixedTargetDissoveInStateController, DissoveInStateController);
REGISTER_TYPE(BornInitStateController, DissoveInStateController);

void SpawnStateController::Describe(Type<SpawnStateController>& type) {
  type.Fields<&SpawnStateController::meshRenderer, &SpawnStateController::idleFx>();
}

void SpawnStateController::OnEnter() {
  TimelineState::OnEnter();
  if (meshRenderer) meshRenderer->SetEnabled(true);
  owner->Animator().Self().SetLocalPosition({});
  // It is placed a little above the floor, and a rooted kind would stay there.
  owner->Walk({});
  // The death states undo this with LeavePositionMonitor.
  JoinPositionMonitor(*owner);
}

void SpawnStateController::OnExit() {
  ParticlePlayer::PlayFx(idleFx);
  if (meshRenderer) meshRenderer->SetEnabled(true);
  TimelineState::OnExit();
}

void DissoveInStateController::Describe(Type<DissoveInStateController>& type) {
  type.Fields<&DissoveInStateController::originalMaterial, &DissoveInStateController::dissolveMaterial>();
}

void DissoveInStateController::OnEnter() {
  constexpr int kDissolveLayer = 4;
  SpawnStateController::OnEnter();
  // With either the renderer or the material unset, the mesh keeps the material it has.
  if (meshRenderer && dissolveMaterial) meshRenderer->SetSharedMaterial(dissolveMaterial);
  owner->Animator().Play("DissolveIn", kDissolveLayer);
}

void DissoveInStateController::OnExit() {
  SpawnStateController::OnExit();
  owner->ResetAnimator();
  if (meshRenderer && originalMaterial) meshRenderer->SetSharedMaterial(originalMaterial);
}

void FixedTargetDissoveInStateController::OnEnter() {
  DissoveInStateController::OnEnter();
  // If no player is found, the current target stays as it was.
  if (const Ref<SceneObject> hero = Scenes::FindWithTag(Tag::Player)) {
    owner->SetCurrentTarget(hero->GetComponent<combat::IAITarget>());
  }
}

void BornInitStateController::Describe(Type<BornInitStateController>& type) {
  using T = BornInitStateController;
  type.Fields<&T::growthModel, &T::scale, &T::initHp, &T::growthDuring>();
}

void BornInitStateController::OnEnter() {
  DissoveInStateController::OnEnter();
  baseHp = owner->MaxHP();
  owner->SetHP(initHp);
  // With a baseHp of 100, an initHp of 40 and a growthDuring of 12, speed is 5 health a second. A
  // scale from 1 to 2.5 then makes ratio 0.025. A growthDuring of 0 means no growth, and a baseHp
  // not above initHp keeps the model at its smallest.
  speed = growthDuring > 0 ? (baseHp - initHp) / growthDuring : 0;
  ratio = baseHp > initHp ? (scale.y - scale.x) / (baseHp - initHp) : 0;
  FitModelToHealth();
}

void BornInitStateController::Grow() {
  // Health decides here, not a clock, so an enemy hurt after it was full-grown can grow again.
  if (owner->HP() >= baseHp) return;
  owner->SetHP(owner->HP() + Time::Delta() * speed);
  FitModelToHealth();
}

void BornInitStateController::FitModelToHealth() {
  // Health below initHp counts as no growth, so the model never gets smaller than scale.x through
  // damage. With the numbers from OnEnter, 70 health gives 30 * 0.025 + 1 = 1.75.
  const float grown = std::max(owner->HP() - initHp, 0.0f);
  growthModel->SetLocalScale(Vec3(grown * ratio + scale.x));
}

}  // namespace enemies
