#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/graphics/image.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Tells swipes to the left from swipes to the right. A swipe counts once, however many moves the finger makes
/// before it lifts, so that one swipe turns one page.
class SwipePanel : public Component, public IPressHandler, public IDragHandler {
 public:
  static void Describe(Type<SwipePanel>& type);

  void OnBeginDrag(const PointerEvent&) override { swiped = false; }
  void OnDrag(const PointerEvent& event) override;

  Callback<> LeftRoteAction, RightRoteAction, BeginDragAction, EndDragAction;

 private:
  void OnPointerDown(const PointerEvent&) override { BeginDragAction(); }
  void OnPointerUp(const PointerEvent&) override { EndDragAction(); }
  void OnCheckContent() override;

  /// How many degrees off level a swipe may be.
  float angleRange = 45;
  /// What a screen has a swipe do, beside the callbacks: a swipe to the left most often shows what lies right.
  std::vector<MethodCall> onSwipeLeft;
  std::vector<MethodCall> onSwipeRight;
  bool swiped = false;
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
