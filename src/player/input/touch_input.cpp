/*
 * Follows the first touch from frame to frame and reports it as events. OnTap goes out first with
 * the raw position, then the stroke recorded since Began is given to Analyse, and one that ends
 * without being a swipe goes to HandleTap. currentSwipe carries the stroke between frames and is
 * dropped as soon as a swipe is raised, so a stroke yields at most one swipe and never a tap as
 * well.
 */
#include "player/input/touch_input.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/system/host.h"

namespace player {

REGISTER_TYPE(TouchInput, Component);

namespace {
constexpr float kAssumedDpi = 96;
}

void TouchInput::InputInfo::Describe(Type<InputInfo>& type) {
  type.Fields<&InputInfo::minDistance, &InputInfo::doubleTapDuration>();
}

void TouchInput::Describe(Type<TouchInput>& type) {
  using T = TouchInput;
  type.Fields<&T::swipeInfo, &T::swipeDownwardsWeight, &T::swipeHorizontalWeight, &T::swipeUpwardsWeight>();
  // A gesture lasts only until the frame's end, so it has to be there before its readers.
  type.Order(kInputOrder);
}

void TouchInput::OnFrame() {
  // A finger still down when input is accepted again raises no swipe or tap until the next Began,
  // because its stroke has been dropped.
  if (!acceptInput) {
    currentSwipe.reset();
    wasDoubleTapped = false;
    return;
  }
  if (Input::Touches().empty()) return;

  const Touch touch = Input::Touches().front();
  OnTap.Raise(Vec3(touch.position, 0));
  if (touch.phase == TouchPhase::Began) currentSwipe = Swipe{.start = touch.position};
  if (!currentSwipe || (touch.phase != TouchPhase::Moved && !touch.IsOver())) return;

  currentSwipe->end = touch.position;
  if (const SwipeDirection direction = Analyse(*currentSwipe); direction != SwipeDirection::None) {
    currentSwipe.reset();
    OnSwipe.Raise(direction);
  } else if (touch.phase == TouchPhase::Ended) {
    HandleTap();
  }
}

SwipeDirection TouchInput::Analyse(const Swipe& swipe) const {
  const float dpi = Engine::Current().GetHost().ScreenDpi();
  const Vec2 stroke = swipe.end - swipe.start;
  // Dividing by the dpi gives inches: at 96 dpi and a minDistance of 0.1, a stroke shorter than
  // 9.6 is no swipe.
  if (glm::length(stroke) / (dpi > 1 ? dpi : kAssumedDpi) < swipeInfo.minDistance) return SwipeDirection::None;

  const auto weigh = [](float travel, float percent) { return travel * (1 + 0.01f * percent); };
  // The order must match SwipeDirection, since the index of the best score is cast to it. With an
  // upwards weight of 50, a stroke of (12, 10) scores 15 for Up against 12 for Right.
  const float scoreByDirection[] = {weigh(stroke.y, swipeUpwardsWeight), weigh(-stroke.y, swipeDownwardsWeight),
                                    weigh(-stroke.x, swipeHorizontalWeight), weigh(stroke.x, swipeHorizontalWeight)};
  const float* best = std::ranges::max_element(scoreByDirection);
  return *best > 0 ? static_cast<SwipeDirection>(best - scoreByDirection) : SwipeDirection::None;
}

void TouchInput::HandleTap() {
  OnSingleTap.Raise();
  const bool followsClosely = lastTapTime && Time::Real() < *lastTapTime + swipeInfo.doubleTapDuration;
  lastTapTime = Time::Real();
  // Of four quick taps the second and fourth are double taps; the third only raises OnSingleTap,
  // because it follows a double.
  wasDoubleTapped = followsClosely && !wasDoubleTapped;
  if (wasDoubleTapped) OnDoubleTap.Raise();
  if (!followsClosely) OnDelayedSingleTap.Raise();
}

}  // namespace player
