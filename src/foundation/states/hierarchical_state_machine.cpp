/*
 * Switches between named states, either at once or at the next Update. ChangeState only notes a
 * request; Update, Init and ForceChangeState carry changes out through DoChangeState, which picks
 * SwitchState for a plain name and SwitchChild for "Outer::Inner". The pending name and its
 * overwrite flag belong together and are reset together.
 */
#include "foundation/states/hierarchical_state_machine.h"

#include "engine/core/text.h"

namespace foundation {

void HierarchicalStateMachine::Init(StateSet newStates, std::string_view defaultState) {
  // The set that is replaced lives until its current state has exited. A change that it had asked for is dropped
  // with it: applied at the next update, it would carry the new set past its start.
  std::swap(states, newStates);
  CleanPendingState();
  DoChangeState(defaultState);
}

void HierarchicalStateMachine::Update() {
  // A copy, because OnExit or OnEnter may call ChangeState or ForceChangeState, which overwrite or
  // clear the pending text while DoChangeState is still reading it.
  if (pendingStateChange) DoChangeState(std::string(*pendingStateChange));
  CleanPendingState();
  if (currentState) currentState->OnUpdate();
}

void HierarchicalStateMachine::ChangeState(std::string_view stateName, bool overwriteFlag) {
  // The flag is false only while a request is pending, so the name logged here exists.
  if (!currentOverwriteFlag) {
    if (enableDebug) Log::Warning(Owner(), "Reject state changing from {} to {}", *pendingStateChange, stateName);
    return;
  }
  if (enableDebug) {
    if (pendingStateChange)
      Log::Warning(Owner(), "ChangeState will replace state {} with {}", *pendingStateChange, stateName);
    Log::Info(Owner(), "Change state from {} to {}", CurrentStateName(), stateName);
  }
  pendingStateChange = stateName;
  currentOverwriteFlag = overwriteFlag;
}

void HierarchicalStateMachine::ForceChangeState(std::string_view stateName) {
  DoChangeState(stateName);
  CleanPendingState();
}

void HierarchicalStateMachine::CleanPendingState() {
  pendingStateChange.reset();
  currentOverwriteFlag = true;
}

void HierarchicalStateMachine::ReportInvalidName(std::string_view stateName) const {
  Log::Error(Owner(), "Invalid state name: {}", stateName);
}

void HierarchicalStateMachine::DoChangeState(std::string_view stateName) {
  previousState = currentState;
  // The split takes a single character, hence the newline: "Move::Run" becomes the two parts
  // "Move" and "Run". Three levels, or an empty name, are reported as invalid.
  const std::vector<std::string> path = Text::SplitSkippingEmpty(Text::Replace(stateName, "::", "\n"), '\n');
  if (path.size() == 1) {
    if (!SwitchState(path[0])) return;
  } else if (path.size() == 2) {
    if (!SwitchChild(path[0], path[1])) return;
  } else {
    ReportInvalidName(stateName);
  }
  StateChanged.Raise(PreviousStateName(), CurrentStateName());
}

bool HierarchicalStateMachine::SwitchState(std::string_view name) {
  if (currentState) currentState->OnExit();
  const Ref<IState> next = states.Find(name);
  if (!next) {
    ReportInvalidName(name);
    return false;
  }
  // Logged before the assignment, while CurrentStateName still tells the state being left.
  if (enableDebug) Log::Info(Owner(), "Change state from {} to {}", CurrentStateName(), name);
  // Set before OnEnter, so that a state asking the machine while it enters finds itself current.
  currentState = next;
  next->OnEnter();
  return true;
}

bool HierarchicalStateMachine::SwitchChild(std::string_view outerName, std::string_view innerName) {
  const Ref<IState> outer = states.Find(outerName);
  if (!outer) {
    ReportInvalidName(outerName);
    return false;
  }
  // From "Move::Walk" to "Move::Run" the outer state stays entered and only its child changes.
  if (outer != currentState) {
    if (currentState) currentState->OnExit();
    if (enableDebug) Log::Warning(Owner(), "Transfer to internal state{}", CurrentStateName());
    // Without its OnEnter, which would enter the default child first.
    currentState = outer;
  }
  outer->OnStateChange(innerName);
  return true;
}

}  // namespace foundation
