#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// A value that is set by dragging along a track. It grows to the right, or upward.
class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float GetValue() const { return value; }
  /// Clamped to the range.
  void SetValue(float newValue);
  float MinValue() const { return minValue; }
  void SetMinValue(float newMin);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float newMax);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(const PointerEvent& event) override;

  Event<float> ValueChanged;

 protected:
  void OnEnable() override;
  /// The share of the track that the handle covers.
  virtual float HandleShare() const { return 0; }
  void ShowValue();

 private:
  /// Where the pointer is along the track, as a normalized value that is not clamped.
  std::optional<float> PointerShare(const PointerEvent& event);

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Axis axis = Axis::Horizontal;
  /// Their anchors follow the value, so their parents are the track.
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  /// Keeps a handle that was taken off its middle from jumping.
  float grabOffset = 0;
};

/// A slider whose handle is as long as the share of something that is in view.
class Scrollbar final : public Slider {
 public:
  static void Describe(Type<Scrollbar>& type);

  float Size() const { return size; }
  void SetSize(float share);

 private:
  float HandleShare() const override { return size; }

  float size = 0.2f;
};

}  // namespace engine
