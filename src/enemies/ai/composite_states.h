#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/ai/state_controller.h"
#include "foundation/time/timer.h"

namespace enemies {

/// A state with sub-states, which are addressed as "Name::SubState". Its own transitions run before theirs.
class CompositeMonoState : public StateController {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { branch->OnExit(); }
  void OnFixedUpdate() override { branch->OnFixedUpdate(); }
  void OnStateChange(std::string_view newState) override { branch->OnStateChange(newState); }
  std::string HierachicalName() const override;

  const Ref<IState>& CurrentState() const { return branch->CurrentState(); }
  Ref<IState> GetStateByName(std::string_view name) const { return branch->GetStateByName(name); }
  std::string GetFormatedStateName(std::string_view stateName) const;
  void ChangeSubState(std::string_view stateName) { ChangeState(GetFormatedStateName(stateName)); }

 protected:
  /// From InitState, after the base's. `components` are sub-states that the template brings.
  void Init(OwnedStates builtIn, std::string defaultState, const std::vector<Ref<StateController>>& components = {});

 private:
  OwnedStates builtInStates;
  std::shared_ptr<BranchState> branch;
};

/// A built-in sub-state that lasts a set time. Once that is up it is told so every frame, until it is left.
template <class Composite>
class TimedPhase : public State<Composite> {
 public:
  TimedPhase(Composite& composite, HierarchicalStateMachine& hsm, float seconds)
      : State<Composite>(composite, hsm), timer(seconds) {}

  void OnEnter() override {
    timer.Reset();
    Begin();
  }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) TimeIsUp();
  }

 protected:
  virtual void Begin() {}
  virtual void TimeIsUp() = 0;

  Timer timer;
};

/// Turns toward the target under a warning sign, then runs its attack sub-states.
class CompositeAttackStateController : public CompositeMonoState {
 public:
  static void Describe(Type<CompositeAttackStateController>& type);

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override;
  const std::string& Name() const override { return compositeStateName.empty() ? Self().Name() : compositeStateName; }
  std::string HierachicalName() const override { return Name(); }
  Ref<StateController> FirstAttack() const { return attackActionStates.empty() ? nullptr : attackActionStates.front(); }

 private:
  class PreAttackState;

  void OnCheckContent() override;

  /// Comes before the aiming, when there is one.
  Ref<StateController> enterState;
  std::vector<Ref<StateController>> attackActionStates;
  float decideAttackTime = 0;
  std::string compositeStateName;
};

}  // namespace enemies
