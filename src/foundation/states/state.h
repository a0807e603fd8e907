#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "foundation/namespaces.h"

namespace foundation {

class HierarchicalStateMachine;

/// What a state machine runs. Whatever implements it is also an Object.
class IState {
 public:
  virtual ~IState() = default;

  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  /// Switches to the child of that name.
  virtual void OnStateChange(std::string_view newState) = 0;
  virtual void OnUpdate() = 0;
  virtual void OnFixedUpdate() = 0;
  virtual const std::string& Name() const = 0;
  /// "Outer::Inner" for a state that has a current child.
  virtual std::string HierachicalName() const = 0;
};

using OwnedStates = std::vector<std::shared_ptr<IState>>;

/// States by their names, which must differ.
class StateSet {
 public:
  StateSet() = default;
  StateSet(OwnedStates states);
  StateSet(std::initializer_list<std::shared_ptr<IState>> states) : StateSet(OwnedStates(states)) {}
  /// For states that something else owns, such as components.
  StateSet(const std::vector<Ref<IState>>& states);

  Ref<IState> Find(std::string_view name) const { return nameDictionary.GetOr(name); }

 private:
  OwnedStates owned;
  OrderedMap<std::string, Ref<IState>> nameDictionary;
};

/// What a State is, apart from its owner's class.
class LeafState : public Object, public IState {
 public:
  LeafState(HierarchicalStateMachine& hsm, std::string name);

  void OnEnter() override {}
  void OnExit() override {}
  void OnStateChange(std::string_view newState) override;
  void OnUpdate() override {}
  void OnFixedUpdate() override {}
  const std::string& Name() const override;
  std::string HierachicalName() const override { return Name(); }
  std::string ToString() const override { return HierachicalName(); }

 protected:
  const Ref<HierarchicalStateMachine> hsm;

 private:
  /// Found on first use when none was given, since a constructor cannot see the derived class.
  mutable std::string name;
};

/// What a CompositeState is, apart from its owner's class.
class BranchState : public LeafState {
 public:
  using LeafState::LeafState;

  /// Enters nothing yet.
  void Init(StateSet states, std::string defaultState);
  Ref<IState> GetStateByName(std::string_view childName) const { return children.Find(childName); }
  /// Null while this state is not entered.
  const Ref<IState>& CurrentState() const { return currentState; }

  void OnEnter() override;
  void OnExit() override;
  void OnStateChange(std::string_view newState) override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  std::string HierachicalName() const override;

 private:
  bool SelectChild(std::string_view childName);

  StateSet children;
  std::string defaultState;
  Ref<IState> currentState;
};

/// A state of a T, named after its own class unless it is given a name. Derive, and say `using State::State;`.
template <class T>
class State : public LeafState {
 public:
  State(T& owner, HierarchicalStateMachine& hsm, std::string name = {})
      : LeafState(hsm, std::move(name)), owner(owner) {}

 protected:
  const Ref<T> owner;
};

/// A state of a T that holds child states and passes the machine's calls on to the current one.
template <class T>
class CompositeState : public BranchState {
 public:
  CompositeState(T& owner, HierarchicalStateMachine& hsm, std::string name = {})
      : BranchState(hsm, std::move(name)), owner(owner) {}

 protected:
  const Ref<T> owner;
};

/// One state of each class: `hsm.Init(MakeStates<IdleState, MoveState>(*this, hsm), "IdleState")`.
template <class... States, class T>
OwnedStates MakeStates(T& owner, HierarchicalStateMachine& hsm) {
  return {std::make_shared<States>(owner, hsm)...};
}

/// The hierarchical name, which is empty for null.
std::string NameOfState(const Ref<IState>& state);

}  // namespace foundation
