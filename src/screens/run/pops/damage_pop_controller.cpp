/*
 * Shows damage, heals and similar amounts as short-lived numbers over the scene, drawn from a
 * pool. PopElement rounds the amount, takes an idle instance or makes one from the template, and
 * sets it up through EnablePop before activating it. The element then runs itself in OnLateFrame:
 * it starts its animation, turns to the camera, and after its duration hands itself back through
 * Recycle. The count of numbers out at that moment sets how deep the next one stands.
 */
#include "screens/run/pops/damage_pop_controller.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprites/sprite.h"
#include "engine/ui/text/world_text.h"
#include "presentation/camera/camera_effect_controller.h"

namespace screens {
namespace {

using PopType = DamagePopElement::PopType;

// No number stands nearer to the camera than this.
constexpr float kNearestDepth = 1;

PopType KindOfHit(combat::AdditionalEffect effect, bool isPlayer) {
  const bool critical = HasFlag(effect, combat::AdditionalEffect::Critical);
  if (isPlayer) return critical ? PopType::PlayerCritical : PopType::PlayerDamage;
  return critical ? PopType::EnemyCritical : PopType::EnemyDamage;
}

}  // namespace

REGISTER_TYPE(DamagePopElement, Component);
REGISTER_TYPE(DamagePopController, Component);

void DamagePopElement::DamagePopConfig::Describe(Type<DamagePopConfig>& type) {
  using T = DamagePopConfig;
  type.Fields<&T::popType, &T::fontColor, &T::fontScale, &T::sign, &T::offset, &T::animType, &T::duration>();
}

void DamagePopElement::Describe(Type<DamagePopElement>& type) {
  using T = DamagePopElement;
  type.Fields<&T::animator, &T::textMesh, &T::sprite, &T::planeDistance, &T::itemDistance, &T::damageConfig>();
  type.Getters<&T::ShownText>();
}

// The fallback is static because a reference to it is returned.
const std::string& DamagePopElement::ShownText() const {
  static const std::string none;
  return textMesh ? textMesh->Text() : none;
}

// Runs on used instances as well as new ones, so the figures and the icon are each either set or
// hidden here, and neither is left over from the last number.
void DamagePopElement::EnablePop(PopType type, int number, Vec3 position, int index) {
  enablePop = true;
  timer = 0;
  kind = type;
  playAnimaion = true;
  const bool gain = type == PopType::PlayerHp || type == PopType::PlayerMagic;
  const auto found = std::ranges::find(damageConfig, type, &DamagePopConfig::popType);
  // Points into damageConfig, so that list must not change while a number is out. A kind without
  // an entry shows neither figures nor icon, but still lives for the default duration and is then
  // recycled.
  config = found == damageConfig.end() ? nullptr : &*found;
  if (textMesh) {
    textMesh->SetText(gain ? fmt::format("+{}", number) : fmt::format("{}", number));
    const bool shown = config && config->fontColor.a > 0;
    textMesh->Self().SetActive(shown);
    if (shown) {
      textMesh->SetColor(config->fontColor);
      textMesh->Self().SetLocalScale(Vec3(config->fontScale));
    }
  }
  if (sprite) {
    const bool shown = config && config->sign;
    sprite->Self().SetActive(shown);
    if (shown) {
      sprite->SetSprite(config->sign);
      sprite->Self().SetLocalPosition(config->offset);
    }
  }
  if (!mainCamera) mainCamera = presentation::CameraEffectController::Instance()->MainCamera();
  if (!mainCamera) return;
  const Vec3 screen = mainCamera->WorldToScreenPoint(position);
  // The place on the screen is kept and only the depth varies: at the defaults index 0 stands at 1
  // and index 3 at 1 + 0.5 * 3 = 2.5, so a number popped while others are out stands farther back.
  const float depth = std::max(planeDistance + itemDistance * static_cast<float>(index), kNearestDepth);
  Self().SetPosition(mainCamera->ScreenToWorldPoint({screen.x, screen.y, depth}));
}

void DamagePopElement::OnLateFrame() {
  if (!enablePop) return;
  // Started here rather than in EnablePop, which PopElement calls while a pooled instance is still
  // inactive.
  if (playAnimaion) {
    playAnimaion = false;
    const bool smooth = config && config->animType == Animationtype::Smooth;
    if (animator) animator->Play(smooth ? "DamageSmoothText" : "DamagePopText", 0, 0.0f);
  }
  FaceCamera();
  timer += Time::Delta();
  if (timer > (config ? config->duration : DamagePopConfig().duration)) DisablePop();
}

void DamagePopElement::FaceCamera() {
  if (!mainCamera) return;
  const Vec3 toCamera = mainCamera->Self().Position() - Self().Position();
  // Turned only about the sideways axis, so that the figures stay level.
  Self().SetForward(glm::normalize(Vec3(0, toCamera.y, toCamera.z)));
}

void DamagePopElement::DisablePop() {
  enablePop = false;
  if (owner) owner->Recycle(Self());
}

void DamagePopController::Describe(Type<DamagePopController>& type) {
  type.Fields<&DamagePopController::popTemplate>();
  type.Getters<&DamagePopController::PopedItemCount>();
}

void DamagePopController::OnWake() { instanceContainer.clear(); }

void DamagePopController::PopElement(float damage, Vec3 position, combat::AdditionalEffect effect, bool isPlayer) {
  PopElement(damage, position, KindOfHit(effect, isPlayer));
}

void DamagePopController::PopElement(float value, Vec3 position, PopType type) {
  const int number = Round(value);
  // An amount of 0.4 rounds to 0 and shows nothing, while a broken shield is let through whatever
  // its number.
  if (number <= 0 && type != PopType::EnemyShieldBroken) return;
  Ref<SceneObject> instance;
  if (instanceContainer.empty()) {
    instance = Instantiate(popTemplate, Self());
  } else {
    instance = instanceContainer.front();
    instanceContainer.pop_front();
  }
  const Ref<DamagePopElement> element = instance->GetComponent<DamagePopElement>();
  // The count is read before it goes up, so the first number out gets index 0.
  element->EnablePop(type, number, position, popedItemCount);
  element->owner = this;
  instance->SetActive(true);
  ++popedItemCount;
}

// Must run once for each number shown: a second call would queue the instance twice, so that two
// hits shared it, and would put the count out.
void DamagePopController::Recycle(const Ref<SceneObject>& instance) {
  instance->SetActive(false);
  instanceContainer.push_back(instance);
  --popedItemCount;
}

}  // namespace screens
