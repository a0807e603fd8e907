/*
 * Answers questions about input from a state that changes only in BeginFrame. The Post functions
 * queue messages in the one Devices service, BeginFrame applies them, and the queries read the
 * result, so answers agree for a whole frame. Presses and releases come from comparing the keys
 * held now with those held one frame earlier.
 */
#include "engine/input/input.h"

#include "engine/core/service.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_map.h"

namespace engine::Input {
namespace {

struct Devices : InputDevices, Service<Devices> {};

struct Controls : Service<Controls> {
  std::shared_ptr<const InputMap> map = Assets::Load<InputMap>("Input");
};

const InputDevices::State& Now() { return Devices::Instance().Now(); }
void Post(InputDevices::Message message) { Devices::Instance().Post(std::move(message)); }

bool WasKeyHeld(Key key) { return Now().heldBefore[static_cast<size_t>(key)]; }

int ValueOf(std::string_view name, const KeySet& held) {
  // Without a map each name gives 0, so axes rest and buttons read as not held.
  const auto& map = Controls::Instance().map;
  return map ? map->ValueOf(name, held) : 0;
}

// Works from last frame's keys, not from a stored button state. If one of a button's two keys is
// held and the second goes down, the value is 1 in both frames, so no new press is seen.
bool WasButtonHeld(std::string_view name) { return ValueOf(name, Now().heldBefore) > 0; }

}  // namespace

bool IsKeyHeld(Key key) { return Now().held[static_cast<size_t>(key)]; }
bool WasKeyPressed(Key key) { return IsKeyHeld(key) && !WasKeyHeld(key); }
bool WasKeyReleased(Key key) { return !IsKeyHeld(key) && WasKeyHeld(key); }

float RawAxis(std::string_view name) { return static_cast<float>(ValueOf(name, Now().held)); }
bool IsButtonHeld(std::string_view name) { return ValueOf(name, Now().held) > 0; }
bool WasButtonPressed(std::string_view name) { return IsButtonHeld(name) && !WasButtonHeld(name); }
bool WasButtonReleased(std::string_view name) { return !IsButtonHeld(name) && WasButtonHeld(name); }

// The list is changed in place by the next BeginFrame; copy what has to last longer.
const std::vector<Touch>& Touches() { return Now().touches; }
std::optional<Vec2> MousePosition() { return Now().mousePosition; }
float ScrollDelta() { return Now().scroll; }
const std::string& TypedText() { return Now().text; }

void PostKey(Key key, bool down) { Post(InputDevices::KeyChange{key, down}); }
void PostTouch(int fingerId, TouchPhase phase, Vec2 position) { Post(Touch{fingerId, phase, position}); }
void PostMousePosition(std::optional<Vec2> position) { Post(InputDevices::MouseMove{position}); }
void PostScroll(float notches) { Post(InputDevices::Scroll{notches}); }
void PostText(std::string text) { Post(InputDevices::Typing{std::move(text)}); }
void PostReleaseAll() { Post(InputDevices::ReleaseAll{}); }

void BeginFrame() { Devices::Instance().BeginFrame(); }

}  // namespace engine::Input
