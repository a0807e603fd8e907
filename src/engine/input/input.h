#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is down. Positions are pixels from the lower left corner.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  /// Since the last frame.
  Vec2 deltaPosition{};
};

/// What the player does in this frame. A press and its release never share a frame, however quick they were.
namespace Input {

inline constexpr int kMouseFingerId = -1;

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
inline bool WasBackReleased() { return WasKeyReleased(Key::Escape); }

// Axes and buttons have their keys in content/assets/Input.json. A name that is not there is at rest.
/// -1, 0 or 1.
float RawAxis(std::string_view name);
bool IsButtonHeld(std::string_view name);
bool WasButtonPressed(std::string_view name);
bool WasButtonReleased(std::string_view name);

/// Oldest first. A touch is listed for the last time in the frame that ends it.
const std::vector<Touch>& Touches();
/// Where the mouse is, pressed or not; nothing while it is outside the window or there is none.
std::optional<Vec2> MousePosition();
/// Notches of the wheel; up is positive.
float ScrollDelta();
/// UTF-8, with '\b' for each backspace and '\n' for each return.
const std::string& TypedText();

// The host and tests feed these. They show from the next frame on.
void PostKey(Key key, bool down);
void PostTouch(int fingerId, TouchPhase phase, Vec2 position);
void PostMousePosition(std::optional<Vec2> position);
void PostScroll(float notches);
void PostText(std::string text);
/// Releases every key and cancels every touch, as when the window loses the focus.
void PostReleaseAll();

/// For the Engine: takes in what has been posted.
void BeginFrame();

}  // namespace Input

}  // namespace engine
