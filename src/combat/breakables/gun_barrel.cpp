/*
 * Fires through an animation instead of directly. The sensor's events keep `targetValid`, and
 * OnFrame sets the animator's trigger when a target is there and the cooldown is over. The bullets
 * and the muzzle effects come only when the clip calls Shoot and PlayShootFx. Damage takes the
 * health off itself and doesn't pass the blow to the base class.
 */
#include "combat/breakables/gun_barrel.h"

#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/sensor_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(GunBarrel, BreakableElement);

void GunBarrel::Describe(Type<GunBarrel>& type) {
  type.Fields<&GunBarrel::targetSensor, &GunBarrel::shootPoints, &GunBarrel::shootFx, &GunBarrel::animator,
              &GunBarrel::bulletTemplate, &GunBarrel::hitTemplate, &GunBarrel::attackCD>();
  // The clip's calls rely on this registration, so a renamed method needs the clip changed too.
  type.Methods<&GunBarrel::Shoot, &GunBarrel::PlayShootFx>();
}

void GunBarrel::OnWake() {
  BreakableElement::OnWake();
  // A player who is in range already enters before OnStart.
  targetSensor->TriggerEnter.Add(this, [this] { targetValid = true; });
  targetSensor->TriggerExit.Add(this, [this] { targetValid = false; });
  animator->Self().SetLocalRotation(Yaw(180));
  timer = Timer(attackCD);
}

void GunBarrel::EnterRoom() {
  BreakableElement::EnterRoom();
  // Going into the pool raised no exit.
  targetValid = false;
}

void GunBarrel::OnFrame() {
  // The cooldown also runs while nobody is in range, so a player who enters after it has ended is
  // fired at without a further wait.
  timer.Update();
  if (!targetValid || !timer.IsEnd()) return;
  animator->SetTrigger("Shoot");
  timer.Reset();
}

void GunBarrel::Shoot() {
  for (const Ref<SceneObject>& point : shootPoints) {
    const Ref<SceneObject> bullet = Instantiate(bulletTemplate, point->Position(), point->Rotation());
    bullet->SetLocalScale(Vec3(1));
    bullet->GetComponent<IProjectile>()->Init(Self(), 0);
  }
}

void GunBarrel::PlayShootFx() {
  for (const Ref<ParticleSystem>& fx : shootFx) presentation::ParticlePlayer::PlayFx(fx);
}

DamageFeedback GunBarrel::Damage(const SharedDamage& args) {
  if (isDead) return DamageFeedback::Fail;
  LoseHp(*args);
  if (HP() < 0) {
    PlayAtOffset(brokenFx);
    presentation::PlaySound(audioName);
    Kill();
    return DamageFeedback::IgnoreAttackFx;
  }
  // Success leaves the hit effect to the attacker. The barrel shows its own only for blows other
  // than bullets, and then answers IgnoreAttackFx so that there aren't two.
  if (!hitTemplate || args->attackType == GenericAttackType::Bullet) return DamageFeedback::Success;
  SpawnFx(hitTemplate, args->contactPosition);
  return DamageFeedback::IgnoreAttackFx;
}

}  // namespace combat
