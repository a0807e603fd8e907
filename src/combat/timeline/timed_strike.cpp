/*
 * Runs a timeline on a clock that Begin zeroes and each frame advances, until Kill ends the play.
 */
#include "combat/timeline/timed_strike.h"

namespace combat {

void TimedStrike::Describe(Type<TimedStrike>& type) {
  type.Base<Component>();
  type.Fields<&TimedStrike::effect>();
  type.Methods<&TimedStrike::Kill>();
}

void TimedStrike::Begin(const Ref<SceneObject>& sender, float damagePoint) {
  timeElapsed = 0;
  damage = damagePoint;
  effect.Initialize(*this, sender, {this, &TimedStrike::CalculateDamage});
  effect.ResetAction();
}

void TimedStrike::OnFrame() {
  timeElapsed += Time::Delta();
  effect.OnUpdate(timeElapsed);
}

void TimedStrike::Kill() {
  // Comes first because the next line gives the object away or destroys it, and looping effects
  // must stop before that.
  effect.ExitAction();
  RecycleAction ? RecycleAction(Self()) : Destroy(Self());
}

}  // namespace combat
