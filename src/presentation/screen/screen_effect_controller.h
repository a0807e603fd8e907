#pragma once

#include "foundation/singletons.h"

namespace engine {
class Animator;
}  // namespace engine

namespace presentation {

/// Reddens the screen's edges: a flash when the player is hurt, a pulse while health is low.
class ScreenEffectController : public Component, public SceneSingleton<ScreenEffectController> {
 public:
  static void Describe(Type<ScreenEffectController>& type);

  /// Does nothing while the low-health overlay shows.
  void PlayHurtAnimation();
  void SetEnableLowHp(bool flag);

 private:
  Ref<Animator> hurtAnimation;
  Ref<Animator> lowHpAnimation;
  Ref<SceneObject> lowHpFx;
  float hurtDuration = 0.4f;
  bool lowHp = false;
  RoutineHandle hurtSchedule;
};

}  // namespace presentation
