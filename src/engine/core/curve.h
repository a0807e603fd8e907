#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Json;

/// A value over time, through keys joined by cubic arcs. It holds its end values, and is 0 without keys.
///
/// In content it is a number, the name of a shape over 0..1 ("linear", "easeIn", "easeOut", "easeInOut",
/// "overshoot", "fadeOut", "arc"), or a list of keys. A key is [time, value] (straight lines to its neighbours),
/// [time, value, slope] or [time, value, inSlope, outSlope].
class Curve {
 public:
  struct Key {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  static Curve Constant(float value);
  static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
  static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

  float Evaluate(float time) const;
  /// Sorted by time.
  const std::vector<Key>& Keys() const { return keys; }
  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  void ReadJson(const Json& json);
  Json WriteJson() const;
  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> keys;
};

/// A colour over time, blended between keys. It holds its end colours, and is white without keys.
///
/// In content it is one colour, a list of colours spread evenly over 0..1, or a list of [time, colour].
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
    bool operator==(const Key&) const = default;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);
  static Gradient Between(Color from, Color to);

  Color Evaluate(float time) const;
  /// Sorted by time.
  const std::vector<Key>& Keys() const { return keys; }
  bool IsEmpty() const { return keys.empty(); }

  void ReadJson(const Json& json);
  Json WriteJson() const;
  bool operator==(const Gradient&) const = default;

 private:
  std::vector<Key> keys;
};

}  // namespace engine
