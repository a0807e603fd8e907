#pragma once

#include "engine/core/event.h"
#include "foundation/namespaces.h"

// A view model holds a cue by value and offers it through a getter that returns a reference.
namespace foundation {

/// Tells the bound animators and effects that a moment has come: a chest opens, a skill has gone up.
class AnimatorTrigger : public Object {
 public:
  void SetTrigger() const { SetEvent.Raise(); }
  void ResetTrigger() const { ResetEvent.Raise(); }

  template <class Owner>
  void AddListener(Owner* owner, void (Owner::*onSet)(), void (Owner::*onReset)()) {
    SetEvent.Add(owner, onSet);
    ResetEvent.Add(owner, onReset);
  }
  void RemoveListener(const Object* owner) {
    SetEvent.RemoveAll(owner);
    ResetEvent.RemoveAll(owner);
  }

  Event<> SetEvent;
  Event<> ResetEvent;
};

/// A cue that carries a yes or a no, for the binders that fly rewards and turn pages.
class BooleanEvent : public Object, public Event<bool> {
 public:
  void Invoke(bool value) const { Raise(value); }
};

using BoolEngineEvent = BooleanEvent;

}  // namespace foundation
