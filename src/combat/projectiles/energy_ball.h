#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "engine/scene/layers.h"

namespace combat {

/// The witch's energy ball: it flies straight, rebounds off walls a few times and hurts what it touches. With talents
/// it splits into children on its first hit and leaves a blast when its time runs out.
class BounceBallProjectile : public Component, public IProjectile, public IDynamicGroupElement {
 public:
  static void Describe(Type<BounceBallProjectile>& type);

  void Init(const Ref<SceneObject>& owner, float damagePoint) override;
  void Kill() override { Destroy(Self()); }
  void UpdateTalentAttribute();
  int BounceTimes() const { return bounceTimes; }

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Stay; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void Rebound();
  void FillShootAngles();
  void SplitChildBall();
  /// Its own end: back to the pool, with a blast when the talent gives one.
  void InternalKill();

  float moveSpeed = 10;
  float lifeTime = 0;
  Vec2 bounceCount{2, 5};
  bool ignoreTarget = false;
  std::vector<std::string> targetTag;
  LayerMask bounceLayer;
  Ref<SceneObject> hitFx;
  DamageArgs damage;
  Ref<SceneObject> splitTemplate;
  Ref<SceneObject> blastTemplate;
  float timeElapsed = 0;
  Vec3 reflectDirection{};
  Ref<Collider> reflectCollider;
  bool directionDirty = true;
  int bounceTimes = 0;
  std::vector<float> shootAngles;
  float shootPointDistance = 0.5f;
  int splitCount = 0;
  bool singleSplit = true;
  bool deadBoom = false;
  float ballLifeTime = 0;
  float prepareTime = 0.5f;
  bool splitFlag = false;
};

}  // namespace combat
