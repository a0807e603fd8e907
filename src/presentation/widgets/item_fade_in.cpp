/*
 * DoFadeIn hides the group and starts a routine that waits, then raises the alpha frame by frame,
 * while ActiveItem shows the group at once.
 */
#include "presentation/widgets/item_fade_in.h"

#include "engine/ui/canvas/canvas_group.h"

namespace presentation {

REGISTER_TYPE(ItemFadeIn, Component);

void ItemFadeIn::Describe(Type<ItemFadeIn>& type) {
  type.Fields<&ItemFadeIn::canvasGroup, &ItemFadeIn::delayTime, &ItemFadeIn::fadeInTime>();
  type.Methods<&ItemFadeIn::DoFadeIn, &ItemFadeIn::ActiveItem>();
}

CanvasGroup& ItemFadeIn::Group() {
  if (!canvasGroup) canvasGroup = Self().GetOrAddComponent<CanvasGroup>();
  return *canvasGroup;
}

void ItemFadeIn::DoFadeIn() {
  if (!Self().IsActiveInHierarchy()) return;
  Group().SetAlpha(0);
  Group().SetInteractable(false);
  // A repeated call starts over, so two fades do not write the alpha in turn.
  StopAllRoutines();
  StartRoutine(FadeIn());
}

void ItemFadeIn::ActiveItem() {
  Group().SetAlpha(1);
  Group().SetInteractable(true);
}

Routine ItemFadeIn::FadeIn() {
  co_await RealSeconds(delayTime);
  Group().SetInteractable(true);
  for (float time = 0; time < fadeInTime;) {
    time += Time::UnscaledDelta();
    // After 0.05 of 0.2 seconds the alpha is 0.25. The last step may pass 1, which the line after
    // the loop corrects.
    Group().SetAlpha(time / fadeInTime);
    co_await NextFrame();
  }
  Group().SetAlpha(1);
}

}  // namespace presentation
