#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundation/states/state.h"

namespace foundation {

/// Runs one of its owner's named states. A child of a composite state is addressed as "Outer::Inner".
/// Hold it by value: `HierarchicalStateMachine hsm{this};`.
class HierarchicalStateMachine : public Object {
 public:
  explicit HierarchicalStateMachine(Ref<Object> owner) : owner(std::move(owner)) {}
  HierarchicalStateMachine(const HierarchicalStateMachine&) = delete;

  /// Enters `defaultState` at once.
  void Init(StateSet states, std::string_view defaultState);
  /// Applies the pending change, then steps the current state. A change that OnExit or OnEnter asks for meanwhile is
  /// lost.
  void Update();

  /// Asks for a change at the next Update. With `overwriteFlag` false, no later request can replace this one.
  void ChangeState(std::string_view stateName, bool overwriteFlag = true);
  /// Changes at once, and drops any request.
  void ForceChangeState(std::string_view stateName);
  void CleanPendingState();

  /// Whether the current top-level state has one of these names.
  template <std::convertible_to<std::string_view>... Names>
  bool In(const Names&... names) const {
    return currentState && ((currentState->Name() == names) || ...);
  }
  bool In(const std::vector<std::string>& names) const {
    return std::ranges::any_of(names, [this](const std::string& name) { return In(name); });
  }

  Ref<IState> GetStateByName(std::string_view name) const { return states.Find(name); }
  bool CheckContainsState(std::string_view name) const { return GetStateByName(name) != nullptr; }
  const Ref<IState>& CurrentState() const { return currentState; }
  const Ref<IState>& PreviousState() const { return previousState; }
  /// Hierarchical, so "MoveState::HiddenState" inside a composite.
  std::string CurrentStateName() const { return NameOfState(currentState); }
  std::string PreviousStateName() const { return NameOfState(previousState); }

  /// Whether changes are logged.
  bool EnableDebug() const { return enableDebug; }
  void SetEnableDebug(bool value) { enableDebug = value; }
  /// The context of the log lines.
  const Object* Owner() const { return owner.Get(); }
  void ReportInvalidName(std::string_view stateName) const;

  /// The previous and the current state's names, both as they are after the change.
  Event<const std::string&, const std::string&> StateChanged;

 private:
  void DoChangeState(std::string_view stateName);
  bool SwitchState(std::string_view name);
  bool SwitchChild(std::string_view outerName, std::string_view innerName);

  Ref<Object> owner;
  StateSet states;
  Ref<IState> currentState;
  Ref<IState> previousState;
  std::optional<std::string> pendingStateChange;
  bool currentOverwriteFlag = true;
  bool enableDebug = false;
};

}  // namespace foundation
