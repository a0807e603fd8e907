/*
 * Runs a volley cycle that EnterRoom starts and Kill stops through `triggered`. OnFrame adds up
 * time, sets off the warning animation at `animationPoint`, and calls OpenFire once `fireDuration`
 * has passed. OpenFire spreads the bombs from one random heading, then plays the sound and the
 * effect.
 */
#include "combat/breakables/cobweb_emitter.h"

#include "combat/hazards/point_patterns.h"
#include "combat/projectiles/cobweb_bomb.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/templates.h"
#include "presentation/audio/game_audio_manager.h"

namespace combat {

REGISTER_TYPE(CobwebEmitter, BreakableElement);

void CobwebEmitter::Describe(Type<CobwebEmitter>& type) {
  using T = CobwebEmitter;
  type.Fields<&T::emitAngle, &T::cobwebTemplate, &T::fallAcceleration, &T::distance, &T::fireDuration, &T::shootPoint,
              &T::bulletCount, &T::minAngle, &T::damagePoint, &T::animationPoint, &T::animator, &T::fireFx,
              &T::fireAudio>();
}

void CobwebEmitter::OnWake() {
  BreakableElement::OnWake();
  directionContainer.clear();
}

void CobwebEmitter::EnterRoom() {
  triggered = true;
  playAnimation = false;
  BreakableElement::EnterRoom();
}

void CobwebEmitter::Kill() {
  BreakableElement::Kill();
  triggered = false;
}

void CobwebEmitter::OnFrame() {
  if (!triggered) return;
  timer += Time::Delta();
  // `playAnimation` holds the warning to one for each cycle. With the defaults of 3 and 4 it comes
  // about a second before the volley, so `animationPoint` has to stay below `fireDuration`.
  if (!playAnimation && timer > animationPoint) {
    playAnimation = true;
    if (animator) animator->SetTrigger("FireTrigger");
  }
  if (timer <= fireDuration) return;
  OpenFire();
  timer = 0;
  playAnimation = false;
}

void CobwebEmitter::OpenFire() {
  const Vec3 base = Yaw(static_cast<float>(Random::Range(0, 360))) * Self().Forward();
  directionContainer = BossPointTest::CalculateDirection(bulletCount, base, minAngle);
  const Vec3 start = Self().TransformPoint(shootPoint);
  for (const Vec3 direction : directionContainer) {
    const Ref<SceneObject> bomb = Instantiate(cobwebTemplate, start, LookRotation(direction));
    // A failed spawn, or a template without a CobwebBomb, skips that bomb only.
    if (const Ref<CobwebBomb> web = bomb ? bomb->GetComponent<CobwebBomb>() : nullptr) {
      // The end point is measured from the emitter's own position, while the flight starts at
      // `shootPoint`.
      web->Init(start, Self().Position() + direction * distance, fallAcceleration, emitAngle, damagePoint, Self());
    }
  }
  presentation::PlaySound(fireAudio);
  if (!fireFx) return;
  fireFx->SetActive(true);
  if (const Ref<ParticleSystem> particles = fireFx->GetComponent<ParticleSystem>()) particles->Play();
}

}  // namespace combat
