#pragma once

#include <string>
#include <vector>

#include "combat/breakables/breakable_element.h"

namespace engine {
class Animator;
}

namespace combat {

/// A web sac in a room: while the room is active it throws a spread of web bombs around itself every `fireDuration`
/// seconds, with a warning before each volley, until it is broken.
class CobwebEmitter : public BreakableElement {
 public:
  static void Describe(Type<CobwebEmitter>& type);

  void EnterRoom() override;
  /// Broken or removed, it throws no more.
  void Kill() override;
  void OpenFire();
  bool Triggered() const { return triggered; }

 private:
  void OnWake() override;
  void OnFrame() override;

  float emitAngle = 50;
  Ref<SceneObject> cobwebTemplate;
  float fallAcceleration = -20;
  float distance = 3;
  float fireDuration = 4;
  /// In the emitter's own space.
  Vec3 shootPoint{0, 1, 0};
  int bulletCount = 3;
  float minAngle = 60;
  float damagePoint = 10;
  float animationPoint = 3;
  Ref<Animator> animator;
  Ref<SceneObject> fireFx;
  std::string fireAudio;
  bool triggered = false;
  float timer = 0;
  bool playAnimation = false;
  std::vector<Vec3> directionContainer;
};

}  // namespace combat
