#pragma once

#include "engine/core/service.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/events/raycaster.h"

namespace engine {

struct Touch;

/// Turns touches into calls of the pointer handlers. No scene needs an object for it.
class EventSystem final : public Object, public Service<EventSystem> {
 public:
  EventSystem();

  bool Enabled() const { return enabled; }
  /// While it is off, what was pressed is let go without a click. Each new main scene switches it on.
  void SetEnabled(bool value) { enabled = value; }

  /// The frontmost thing at a screen point; its object is null when there is nothing.
  RaycastHit HitAt(Vec2 screenPoint) const;
  /// The object that a press at that point would go to.
  Ref<SceneObject> PressTargetAt(Vec2 screenPoint) const;

  /// Handles this frame's input.
  void Step();

 private:
  friend class Raycaster;

  struct Pointer {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    /// The hovered object and those above it.
    std::vector<Ref<SceneObject>> entered;
  };

  void Follow(const Touch& touch);
  void Press(Pointer& pointer);
  void Drag(Pointer& pointer);
  void Release(Pointer& pointer, bool mayClick);
  void Hover(Pointer& pointer, const Ref<SceneObject>& object);
  void ReleaseLostPointers();
  void Scroll() const;

  std::vector<Ref<Raycaster>> raycasters;
  std::vector<Pointer> pointers;
  bool enabled = true;
};

}  // namespace engine
