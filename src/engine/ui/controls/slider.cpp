/*
 * Maps a pointer on a track to a value and shows the value through the anchors of a fill and a
 * handle. The setters and drags all end in SetValue, which rounds, clamps, shows and then reports.
 * PointerShare is the inverse of ShowValue, so both must treat the handle's length alike.
 */
#include "engine/ui/controls/slider.h"

namespace engine {
namespace {

void Span(RectTransform& rect, Axis axis, float from, float to) {
  Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
  min[static_cast<int>(axis)] = from;
  max[static_cast<int>(axis)] = to;
  rect.SetAnchors(min, max);
}

}  // namespace

REGISTER_TYPE(Slider, Selectable);

void Slider::Describe(Type<Slider>& type) {
  type.Fields<&Slider::value, &Slider::minValue, &Slider::maxValue, &Slider::wholeNumbers, &Slider::axis, &Slider::fill,
              &Slider::handle>();
  type.Getters<&Slider::GetValue, &Slider::MinValue, &Slider::MaxValue>();
  type.Setters<&Slider::SetValue, &Slider::SetMinValue, &Slider::SetMaxValue>();
}

void Slider::SetValue(float newValue) {
  // NaN differs from itself, so once stored it would count as a change on each later call.
  if (std::isnan(newValue)) return;
  float previous = std::exchange(value, Clamp(wholeNumbers ? Round(newValue) : newValue, minValue, maxValue));
  // Shown even when the value is unchanged, because a moved limit shifts its place on the track.
  ShowValue();
  if (value != previous) ValueChanged.Raise(value);
}

void Slider::SetMinValue(float newMin) {
  minValue = newMin;
  SetValue(value);
}

void Slider::SetMaxValue(float newMax) {
  maxValue = newMax;
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  bool onHandle = handle && handle->ContainsScreenPoint(event.position, event.camera);
  // With the value at 0.5 and the pointer at 0.53 the offset is -0.03, so the first drag gives 0.5
  // again. A press beside the handle takes no offset and brings the value to the pointer.
  grabOffset = onHandle ? NormalizedValue() - PointerShare(event).value_or(0) : 0;
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  std::optional<float> share = PointerShare(event);
  if (share && IsUsable()) SetValue(Lerp(minValue, maxValue, *share + grabOffset));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::ShowValue() {
  // The handle's start travels over what its length leaves free: with a share of 0.2 and a value
  // of 0.5 it spans 0.4 to 0.6.
  float start = NormalizedValue() * (1 - HandleShare());
  if (fill) Span(*fill, axis, 0, NormalizedValue());
  if (handle) Span(*handle, axis, start, start + HandleShare());
}

std::optional<float> Slider::PointerShare(const PointerEvent& event) {
  Ref<RectTransform> moving = handle ? handle : fill;
  Ref<RectTransform> track = moving ? moving->Self().Parent()->GetComponent<RectTransform>() : &GetRectTransform();
  std::optional<Vec2> local = track->ScreenToLocal(event.position, event.camera);
  int along = static_cast<int>(axis);
  float length = track->Size()[along];
  // A handle as long as its track has nowhere to go, and the division below would be by zero.
  if (!local || length <= 0 || HandleShare() >= 1) return {};
  // Pointing at the middle of the track with a share of 0.2 gives (0.5 - 0.1) / 0.8 = 0.5.
  return ((*local - track->GetRect().Min())[along] / length - HandleShare() / 2) / (1 - HandleShare());
}

REGISTER_TYPE(Scrollbar, Slider);

void Scrollbar::Describe(Type<Scrollbar>& type) { type.Fields<&Scrollbar::size>(); }

void Scrollbar::SetSize(float share) {
  constexpr float kSmallestHandle = 0.08f;
  size = Clamp(share, kSmallestHandle, 1);
  ShowValue();
}

}  // namespace engine
