/*
 * Runs a nested set of sub-states inside one state. Init gathers built-in and template sub-states
 * into a branch, and the composite passes its own callbacks on to that branch. The attack state
 * uses this to begin with an optional enter state or a timed aiming phase, which then changes to
 * the first attack.
 */
#include "enemies/ai/composite_states.h"

#include "enemies/body/pluggable_enemy.h"
#include "enemies/info/enemy_info_item.h"
#include "engine/animation/animator.h"

namespace enemies {

REGISTER_TYPE(CompositeMonoState, StateController);
REGISTER_TYPE(CompositeAttackStateController, CompositeMonoState);

void CompositeMonoState::Init(OwnedStates builtIn, std::string defaultState,
                              const std::vector<Ref<StateController>>& components) {
  // The member keeps the built-in states owned, while the branch is given a list of Refs.
  builtInStates = std::move(builtIn);
  std::vector<Ref<IState>> states(builtInStates.begin(), builtInStates.end());
  for (const Ref<StateController>& component : components) {
    component->InitStateWithin(*this);
    states.push_back(component);
  }
  branch = std::make_shared<BranchState>(*hsm, Name());
  branch->Init(states, std::move(defaultState));
}

void CompositeMonoState::OnEnter() {
  StateController::OnEnter();
  branch->OnEnter();
}

void CompositeMonoState::OnUpdate() {
  StateController::OnUpdate();
  branch->OnUpdate();
}

std::string CompositeMonoState::HierachicalName() const {
  // Covers a call before Init has made the branch, or while no sub-state is current.
  if (!branch || !branch->CurrentState()) return Name();
  // A sub-state that the template brings already names this state before its own name.
  const std::string inner = branch->CurrentState()->HierachicalName();
  // In a state named "Guard", an inner "Walk" becomes "Guard::Walk", and an inner "Guard::Walk"
  // stays as it is.
  return inner.starts_with(Name() + "::") ? inner : GetFormatedStateName(inner);
}

std::string CompositeMonoState::GetFormatedStateName(std::string_view stateName) const {
  return fmt::format("{0}::{1}", Name(), stateName);
}

class CompositeAttackStateController::PreAttackState : public TimedPhase<CompositeAttackStateController> {
 public:
  using TimedPhase::TimedPhase;

 private:
  void Begin() override {
    owner->Owner().Animator().SetFloat("AttackSpeed", 1);
    owner->Owner().InfoItem().SetEnableAttackHint(true);
  }
  void OnUpdate() override {
    PluggableEnemy& enemy = owner->Owner();
    // Turns before the timer advances, so the frame on which time runs out still turns, using the
    // progress of the frame before.
    enemy.TurnToward(enemy.DirectionToTarget(), timer.NormalizedTime());
    TimedPhase::OnUpdate();
  }
  // Needs at least one entry in attackActionStates; OnCheckContent logs an error when there is
  // none.
  void TimeIsUp() override { hsm->ChangeState(owner->FirstAttack()->HierachicalName()); }
  void OnExit() override { owner->Owner().InfoItem().SetEnableAttackHint(false); }
};

void CompositeAttackStateController::Describe(Type<CompositeAttackStateController>& type) {
  using T = CompositeAttackStateController;
  type.Fields<&T::enterState, &T::attackActionStates, &T::decideAttackTime, &T::compositeStateName>();
}

void CompositeAttackStateController::InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) {
  CompositeMonoState::InitState(machine, enemy);
  std::vector<Ref<StateController>> components = attackActionStates;
  if (enterState) components.insert(components.begin(), enterState);
  // The enter state, when set, is the default in place of the aiming. Nothing in this class moves
  // on from it to PreAttackState, so that change has to come from elsewhere, such as its own
  // transitions.
  Init({std::make_shared<PreAttackState>(*this, machine, decideAttackTime)},
       enterState ? enterState->Name() : "PreAttackState", components);
}

void CompositeAttackStateController::OnCheckContent() {
  if (!FirstAttack()) Log::Error(this, "attackActionStates is empty");
}

}  // namespace enemies
