#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace player {

enum class SwipeDirection { Up, Down, Left, Right, None };

/// Turns the first finger's strokes into swipes and taps, in real time.
class TouchInput final : public Component {
 public:
  struct InputInfo {
    static void Describe(Type<InputInfo>& type);

    /// The shortest swipe, in inches.
    float minDistance = 0.1f;
    float doubleTapDuration = 0.3f;
  };

  static void Describe(Type<TouchInput>& type);

  bool AcceptInput() const { return acceptInput; }
  void SetAcceptInput(bool value) { acceptInput = value; }

  Event<SwipeDirection> OnSwipe;
  Event<> OnSingleTap;
  Event<> OnDoubleTap;
  /// A tap that follows no other closely.
  Event<> OnDelayedSingleTap;
  /// The finger's place, in every frame in which it touches.
  Event<Vec3> OnTap;

 private:
  struct Swipe {
    Vec2 start{};
    Vec2 end{};
  };

  void OnFrame() override;
  SwipeDirection Analyse(const Swipe& swipe) const;
  void HandleTap();

  InputInfo swipeInfo;
  // Preferences, in percent.
  float swipeDownwardsWeight = 0;
  float swipeHorizontalWeight = 0;
  float swipeUpwardsWeight = 0;

  std::optional<Swipe> currentSwipe;
  std::optional<double> lastTapTime;
  bool wasDoubleTapped = false;
  bool acceptInput = true;
};

}  // namespace player
