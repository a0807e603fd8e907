#pragma once

#include <string>
#include <vector>

#include "combat/damage/targets.h"
#include "engine/scene/layers.h"

namespace foundation {
class SensorController;
}

namespace player {

/// A trigger below the player that knows the living targets inside it, in the order in which they came.
template <class Target>
class TargetIndicator : public Component {
 public:
  static void Describe(Type<TargetIndicator>& type);

 protected:
  /// Degrees.
  float maxDetectAngle = 0;
  std::vector<Ref<Target>> targetList;

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;
  Ref<Target> TargetOf(const Collider& other) const;

  std::vector<std::string> targetTag;
};

/// Picks the enemy that a swing turns toward.
class CharacterTargetIndicator final : public TargetIndicator<combat::IEnemy> {
 public:
  /// The last one while it is valid, else the one most nearly straight ahead.
  Ref<combat::IEnemy> GetClosedValidTarget();
  /// Alive, in front, and facing the player.
  bool IsValidTarget(const Ref<combat::IEnemy>& target) const;

 private:
  bool IsAliveAhead(const Ref<combat::IEnemy>& target) const;

  Ref<combat::IEnemy> previousTarget;
};

/// Picks what the firearm aims at.
class FirearmTargetIndicator final : public TargetIndicator<combat::IFirearmTarget> {
 public:
  static void Describe(Type<FirearmTargetIndicator>& type);

  /// The nearest one in sight around that direction. Without a direction, all around.
  Ref<combat::IFirearmTarget> GetClosedValidTarget(Vec3 targetDirection) const;
  /// Does not look for walls.
  bool IsValidTarget(const Ref<combat::IFirearmTarget>& target, Vec3 currentDirection) const;

 private:
  LayerMask wallLayer;
};

/// Lists the enemies inside a sensor.
class CombatTargetController final : public Component {
 public:
  static void Describe(Type<CombatTargetController>& type);

  std::vector<Ref<combat::IEnemy>> validTargetList;

 private:
  void OnStart() override;

  Ref<SensorController> targetSensor;
};

}  // namespace player
