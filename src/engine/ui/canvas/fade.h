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
  /// A fade to the same target runs on undisturbed, unless this one is to take no time.
  void To(T target, float duration) {
    if (target == to && duration > 0) return;
    from = Current();
    to = target;
    start = Time::Real();
    seconds = duration;
  }

 private:
  T from, to;
  double start = 0;
  float seconds = 0;
};

}  // namespace engine
