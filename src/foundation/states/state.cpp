/*
 * Implements the set of named states, and the leaf and branch states that a machine runs. A branch
 * forwards updates to its current child, which is null until OnEnter or OnStateChange selects one
 * and again after OnExit. Names are resolved through StateSet, whose lookup gives null for an
 * unknown name.
 */
#include "foundation/states/state.h"

#include "foundation/states/hierarchical_state_machine.h"

namespace foundation {

std::string NameOfState(const Ref<IState>& state) { return state ? state->HierachicalName() : ""; }

// The names are filed first, then the owners are moved in. Moving the shared pointers leaves the
// states where they are, so the references stay good.
StateSet::StateSet(OwnedStates states) : StateSet(std::vector<Ref<IState>>(states.begin(), states.end())) {
  owned = std::move(states);
}

StateSet::StateSet(const std::vector<Ref<IState>>& states) {
  for (const Ref<IState>& state : states) {
    if (!nameDictionary.TryAdd(state->Name(), state))
      throw std::invalid_argument("Two states are named " + state->Name());
  }
}

LeafState::LeafState(HierarchicalStateMachine& hsm, std::string name) : hsm(hsm), name(std::move(name)) {}

void LeafState::OnStateChange(std::string_view newState) {
  throw std::logic_error(fmt::format("{} has no child states, so none named {}", Name(), newState));
}

const std::string& LeafState::Name() const {
  if (name.empty()) {
    const std::string className = ClassName();
    // "game::IdleState" gives "IdleState". Without a colon rfind returns npos, which plus one
    // wraps to 0 and keeps the whole name.
    name = className.substr(className.rfind(':') + 1);
  }
  return name;
}

void BranchState::Init(StateSet states, std::string defaultState) {
  children = std::move(states);
  this->defaultState = std::move(defaultState);
}

bool BranchState::SelectChild(std::string_view childName) {
  // An unknown name leaves the branch without a child, and its updates then do nothing.
  currentState = children.Find(childName);
  if (!currentState) hsm->ReportInvalidName(childName);
  return currentState != nullptr;
}

void BranchState::OnEnter() {
  if (!SelectChild(defaultState)) return;
  if (hsm->EnableDebug()) Log::Info(hsm->Owner(), "CompositeState::OnEnter {}", NameOfState(currentState));
  currentState->OnEnter();
}

void BranchState::OnExit() {
  if (currentState) currentState->OnExit();
  if (hsm->EnableDebug()) Log::Info(hsm->Owner(), "CompositeState::OnExit {}", NameOfState(currentState));
  // Cleared last, since the log line still names the child. The next OnEnter starts from the
  // default again.
  currentState = nullptr;
}

void BranchState::OnStateChange(std::string_view newState) {
  // Kept because SelectChild overwrites currentState and the log needs the old name. It is null
  // when the machine has just switched to this branch.
  const Ref<IState> left = currentState;
  if (left) left->OnExit();
  if (!SelectChild(newState)) return;
  if (hsm->EnableDebug()) Log::Info(hsm->Owner(), "Change sub state from {} to {}", NameOfState(left), newState);
  currentState->OnEnter();
}

void BranchState::OnUpdate() {
  if (currentState) currentState->OnUpdate();
}

void BranchState::OnFixedUpdate() {
  if (currentState) currentState->OnFixedUpdate();
}

std::string BranchState::HierachicalName() const {
  return currentState ? fmt::format("{0}::{1}", Name(), currentState->HierachicalName()) : Name();
}

}  // namespace foundation
