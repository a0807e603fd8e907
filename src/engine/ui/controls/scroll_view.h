#pragma once

#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/events/pointer.h"

namespace engine {

class Scrollbar;

/// Lets a large rectangle be dragged and flung behind a small one. Scrolling down raises the content's y from 0.
class ScrollView : public UiElement, public IDragHandler, public IScrollHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  static void Describe(Type<ScrollView>& type);

  const Ref<RectTransform>& Content() const { return content; }
  /// Its own rectangle when no other is set.
  RectTransform& Viewport() { return viewport ? *viewport : GetRectTransform(); }
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }
  bool IsDragging() const { return draggingPointer.has_value(); }

  /// (0, 0) shows the content's lower left corner, (1, 1) its upper right. Content that fits counts as at (0, 1).
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 value);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { ScrollTo(0, value); }
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { ScrollTo(1, value); }
  void StopMovement() { velocity = {}; }

  void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override;

  /// With the normalized position, late in a frame in which the content has moved or changed its size.
  Event<Vec2> ValueChanged;

 protected:
  void OnWake() override;
  void OnLateFrame() override;
  void OnDisable() override;

  Vec2 Velocity() const { return velocity; }
  /// Moves the content in a frame in which nobody holds it.
  virtual void Coast(float seconds);

 private:
  /// The anchored positions that leave no gap in the viewport.
  Rect Travel();
  Vec2 ScrollingAxes() const { return {horizontal, vertical}; }
  void ScrollTo(int axis, float normalized);
  void ReportChange();

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  /// Seconds that it takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of its speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Canvas units for each notch of the wheel.
  float scrollSensitivity = 60;
  /// Hidden while the content fits.
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  std::optional<int> draggingPointer;
  /// From the pointer to the content's position.
  Vec2 grabOffset{};
  Vec2 velocity{};
  Vec2 lastPosition{};
  std::optional<Rect> lastTravel;
  bool updatingScrollbars = false;
};

}  // namespace engine
