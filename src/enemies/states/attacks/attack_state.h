#pragma once

#include <string>

#include "enemies/ai/state_controller.h"

namespace enemies {

/// Where an attack stands against its window. Only the simple enemy's combos wait for the next blow.
enum class AttackState { Prepare, Attack, End, ComboWait };

/// What the attacks have in common: a name of their own, an animation, and a note of when they last ended.
class NamedAttackState : public StateController, public EntryAnimation {
 public:
  static void Describe(Type<NamedAttackState>& type);

  const std::string& Name() const override { return attackStateName.empty() ? Self().Name() : attackStateName; }
  void OnEnter() override;
  void OnExit() override { RecordAttackTime(); }

 protected:
  /// Moves `attackState` on as the state's time passes the window's two ends; true in the frame in which it does.
  bool PassWindow(Vec2 window);

  AttackState attackState = AttackState::Prepare;

 private:
  std::string attackStateName;
};

/// An attack that faces the target as it begins and plays its `effect` against the state's clock.
class TimelineAttackState : public NamedAttackState {
 public:
  static void Describe(Type<TimelineAttackState>& type);

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 protected:
  /// Null leaves each box of the timeline to work out its own damage.
  virtual combat::DamageCalculation TimelineDamage() { return nullptr; }
  /// Runs each frame between the transitions and the timeline.
  virtual void Act() {}

  combat::EventDrivenController effect;
};

}  // namespace enemies
