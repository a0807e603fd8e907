/*
 * Feeds queued messages one by one into the frame's state until a Take refuses, and leaves the
 * rest, in order, for later frames.
 */
#include "engine/input/input_devices.h"

#include <algorithm>

namespace engine {

void InputDevices::BeginFrame() {
  state.heldBefore = state.held;
  state.scroll = 0;
  state.text.clear();
  // Goes before the messages are taken, so that a finger whose touch is over can begin a new one.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  // Leaving out deltaPosition sets it back to zero.
  for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};

  const auto take = [this](const auto& message) { return Take(message); };
  while (!queue.empty() && std::visit(take, queue.front())) queue.pop_front();
}

bool InputDevices::Take(const KeyChange& change) {
  const auto key = static_cast<size_t>(change.key);
  if (state.held[key] == change.down) return true;
  // The key has already changed in this frame. Of a quick down and up, the down is taken and the
  // up waits until the next BeginFrame has made both sets equal.
  if (state.held[key] != state.heldBefore[key]) return false;
  state.held[key] = change.down;
  return true;
}

bool InputDevices::Take(const Touch& report) {
  const auto touch = std::ranges::find(state.touches, report.fingerId, &Touch::fingerId);
  if (touch == state.touches.end()) {
    // Reports of an unknown finger are dropped unless they begin a touch, such as moves that
    // follow a cancel.
    if (report.phase == TouchPhase::Began) state.touches.push_back(report);
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (!report.IsOver() && report.position == touch->position) return true;
  touch->phase = report.IsOver() ? report.phase : TouchPhase::Moved;
  touch->deltaPosition += report.position - touch->position;
  touch->position = report.position;
  return true;
}

bool InputDevices::Take(const MouseMove& move) {
  state.mousePosition = move.position;
  return true;
}

bool InputDevices::Take(const Scroll& scroll) {
  state.scroll += scroll.notches;
  return true;
}

bool InputDevices::Take(const Typing& typing) {
  state.text += typing.text;
  return true;
}

bool InputDevices::Take(const ReleaseAll&) {
  const bool justPressed =
      (state.held & ~state.heldBefore).any() || std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0;
  // Releasing now would hide a press or touch that nobody has seen yet.
  if (justPressed) return false;
  state.held.reset();
  for (Touch& touch : state.touches) {
    if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
  }
  return true;
}

}  // namespace engine
