/*
 * Looks up a control by name and reduces its two key lists to one number, for whichever set of
 * held keys the caller passes.
 */
#include "engine/input/input_map.h"

#include <algorithm>

namespace engine {

REGISTER_TYPE(InputMap, Asset);

void InputMap::Describe(Type<InputMap>& type) { type.Fields<&InputMap::controls>(); }

void InputMap::Control::Describe(Type<Control>& type) { type.Fields<&Control::negative, &Control::positive>(); }

int InputMap::ValueOf(std::string_view name, const KeySet& held) const {
  const Control* control = controls.Find(name);
  if (!control) return 0;
  const auto isHeld = [&](Key key) { return held[static_cast<size_t>(key)]; };
  // Opposite keys cancel out, 1 - 1 = 0, and two positive keys together still give 1.
  return int{std::ranges::any_of(control->positive, isHeld)} - int{std::ranges::any_of(control->negative, isHeld)};
}

}  // namespace engine
