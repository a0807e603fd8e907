/*
 * Translates SDL events into calls on Input. Post chooses by event type: keys go through KeyAt,
 * while the mouse and the fingers both become touches in pixels, with y growing upwards. The
 * finger table carries over from one event to the next, so a window's events must all pass through
 * the same SdlInput, in order.
 */
#include "engine/system/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/reflect/enum.h"

namespace engine {
namespace {

std::optional<Key> KeyAt(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::Control;
    default:
      break;
  }
  const std::string name = SDL_GetScancodeName(code);
  // SDL numbers the digit row 1 to 9 and then 0, so the range covers all ten. The name "7" becomes
  // "Digit7", as no enumerator can begin with a digit.
  const bool isDigit = code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0;
  return ParseEnum<Key>(isDigit ? "Digit" + name : name);
}

void PostKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyAt(event.keysym.scancode);
  if (!key) return;
  const bool down = event.state == SDL_PRESSED;
  // A held key goes down once, but its repeats still reach the text lines below, so holding
  // Backspace keeps deleting.
  if (!event.repeat) Input::PostKey(*key, down);
  if (down && key == Key::Backspace) Input::PostText("\b");
  if (down && key == Key::Return) Input::PostText("\n");
}

void PostMouse(TouchPhase phase, int x, int y, const SdlInput::WindowSize& size) {
  // Takes the middle of the point: in a window of 100x50 points and 200x100 pixels, the mouse at
  // (0, 0) lands on (1, 99).
  const Vec2 position = Vec2(x + 0.5f, size.points.y - (y + 0.5f)) * size.pixels / size.points;
  Input::PostMousePosition(position);
  Input::PostTouch(Input::kMouseFingerId, phase, position);
}

}  // namespace

void SdlInput::Post(const SDL_Event& event, const WindowSize& size) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(event.key);
    case SDL_TEXTINPUT:
      return Input::PostText(event.text.text);
    case SDL_MOUSEMOTION:
      return PostMouse(TouchPhase::Moved, event.motion.x, event.motion.y, size);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PostMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                       event.button.y, size);
    case SDL_MOUSEWHEEL:
      return Input::PostScroll(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return PostFinger(event, size);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::PostMousePosition(std::nullopt);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A later move or lift of a forgotten finger finds no place in the table and is dropped.
        Input::PostReleaseAll();
        fingers.clear();
      }
      return;
  }
}

void SdlInput::PostFinger(const SDL_Event& event, const WindowSize& size) {
  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
  auto place = std::ranges::find(fingers, std::optional<int64_t>(event.tfinger.fingerId));
  if (place == fingers.end()) {
    if (phase != TouchPhase::Began) return;
    // The first empty place is used again: with A at 0 and B at 1, lifting A and putting down C
    // gives C 0, while B stays 1.
    place = std::ranges::find(fingers, std::optional<int64_t>());
    if (place == fingers.end()) place = fingers.emplace(place);
    *place = event.tfinger.fingerId;
  }
  const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * size.pixels;
  Input::PostTouch(static_cast<int>(place - fingers.begin()), phase, position);
  // Emptied, not erased, since erasing would shift the ids of the fingers behind it.
  if (phase == TouchPhase::Ended) place->reset();
}

}  // namespace engine
