/*
 * Gives characteristics shared access to their holder's attributes and one effect object that they
 * reuse. Lookups fall back to null or 0 when the holder lacks a component. The effect is created
 * on first need, then played and stopped in place until it is destroyed on release.
 */
#include "combat/characteristics/characteristic_support.h"

#include "engine/scene/templates.h"
#include "player/attributes/base_attribute.h"
#include "player/attributes/game_attribute_container.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/pops/damage_pop_controller.h"

namespace combat {

Ref<player::PlayerController> HolderOf(SceneObject& owner) { return owner.GetComponent<player::PlayerController>(); }

float HolderAttribute(SceneObject& owner, std::string_view key) {
  const auto sums = owner.GetComponent<player::GameAttributeContainer>();
  return sums && !key.empty() ? sums->GetAttributeValue(key) : 0;
}

bool HolderChance(SceneObject& owner, std::string_view key) {
  // A missing attribute is drawn against as a chance of 0.
  return player::BaseAttribute::TestPropability(HolderAttribute(owner, key));
}

void PopPlayerMagic(float value, Vec3 position) {
  if (const auto pops = screens::DamagePopController::Existing())
    pops->PopElement(value, position, screens::DamagePopElement::PopType::PlayerMagic);
}

REGISTER_TYPE(EffectCharacteristic, ScriptableWeaponCharacteristic);

void EffectCharacteristic::Describe(Type<EffectCharacteristic>& type) {
  type.Fields<&EffectCharacteristic::fxTemplate, &EffectCharacteristic::localPosition>();
}

void EffectCharacteristic::Release(SceneObject& owner) {
  DestroyEffect();
  ScriptableWeaponCharacteristic::Release(owner);
}

Ref<SceneObject> EffectCharacteristic::HeldEffect(SceneObject& owner) {
  // An existing instance is returned as it is, so calling this again never makes a second one.
  if (fxInstance || !fxTemplate) return fxInstance;
  fxInstance = Instantiate(fxTemplate, Ref(&owner));
  fxInstance->SetLocalPosition(localPosition);
  fxInstance->SetLocalRotation(kNoRotation);
  // EffectPlaying goes by activity, so a new effect must start inactive or it would count as
  // playing.
  fxInstance->SetActive(false);
  return fxInstance;
}

void EffectCharacteristic::PlayEffect(SceneObject& owner) { presentation::ParticlePlayer::PlayFx(HeldEffect(owner)); }

void EffectCharacteristic::StopEffect() const { presentation::ParticlePlayer::StopFx(fxInstance); }

// An inactive parent also makes this false, even if the effect itself is still switched on.
bool EffectCharacteristic::EffectPlaying() const { return fxInstance && fxInstance->IsActiveInHierarchy(); }

void EffectCharacteristic::DestroyEffect() {
  if (fxInstance) Destroy(*fxInstance);
  // Dropping the reference lets a repeated call do nothing and lets HeldEffect build a new one
  // later.
  fxInstance = nullptr;
}

}  // namespace combat
