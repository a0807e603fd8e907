#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "engine/core/curve.h"
#include "engine/scene/layers.h"

namespace engine {
class Animator;
}

namespace combat {

class IBuff;

/// A ball of web thrown in an arc. It stops on the floor, and when its time is up it bursts, hurting and slowing every
/// target around it. It never bursts on contact.
class CobwebBomb : public Component, public IDynamicGroupElement {
 public:
  enum class State { Air, Ground, Dead };

  static void Describe(Type<CobwebBomb>& type);

  /// Throws it from `start` so that it lands on `target`, `angle` degrees upward.
  void Init(Vec3 start, Vec3 target, float fallAcceleration, float angle, float damagePoint,
            const Ref<SceneObject>& sender);
  void Kill() override;
  void Explosion();
  /// Given to the slow debuff of each target that it hits.
  void InitDebuff(IBuff& buff) const;

  State CurrentState() const { return currentState; }
  Vec3 Velocity() const { return velocity; }

  float slowSpeedDuration = 3;
  float slowSpeedValue = -1.5f;

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  DamageArgs damage;
  Ref<SceneObject> hitFx;
  Ref<SceneObject> bombFx;
  Ref<SceneObject> debuff;
  float maxLifeTime = 5;
  LayerMask targetLayer;
  float damageRadius = 2;
  Curve animSpeedCurve = Curve::Constant(1);
  Ref<Animator> animator;
  std::vector<std::string> damageTag;
  Vec3 velocity{};
  Vec3 acceleration{};
  State currentState = State::Air;
  float timeElapsed = 0;
};

}  // namespace combat
