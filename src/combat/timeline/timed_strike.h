#pragma once

#include "combat/damage/damage_args.h"
#include "combat/timeline/event_driven_controller.h"

namespace combat {

/// A blow that plays out as a timeline, which ends it by calling Kill.
class TimedStrike : public Component {
 public:
  static void Describe(Type<TimedStrike>& type);

  /// Plays the timeline from its start, hurting for `damagePoint` on behalf of `sender`.
  void Begin(const Ref<SceneObject>& sender, float damagePoint);
  /// Hands its object to `RecycleAction`, or destroys it when there is none.
  void Kill();

  Callback<void(SceneObject&)> RecycleAction;

 protected:
  void OnFrame() override;

  float timeElapsed = 0;

 private:
  void CalculateDamage(DamageArgs& args) const { args.damagePoint = damage; }

  EventDrivenController effect;
  float damage = 0;
};

}  // namespace combat
