#pragma once

#include "engine/ui/events/pointer.h"
#include "engine/ui/graphics/image.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Tells swipes to the left from swipes to the right.
class SwipePanel : public Component, public IPressHandler, public IDragHandler {
 public:
  static void Describe(Type<SwipePanel>& type);

  void OnDrag(const PointerEvent& event) override;

  Callback<> LeftRoteAction, RightRoteAction, BeginDragAction, EndDragAction;

 private:
  void OnPointerDown(const PointerEvent&) override { BeginDragAction(); }
  void OnPointerUp(const PointerEvent&) override { EndDragAction(); }

  /// How many degrees off level a swipe may be.
  float angleRange = 45;
};

/// An image that turns a model when a finger is drawn across it, a degree for each pixel.
class DragImageArea : public Image, public IDragHandler {
 public:
  static void Describe(Type<DragImageArea>& type);

  Ref<SceneObject> dragTarget;

 private:
  void OnDrag(const PointerEvent& event) override;
};

/// An item of a row that can be dragged to another place in it, while a gap shows where it would land.
class DraggableItem : public UiElement, public IDragHandler {
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

  Ref<SceneObject> parentToReturnTo;
  Ref<SceneObject> placeHolder;
};

}  // namespace presentation
