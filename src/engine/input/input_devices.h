#pragma once

#include <bitset>
#include <deque>
#include <variant>

#include "engine/input/input.h"

namespace engine {

using KeySet = std::bitset<kKeyCount>;

/// Turns the events that devices send at any time into a state that holds still for a frame.
class InputDevices {
 public:
  struct KeyChange {
    Key key = Key::A;
    bool down = false;
  };
  struct MouseMove {
    std::optional<Vec2> position;
  };
  struct Scroll {
    float notches = 0;
  };
  struct Typing {
    std::string text;
  };
  struct ReleaseAll {};
  using Message = std::variant<KeyChange, Touch, MouseMove, Scroll, Typing, ReleaseAll>;

  struct State {
    KeySet held;
    KeySet heldBefore;
    std::vector<Touch> touches;
    std::optional<Vec2> mousePosition;
    float scroll = 0;
    std::string text;
  };

  void Post(Message message) { queue.push_back(std::move(message)); }
  /// Takes messages in their order, up to the first that would hide a change made in this same frame.
  void BeginFrame();
  const State& Now() const { return state; }

 private:
  // Each answers false when the message has to wait for the next frame.
  bool Take(const KeyChange& change);
  bool Take(const Touch& report);
  bool Take(const MouseMove& move);
  bool Take(const Scroll& scroll);
  bool Take(const Typing& typing);
  bool Take(const ReleaseAll&);

  std::deque<Message> queue;
  State state;
};

}  // namespace engine
