#pragma once

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/timeline/event_driven_controller.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/layers.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"

namespace engine {
class ParticleSystem;
}

namespace combat {

/// Burns one enemy: a tick of damage every `interval` seconds. It goes back to its pool when its time is up or its
/// enemy has died, so that a pooled enemy never comes back burning.
class MissileSkillFiring : public Component, public IDynamicGroupElement {
 public:
  static void Describe(Type<MissileSkillFiring>& type);

  /// `target` is the burning enemy's object.
  void InitFiring(const Ref<SceneObject>& target);
  /// Every enemy around bursts, `damagePoint` each.
  void EndBomb(const Ref<SceneObject>& sender, float damagePoint);
  void Kill() override { Destroy(Self()); }
  bool Burning() const { return flag && target; }

 private:
  void OnStart() override { timer = Timer(duration); }
  void OnEnable() override { flag = true; }
  void OnDisable() override { flag = false; }
  void OnFrame() override;

  float damagePoint = 0;
  float duration = 5;
  float interval = 0.2f;
  GenericAttackType attackType = GenericAttackType::Fire;
  Ref<ParticleSystem> bombFx;
  DamageArgs damage;
  float detectRange = 2;
  LayerMask targetLayer;
  Ref<SceneObject> target;
  Timer timer;
  float intervalTimer = 0;
  bool flag = false;
};

/// The ring of fire that the missile leaves on the enemy it struck: it bursts around that enemy in a fixed rhythm, may
/// set those it hits burning, and with a talent makes them all explode when the enemy dies under it.
class FireProjectile : public Component, public IProjectile, public IDynamicGroupElement {
 public:
  static void Describe(Type<FireProjectile>& type);

  /// `target` is the enemy's object, which the ring sits on.
  void InitFireProjectile(const Ref<SceneObject>& target, const Ref<SceneObject>& sender, float damagePoint);
  void Init(const Ref<SceneObject>&, float) override {}
  void Kill() override { Destroy(Self()); }
  bool Running() const { return startFlag; }
  float TotalDuration() const { return totalDuration; }

 private:
  class PrepareState;
  class CoolDownState;
  class FireState;
  class OverState;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void CalculateDamage(DamageArgs& args);
  void Burst();
  /// False when the template cannot burn.
  bool SetBurning(const Ref<Collider>& collider);
  void Explode();

  float attackScale = 1;
  DamageArgs damage;
  float prepareTime = 0.5f;
  float baseDuration = 6;
  float coolDownTime = 1;
  float fireTime = 0.5f;
  Ref<SceneObject> fire;
  float detectRange = 10;
  LayerMask targetLayer;
  EventDrivenController effectDriven;
  float fireDebuffProb = 0;
  float totalDuration = 0;
  bool endBomb = false;
  float damagePoint = 0;
  Ref<SceneObject> target;
  Ref<SceneObject> sender;
  HierarchicalStateMachine hsm{this};
  Timer timer;
  bool startFlag = false;
  OrderedMap<Ref<Collider>, Ref<MissileSkillFiring>> debuffEnemyDic;
};

}  // namespace combat
