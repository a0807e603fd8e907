/*
 * Drives particle effects from a view model. One binder listens to a trigger whose two signals
 * reach Play and Stop, and can show the effect's object for a limited time after each. The other
 * hides or shows its effect by testing a bound number against a list of conditions.
 */
#include "presentation/binding/particle_binders.h"

#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/binding/model/cues.h"
#include "presentation/particles/particle_player.h"

namespace presentation {

REGISTER_TYPE(ParticlePlayBinder, Binder);
REGISTER_TYPE(ParticleFillViewBinder, Binder);

void ParticlePlayBinder::Describe(Type<ParticlePlayBinder>& type) {
  using T = ParticlePlayBinder;
  type.Fields<&T::sourcePath, &T::fx, &T::isUseDelayTime, &T::delayTime, &T::animator, &T::stateName,
              &T::isScaledTime>();
  type.Setters<&T::SetTriggerEvent>();
}

void ParticlePlayBinder::CreateBindings() { Bind(sourcePath, this, "TriggerEvent"); }

void ParticlePlayBinder::OnFrame() {
  // Has a visible result only together with isUseDelayTime, since ShowTimedEffect does nothing
  // without it.
  if (isScaledTime && Time::Real() - lastPlayTime > delayTime) ShowTimedEffect(false);
}

void ParticlePlayBinder::SetTriggerEvent(const Ref<AnimatorTrigger>& value) {
  // The listeners are tied to this binder, so the old trigger must let go of them before the new
  // one is stored.
  if (trigger) trigger->RemoveListener(this);
  trigger = value;
  if (trigger) trigger->AddListener(this, &ParticlePlayBinder::Play, &ParticlePlayBinder::Stop);
}

void ParticlePlayBinder::Play() {
  lastPlayTime = Time::Real();
  // Comes before PlayFx because Prepare or an earlier delay may have left the effect's object
  // inactive.
  ShowTimedEffect(true);
  ParticlePlayer::PlayFx(fx);
  if (animator) {
    animator->Play(stateName, 0, 0);
    animator->Step(0);
  }
  if (isUseDelayTime) StartRoutine(HideAfterDelay());
}

void ParticlePlayBinder::Stop() {
  // A stop also shows the object for delayTime, so that what remains of the effect can be seen
  // before it is hidden.
  ShowTimedEffect(true);
  ParticlePlayer::StopFx(fx);
  if (isUseDelayTime) StartRoutine(HideAfterDelay());
}

void ParticlePlayBinder::ShowTimedEffect(bool shown) {
  if (isUseDelayTime && fx) fx->Self().SetActive(shown);
}

Routine ParticlePlayBinder::HideAfterDelay() {
  co_await Seconds(delayTime);
  ShowTimedEffect(false);
}

void ParticleFillViewBinder::ViewCondition::Describe(Type<ViewCondition>& type) {
  type.Fields<&ViewCondition::condition, &ViewCondition::conditionValue>();
}

bool ParticleFillViewBinder::ViewCondition::HoldsFor(float value) const {
  switch (condition) {
    case Condition::Less:
      return value < conditionValue;
    case Condition::Equal:
      // An exact comparison: 0.999 does not meet a condition value of 1.
      return value == conditionValue;
    case Condition::Greater:
      return value > conditionValue;
  }
  return false;
}

void ParticleFillViewBinder::Describe(Type<ParticleFillViewBinder>& type) {
  using T = ParticleFillViewBinder;
  type.Fields<&T::sourcePath, &T::fx, &T::fxViewCondition>();
  type.Setters<&T::SetFillAmount>();
}

void ParticleFillViewBinder::CreateBindings() { Bind(sourcePath, this, "FillAmount"); }

void ParticleFillViewBinder::SetFillAmount(float value) {
  const auto hides = [value](const ViewCondition& condition) { return condition.HoldsFor(value); };
  // One condition that holds is enough to hide. With Less 0.1 and Equal 1, the values 0.05 and 1
  // hide the effect and 0.5 shows it. An empty list always shows it.
  if (fx) fx->Self().SetActive(std::ranges::none_of(fxViewCondition, hides));
}

}  // namespace presentation
