/*
 * Turns a bound number into the fill of an image or a bar: handed straight to the image, or used
 * as a position between two points or as the size of a rectangle. Both bar binders bind to their
 * own FillAmount, so a new value goes through SetFillAmount, which stores it and moves or resizes
 * the bar at once.
 */
#include "presentation/binding/fill_binders.h"

#include "engine/render/renderers/particle_system.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "presentation/particles/particle_player.h"

namespace presentation {

REGISTER_TYPE(FillAmountBinder, PathBinder);
REGISTER_TYPE(MaskedFillAmountBinder, PathBinder);
REGISTER_TYPE(MaskFillBinder, Binder);

void FillAmountBinder::CreateBindings() { Bind(path, Require<Image>("Image"), "FillAmount"); }

void MaskedFillAmountBinder::Describe(Type<MaskedFillAmountBinder>& type) {
  using T = MaskedFillAmountBinder;
  type.Fields<&T::positionStart, &T::positionEnd, &T::target, &T::disableFxValue, &T::fx>();
  type.Getters<&T::FillAmount>();
  type.Setters<&T::SetFillAmount>();
}

void MaskedFillAmountBinder::CreateBindings() {
  Require(target != nullptr, "target is null");
  Bind(path, this, "FillAmount");
}

void MaskedFillAmountBinder::SetFillAmount(float value) {
  fillAmount = value;
  target->SetAnchoredPosition(Lerp(positionStart, positionEnd, value));

  const bool wantsEffect = value > disableFxValue;
  // Calls the player only when the effect object's active state differs from the wanted one, not
  // for each new value.
  if (!fx || fx->Self().Active() == wantsEffect) return;
  wantsEffect ? ParticlePlayer::PlayFx(fx) : ParticlePlayer::StopFx(fx);
}

void MaskFillBinder::Describe(Type<MaskFillBinder>& type) {
  using T = MaskFillBinder;
  type.Fields<&T::revert, &T::isHorizontal, &T::fillAmountSourcePath, &T::inheritTransform>();
  type.MainField<&T::fillAmountSourcePath>();
  type.Getters<&T::FillAmount>();
  type.Setters<&T::SetFillAmount>();
}

void MaskFillBinder::CreateBindings() {
  rect = Require<RectTransform>("RectTransform");
  Bind(fillAmountSourcePath, this, "FillAmount");
}

void MaskFillBinder::Prepare() {
  // Without inheritTransform this is the very rectangle that Resize changes, so the full size has
  // to be read before the first Resize.
  const Vec2 full = (inheritTransform ? inheritTransform : rect)->Size();
  width = full.x;
  height = full.y;
  Resize(0);
}

void MaskFillBinder::SetFillAmount(float value) {
  fillAmount = value;
  Resize(1);
}

void MaskFillBinder::Resize(float emptyLength) {
  // With a width of 200 and a value of 0.25, Resize(1) gives 1 + 199 * 0.25 = 50.75, or 150.25
  // with revert.
  const float share = revert ? 1 - fillAmount : fillAmount;
  rect->SetSize(isHorizontal ? Vec2(Lerp(emptyLength, width, share), height)
                             : Vec2(width, Lerp(emptyLength, height, share)));
}

}  // namespace presentation
