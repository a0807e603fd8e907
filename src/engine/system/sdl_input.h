#pragma once

#include <vector>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

/// Passes a window's key, mouse and finger events on to Input.
class SdlInput {
 public:
  /// The mouse is reported in the window's points, which on a dense display are larger than its pixels.
  struct WindowSize {
    Vec2 points{};
    Vec2 pixels{};
  };

  void Post(const SDL_Event& event, const WindowSize& size);

 private:
  void PostFinger(const SDL_Event& event, const WindowSize& size);

  /// The system's ids of the fingers that are down. A finger's place here is its id in the game.
  std::vector<std::optional<int64_t>> fingers;
};

}  // namespace engine
