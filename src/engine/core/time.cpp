/*
 * Advance, run once at the start of a frame, is where the counters grow, and the functions below
 * read or scale that one shared Clock.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/engine.h"

namespace engine {

void Clock::Advance(double realSeconds) {
  // After a hitch the game slows down rather than leaps.
  constexpr double kLongestFrame = 0.1;
  ++frame;
  real += realSeconds;
  // A frame of 0.5 s counts as 0.1 here, while `real` still gains 0.5; at scale 2 `delta` is then
  // 0.2.
  unscaledDelta = static_cast<float>(std::min(realSeconds, kLongestFrame));
  delta = unscaledDelta * scale;
  game += delta;
  unscaled += unscaledDelta;
}

float Time::Delta() { return Clock::Instance().delta; }
float Time::UnscaledDelta() { return Clock::Instance().unscaledDelta; }
float Time::Game() { return static_cast<float>(Clock::Instance().game); }
double Time::Real() { return Clock::Instance().real; }
int Time::Frame() { return Clock::Instance().frame; }
float Time::Scale() { return Clock::Instance().scale; }
// Negative and NaN scales fail the comparison and become 0; 250 becomes 100.
void Time::SetScale(float scale) { Clock::Instance().scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
DateTime Time::Now() { return UtcNow().ToLocal(); }
DateTime Time::UtcNow() { return Engine::Current().GetHost().UtcNow(); }
DateTime Time::LaunchUtc() { return Clock::Instance().launchedUtc; }

}  // namespace engine
