/*
 * Moves a content rectangle behind a viewport by drag, wheel, scrollbar or code. Travel gives the
 * range of anchored positions to keep to, and the other methods clamp, stretch or normalize
 * against it. In each late frame a drag has its speed measured, or else Coast carries the content
 * on; ReportChange then passes a new position to the scrollbars and to listeners. The scrollbars
 * call back into ScrollTo, which updatingScrollbars holds off while they are being set.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

/// In canvas units a second.
constexpr float kRestingSpeed = 1;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedFollowing = 20;
/// How much of a pull beyond the end the content follows at first.
constexpr float kStretchiness = 0.55f;

Vec2 Inside(Vec2 position, const Rect& travel) { return glm::clamp(position, travel.Min(), travel.Max()); }

Vec2 RubberBand(Vec2 excess, Vec2 viewSize) {
  // Follows a small pull at kStretchiness and a longer one ever less, never reaching the size of
  // the view: in a view of 500, a pull of 100 gives 55 / 1.11, about 49.5.
  return excess * kStretchiness / (1.0f + glm::abs(excess) * kStretchiness / glm::max(viewSize, 1.0f));
}

}  // namespace

REGISTER_TYPE(ScrollView, UiElement);

void ScrollView::Describe(Type<ScrollView>& type) {
  using S = ScrollView;
  type.Fields<&S::content, &S::viewport, &S::horizontal, &S::vertical, &S::movement, &S::elasticity, &S::inertia,
              &S::decelerationRate, &S::scrollSensitivity, &S::horizontalScrollbar, &S::verticalScrollbar>();
  type.Getters<&S::NormalizedPosition, &S::HorizontalNormalizedPosition, &S::VerticalNormalizedPosition>();
  type.Setters<&S::SetNormalizedPosition, &S::SetHorizontalNormalizedPosition, &S::SetVerticalNormalizedPosition>();
}

// The result holds anchored positions, not an area on screen, and `content` must be set. For a
// view from 0 to 300, content 1000 wide and a pivot of 0 whose low edge is at 0 when unscrolled, x
// runs from -700 to 0.
Rect ScrollView::Travel() {
  Rect view = Viewport().BoundsIn(content->Self().Parent());
  Vec2 scale = content->Self().LocalScale(), size = content->Size() * scale;
  // Where the content's lower left corner would be at an anchored position of zero, in its
  // parent's space.
  Vec2 lowAtZero = Vec2(content->Self().LocalPosition()) - content->AnchoredPosition() - size * content->Pivot();
  // Content that is smaller than the view rests where its pivot says.
  Vec2 range = glm::max(size - view.Size(), 0.0f), spare = glm::max(view.Size() - size, 0.0f);
  // Here the low edges of content and view meet. Content of 200 in a view of 300 has 100 to spare:
  // a pivot of 1 puts it at the high end, and the range is zero.
  Vec2 highest = view.Min() + spare * content->Pivot() - lowAtZero;
  return {highest.x - range.x, highest.y - range.y, range.x, range.y};
}

Vec2 ScrollView::NormalizedPosition() {
  // An axis with less than one unit of travel keeps these values, left and top.
  Vec2 normalized{0, 1};
  if (!content) return normalized;
  Rect travel = Travel();
  for (int axis : {0, 1}) {
    if (travel.Size()[axis] < 1) continue;
    // The highest position is 0, as it shows the low end of the content. In a travel from -700 to
    // 0, a position of -175 gives 0.25.
    normalized[axis] = (travel.Max() - content->AnchoredPosition())[axis] / travel.Size()[axis];
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
  ScrollTo(0, value.x);
  ScrollTo(1, value.y);
}

void ScrollView::ScrollTo(int axis, float normalized) {
  if (!content) return;
  // Travel reads the content's size, so waiting layout has to be done before it.
  Layout::Flush();
  Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  float wanted = (travel.Max() - travel.Size() * normalized)[axis];
  // A binding writes back what it was just told, which must not stop a fling.
  if (std::abs(wanted - position[axis]) < 0.01f) return;
  position[axis] = wanted;
  velocity[axis] = 0;
  content->SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  std::optional<Vec2> local = Viewport().ScreenToLocal(event.position, event.camera);
  if (!content || !local) return;
  draggingPointer = event.pointerId;
  // Keeps the content from jumping to the finger: content at -50 grabbed at 20 gives -70, so a
  // finger at 50 puts it at -20.
  grabOffset = content->AnchoredPosition() - *local;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  std::optional<Vec2> local = Viewport().ScreenToLocal(event.position, event.camera);
  // A pointer that begins a drag later takes over, and the earlier one is ignored from then on.
  if (draggingPointer != event.pointerId || !local) return;
  Vec2 wanted = *local + grabOffset;
  // The clamped position is the base; Elastic adds a softened part of what was cut off.
  Vec2 position = movement == Movement::Unrestricted ? wanted : Inside(wanted, Travel());
  if (movement == Movement::Elastic) position += RubberBand(wanted - position, Viewport().Size());
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, ScrollingAxes()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer == event.pointerId) draggingPointer.reset();
}

void ScrollView::OnScroll(float notches) {
  if (!content) return;
  // The vertical axis takes the wheel when both scroll. The step is clamped to the travel whatever
  // the movement mode.
  Vec2 step = vertical ? Vec2(0, -notches) : Vec2(horizontal ? notches : 0, 0);
  Vec2 position = content->AnchoredPosition();
  StopMovement();
  content->SetAnchoredPosition(
      glm::mix(position, Inside(position + step * scrollSensitivity, Travel()), ScrollingAxes()));
}

void ScrollView::OnWake() {
  UiElement::OnWake();
  for (int axis : {0, 1}) {
    Ref<Scrollbar> bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
    if (!bar) continue;
    bar->ValueChanged.Add(this, [this, axis](float value) {
      if (!updatingScrollbars) ScrollTo(axis, value);
    });
  }
}

void ScrollView::OnLateFrame() {
  float seconds = Time::UnscaledDelta();
  // A frame of no length would divide by zero in the speed below.
  if (!content || seconds <= 0) return;
  if (IsDragging()) {
    // Smooths out uneven frames: 10 units in a sixtieth of a second are 600 a second, and a third
    // of that is taken in, so a speed of 0 becomes 200.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kSpeedFollowing);
  } else {
    Coast(seconds);
  }
  // Comes after the speed is measured, as it overwrites lastPosition.
  ReportChange();
}

void ScrollView::OnDisable() {
  // Otherwise the view would still count as dragged when it is enabled again.
  draggingPointer.reset();
  StopMovement();
}

void ScrollView::Coast(float seconds) {
  Vec2 position = content->AnchoredPosition();
  Rect travel = Travel();
  for (int axis : {0, 1}) {
    if (!ScrollingAxes()[axis]) continue;
    float& speed = velocity[axis];
    float excess = (position - Inside(position, travel))[axis];
    // Beyond an end the spring takes over from inertia, and carries on from the speed that the
    // fling had.
    if (movement == Movement::Elastic && std::abs(excess) > 0.01f) {
      position[axis] = SmoothDamp(position[axis], position[axis] - excess, speed, elasticity, seconds);
      continue;
    }
    // decelerationRate is the share of speed left after one second, whatever the frame rate: at
    // 0.1, a speed of 1000 falls to about 316 in half a second.
    speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
    position[axis] += speed * seconds;
    if (movement == Movement::Clamped) position[axis] = Inside(position, travel)[axis];
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::ReportChange() {
  Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  // The bounds come through world space, so they tremble a little when something above moves.
  auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; };
  // lastTravel is empty at first, so the first call always reports.
  if (lastTravel && same(position, lastPosition) && same(travel.Size(), lastTravel->Size())) return;
  lastPosition = position;
  lastTravel = travel;

  Vec2 normalized = NormalizedPosition(), view = Viewport().Size();
  updatingScrollbars = true;
  for (int axis : {0, 1}) {
    Ref<Scrollbar> bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
    if (!bar) continue;
    // With less than one unit to travel there is nothing to scroll, and the bar is hidden.
    bar->Self().SetActive(travel.Size()[axis] >= 1);
    // The share of the content that is in view: 300 of view and 700 of travel give 0.3.
    bar->SetSize(view[axis] / std::max(view[axis] + travel.Size()[axis], 1.0f));
    bar->SetValue(normalized[axis]);
  }
  updatingScrollbars = false;
  ValueChanged.Raise(normalized);
}

}  // namespace engine
