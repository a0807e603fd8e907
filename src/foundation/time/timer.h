#pragma once

#include <utility>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "foundation/namespaces.h"

namespace foundation {

/// Counts seconds up toward a duration. Its holder advances it.
class Timer {
 public:
  Timer() = default;
  explicit Timer(float duration, bool ignoreTimeScale = false) : duration(duration), ignoreTimeScale(ignoreTimeScale) {}

  float Elapsed() const { return elapsed; }
  float Duration() const { return duration; }
  void SetDuration(float value) { duration = value; }
  /// Negative once it has run past its end.
  float RemainTime() const { return duration - elapsed; }
  /// In 0..1. Without a duration it is 0 until any time has passed.
  float NormalizedTime() const { return elapsed == 0 ? 0 : Clamp01(elapsed / duration); }

  bool IsEnd() const { return elapsed >= duration; }
  bool Exceed(float time) const { return elapsed >= time; }
  bool NormalizedExceed(float value) const { return NormalizedTime() > value; }

  /// By the length of this frame.
  void Update() { Update(ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()); }
  void Update(float deltaTime) { elapsed += deltaTime; }
  void IncreaseTimer(float time) { Update(time); }
  void Reset() { elapsed = 0; }

 private:
  float elapsed = 0;
  float duration = 0;
  bool ignoreTimeScale = false;
};

/// How many times a period has passed in the time gathered so far, which it takes off, so that a long frame counts
/// every tick that fell in it and a short one carries its share over to the next: ticks come as often at any frame
/// rate. A tick falls once the gathered time exceeds the period; without a period, one falls whenever any time has
/// gathered.
inline int TakeTicks(float& gathered, float period) {
  if (period <= 0) return std::exchange(gathered, 0.0f) > 0 ? 1 : 0;
  int ticks = 0;
  for (; gathered > period; gathered -= period) ++ticks;
  return ticks;
}

}  // namespace foundation
