/*
 * Reads opacity and scale from one timed fade through a cubic curve: halfway, 0.875 is reached.
 */
#include "engine/ui/canvas/ease_in.h"

namespace engine {

REGISTER_TYPE(EaseIn, UiElement);

void EaseIn::Describe(Type<EaseIn>& type) { type.Fields<&EaseIn::seconds, &EaseIn::startScale>(); }

void EaseIn::Affect(CanvasState& state) {
  float remaining = 1 - progress.Current();
  float eased = 1 - remaining * remaining * remaining;
  state.tint.a *= eased;
  if (remaining > 0) ScaleLook(state, Lerp(startScale, 1, eased));
}

void EaseIn::OnEnable() {
  // Without this jump to 0, a fade already aimed at 1 would ignore the next call.
  progress.To(0, 0);
  progress.To(1, seconds);
}

}  // namespace engine
