#pragma once

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/timeline/event_driven_controller.h"

namespace combat {

class AttackBox;

/// A puddle on the floor. An electric hit makes it spark for a moment, and its box then hurts whoever stands in it
/// with the points of that hit. It dries up after its life time.
class PondingArea : public Component, public IDamageable, public IDynamicGroupElement, public IProjectile {
 public:
  static void Describe(Type<PondingArea>& type);

  void Init(const Ref<SceneObject>& owner, float damagePoint) override;
  /// Takes only electric hits, and one at a time.
  DamageFeedback Damage(const SharedDamage& args) override;
  void Kill() override { Destroy(Self()); }
  bool Electrified() const { return task.IsRunning(); }

 private:
  void OnFrame() override;
  Routine Electrify();

  Ref<AttackBox> attackBox;
  float damageDuration = 1;
  float lifeTime = 10;
  EventDrivenController effect;
  RoutineHandle task;
  float timer = 0;
  float effectTimer = 0;
  bool attackFlag = false;
};

/// Leaves a puddle where its authored events call for one.
class PondingGenerator : public Component {
 public:
  static void Describe(Type<PondingGenerator>& type);

  void GeneraterPonding();

 private:
  /// In the generator's own space.
  Vec3 preferPos{};
  Ref<SceneObject> pondingTemplate;
  Ref<SceneObject> owner;
};

}  // namespace combat
