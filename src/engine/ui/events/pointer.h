#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class SceneObject;

/// One finger, or the mouse, from its press to its release. Positions are pixels from the screen's lower left corner.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
  /// Since the last frame.
  Vec2 delta{};
  Vec2 pressPosition{};
  /// That of the canvas that was pressed; null for an overlay.
  Ref<Camera> camera;
  /// What lies under the pointer now.
  Ref<SceneObject> hovered;
  bool dragging = false;
  /// Clear it in OnPotentialDrag to have the drag begin with the least movement.
  bool useDragThreshold = true;
};

// A press, a drag and a scroll each go to the nearest object, from the one that was hit upward, that has an enabled
// handler of that kind, and there to all such handlers.

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then; also when another object takes it away by dragging.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the pointer was released over what it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// At the press.
  virtual void OnPotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In each frame in which the pointer has moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  /// Up is positive.
  virtual void OnScroll(float notches) = 0;
};

/// Is told when a pressed pointer comes onto its object or anything below it, and when it leaves or is released.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

}  // namespace engine
