#pragma once

#include <vector>

#include "combat/breakables/breakable_element.h"
#include "foundation/time/timer.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace foundation {
class SensorController;
}

namespace combat {

/// A barrel that fires while the player is in its sensor. It takes blows from any side, and drops nothing.
class GunBarrel : public BreakableElement {
 public:
  static void Describe(Type<GunBarrel>& type);

  DamageFeedback Damage(const SharedDamage& args) override;
  void EnterRoom() override;
  /// Its clip calls these two.
  void Shoot();
  void PlayShootFx();

 private:
  void OnWake() override;
  void OnFrame() override;

  Ref<SensorController> targetSensor;
  std::vector<Ref<SceneObject>> shootPoints;
  std::vector<Ref<ParticleSystem>> shootFx;
  Ref<Animator> animator;
  Ref<SceneObject> bulletTemplate;
  Ref<SceneObject> hitTemplate;
  float attackCD = 0;
  bool targetValid = false;
  Timer timer;
};

}  // namespace combat
