#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/timeline/event_driven_controller.h"
#include "enemies/ai/ai_assets.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace enemies {

class PluggableEnemy;

/// The animator layer of attacks and other deliberate actions.
inline constexpr int kActionLayer = 2;

/// One state of an enemy's behaviour, named after its object. It stays disabled: only the state machine drives it.
class StateController : public Component, public IState {
 public:
  static void Describe(Type<StateController>& type);

  /// Once, when the enemy wakes.
  virtual void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy);
  /// Binds it as a sub-state.
  void InitStateWithin(const StateController& composite);

  void OnEnter() override { stateTimeElapsed = 0; }
  void OnUpdate() override;
  void OnExit() override {}
  void OnFixedUpdate() override {}
  void OnStateChange(std::string_view) override {}
  const std::string& Name() const override { return Self().Name(); }
  std::string HierachicalName() const override { return hierachicalName; }

  PluggableEnemy& Owner() const { return *owner; }
  bool IgnoreHurt() const { return ignoreHurt; }
  float StateTimeElapsed() const { return stateTimeElapsed; }
  const Transitions& TimeOverTransitions() const { return timeOverTransitions; }

  void ChangeState(std::string_view name) { hsm->ChangeState(name); }
  bool InState(const std::vector<std::string>& names) const { return hsm->In(names); }
  virtual void CheckTimeOverTransitions(StateController& controller);
  /// Adds this frame's time once more, so a state that asks every frame runs at twice the pace.
  bool CheckIfCountDownElapsed(float seconds);
  float GetNormalizedTime(float seconds) const;

 protected:
  /// What most attacks hand their boxes: the enemy's attack points, and no critical hit.
  void CalculateDamage(combat::DamageArgs& args) const;
  combat::DamageCalculation PlainDamage() { return {this, &StateController::CalculateDamage}; }
  /// The box's own points, with the enemy's chance of a critical hit.
  combat::DamageCalculation CriticalDamage() const;
  /// For the cool-down that AttackCDDecision keeps.
  void RecordAttackTime() const;

  bool ignoreHurt = false;
  float duration = 0;
  std::string defaultNextState;
  Transitions timeOverTransitions;
  Transitions transitions;
  Actions actions;
  /// Never asked: only its presence lets the state's time run out.
  std::shared_ptr<AIDecision> timeDecision;
  float stateTimeElapsed = 0;
  Ref<HierarchicalStateMachine> hsm;
  Ref<PluggableEnemy> owner;

 private:
  std::string parentStateName;
  std::string hierachicalName;
};

/// A state that plays its `effect` against its own clock.
class TimelineState : public StateController {
 public:
  static void Describe(Type<TimelineState>& type);

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { effect.ExitAction(); }

 protected:
  virtual combat::DamageCalculation TimelineDamage() { return CriticalDamage(); }
  /// Runs each frame between the transitions and the timeline.
  virtual void Act() {}

  combat::EventDrivenController effect;
};

/// The animator state with which a state begins.
struct EntryAnimation {
  static void Describe(Type<EntryAnimation>& type);
  /// Nothing without a name.
  void PlayEntryAnimation(const PluggableEnemy& enemy) const;

  std::string animationName;
  int animationLayer = 0;
  float animationOffset = 0;
};

/// A state that owns routines or loose objects, which a death has to call off.
class IRoutineStateController {
 public:
  virtual ~IRoutineStateController() = default;
  virtual void CancelRoutine() = 0;
};

}  // namespace enemies

/// Gives a state class the one name by which other code asks for it.
#define FIXED_STATE_NAME(text)               \
  const std::string& Name() const override { \
    static const std::string name = text;    \
    return name;                             \
  }                                          \
  static_assert(true)
