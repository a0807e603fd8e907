#pragma once

#include <memory>
#include <vector>

#include "combat/damage/damage_args.h"
#include "dungeon/dungeon_item.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "foundation/time/timer.h"

namespace engine {
class Animator;
}

namespace combat {

/// The query that the floor traps share: whoever of the hero's side stands in a turned box takes a copy of the hit.
class FloorTrap : public Component, public dungeon::IDungeonItem {
 public:
  static void Describe(Type<FloorTrap>& type);

  void ExitRoom() override {}
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override { owner = element; }

 protected:
  /// Hurts what stands on it now, and plays the hit effect where a blow landed.
  void Attack(Triggers triggers) const;

  float damageInverval = 1;
  DamageArgs damage;
  LayerMask targetLayer;
  Vec3 damageBoxSize{0.5f, 0.5f, 0.5f};
  Ref<SceneObject> hitTemplate;
  Timer timer;
  std::weak_ptr<dungeon::Element> owner;
};

/// Spikes that spring out of the floor for a while, then sink back and rest.
class Spikeweed : public FloorTrap {
 public:
  enum class State { Sleep = 0, Attack = 1 };

  static void Describe(Type<Spikeweed>& type);

  void EnterRoom() override;
  State CurrentState() const { return currentState; }

 private:
  void OnFrame() override;
  void Open(bool flag);

  /// Named by the authored data; the open time is `idleTime`.
  float damageTime = 0;
  Ref<Animator> animator;
  float idleTime = 5;
  float sleepTime = 5;
  bool AttackStart = true;
  State currentState = State::Sleep;
  float currentStateTime = 0;
};

/// Ice that cracks under whoever stands on it too long, and then needs a while to freeze over again.
class FrozenGround : public FloorTrap {
 public:
  enum class State { Idle = 0, TargetOn = 1, Attack = 2 };

  static void Describe(Type<FrozenGround>& type);

  void EnterRoom() override;
  State CurrentState() const { return currentState; }

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float damageTime = 1;
  State currentState = State::Idle;
  float targetOnTime = 0;
};

}  // namespace combat
