#pragma once

#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/events/pointer.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Brings its object to the front when it is pressed.
class FocusPanel : public UiElement, public IPressHandler {
  void OnPointerDown(const PointerEvent&) override;
};

/// A grip on the panel that is its parent. Taking hold of it brings the panel to the front.
class PanelHandle : public UiElement, public IPressHandler, public IDragHandler {
 protected:
  void OnPointerDown(const PointerEvent& event) override;
  RectTransform& Panel() const { return *Self().Parent()->GetComponent<RectTransform>(); }

  /// In the panel's space.
  Vec2 grabbedAt{};
  Vec2 sizeWhenGrabbed{};
};

/// Moves its panel, as far as the canvas reaches.
class DragPanel : public PanelHandle {
  void OnDrag(const PointerEvent& event) override;
};

/// Sizes its panel by its lower right corner.
class ResizePanel : public PanelHandle {
 public:
  static void Describe(Type<ResizePanel>& type);

 private:
  void OnDrag(const PointerEvent& event) override;

  Vec2 minSize{};
  Vec2 maxSize{};
};

}  // namespace presentation
