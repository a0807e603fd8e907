#pragma once

#include <vector>

#include "combat/damage/spawned.h"
#include "combat/timeline/timed_strike.h"
#include "enemies/ai/state_controller.h"

namespace enemies {
class PluggableEnemy;
}

namespace bosses {

/// A warning on the ground, and a bolt from above. As a projectile it begins where it was made.
class FallingThunder : public combat::TimedStrike, public combat::IProjectile {
 public:
  void InitFallingThunder(const Ref<SceneObject>& owner, float damagePoint) { Begin(owner, damagePoint); }
  void Init(const Ref<SceneObject>& owner, float damagePoint) override { InitFallingThunder(owner, damagePoint); }
};

/// A volley of bolts about a centre, at least `minAngle` apart as seen from it, each handing itself to `recycle`.
struct ThunderVolley {
  Ref<FallingThunder> thunderTemplate;
  const enemies::PluggableEnemy& boss;
  Vec3 center{};
  int count = 0;
  float minAngle = 0;
  Vec2 distanceRange{};
  Callback<void(SceneObject&)> recycle;
};
std::vector<Ref<SceneObject>> CallThunderVolley(const ThunderVolley& volley);

/// Calls up a storm about the middle of the room, which goes on after the boss has turned to other things.
class ThunderFallingStateController : public enemies::TimelineState, public enemies::IRoutineStateController {
 public:
  static void Describe(Type<ThunderFallingStateController>& type);
  FIXED_STATE_NAME("ThunderFallingState");

  void OnEnter() override;
  void OnExit() override;
  bool IsDoingThunderFalling() const { return thunderFallingTask.IsRunning(); }
  /// Also takes back the bolts that have yet to fall.
  void CancelRoutine() override;

 private:
  // For the timeline.
  void PlayAnimation();
  void PrepareFallingAttack();
  void DoThunderFallingAttack();

  Routine Storm();
  void Recycle(SceneObject& thunder);

  // By stage.
  std::vector<int> thunderCountConfig;
  std::vector<float> thunderAngleConfig;
  std::vector<float> thunderDurationConfig;
  Vec2 thunderDistanceRange{};
  Ref<FallingThunder> thunderTemplate;

  std::vector<Ref<SceneObject>> thunderInstanceContainer;
  int currentStage = 0;
  RoutineHandle thunderFallingTask;
};

}  // namespace bosses
