#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {

/// A value on its way to another, in real time. It is worked out when read, so it needs no frame callback.
template <class T>
class Fade {
 public:
  explicit Fade(T value) : from(value), to(value) {}

  T Current() const { return seconds > 0 ? Lerp(from, to, static_cast<float>(Time::Real() - start) / seconds) : to; }
  /// Whether a later moment reads another value.
  bool IsMoving() const { return seconds > 0 && Time::Real() - start < seconds; }
  /// A fade to the same target runs on undisturbed, unless this one is to take no time. Tells whether it did not.
  bool To(T target, float duration) {
    if (target == to && duration > 0) return false;
    from = Current();
    to = target;
    start = Time::Real();
    seconds = duration;
    return true;
  }

 private:
  T from, to;
  double start = 0;
  float seconds = 0;
};

}  // namespace engine
