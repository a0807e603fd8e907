#pragma once

#include <string>
#include <vector>

#include "combat/damage/spawned.h"
#include "engine/scene/layers.h"

namespace combat {

/// A zone that puts a buff on whoever enters, and takes it back when the zone ends.
class BuffModifyBox : public Component {
 public:
  static void Describe(Type<BuffModifyBox>& type);

  float during = 0;

 private:
  void OnEnable() override { timer = 0; }
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void TakeBuffFrom(const Ref<Collider>& target) const;

  std::vector<std::string> targetTag;
  Ref<SceneObject> debuff;
  bool removeOnTriggerExit = false;
  /// Whether its object goes back to the pool at the end.
  bool isRoot = true;
  float timer = 0;
  std::vector<Ref<Collider>> targets;
};

/// A cone that keeps its buffs fresh on whoever is inside.
class DurationBuffCreat : public PooledProjectile {
 public:
  static void Describe(Type<DurationBuffCreat>& type);

  void Init(const Ref<SceneObject>& owner, float) override { sender = owner; }
  void InitInstance() override { timer = 0; }

 private:
  void OnFrame() override;

  std::vector<Ref<SceneObject>> debuffs;
  float during = 0;
  float damageRadius = 0;
  /// The whole opening.
  float angle = 360;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
  float timer = 0;
  Ref<SceneObject> sender;
};

}  // namespace combat
