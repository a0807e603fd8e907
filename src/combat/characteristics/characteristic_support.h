#pragma once

#include <string>
#include <string_view>

#include "combat/characteristics/weapon_characteristic.h"

namespace player {
class PlayerController;
}

namespace combat {

/// The hero that holds a characteristic. Null when the holder is something else.
Ref<player::PlayerController> HolderOf(SceneObject& owner);
/// The holder's attribute sum of that key; a key without a value, or a holder without sums, reads 0.
float HolderAttribute(SceneObject& owner, std::string_view key);
/// A fresh draw against the chance that the key holds.
bool HolderChance(SceneObject& owner, std::string_view key);
/// Shows a number in the colour of the player's own magic; nothing at 0 or less.
void PopPlayerMagic(float value, Vec3 position);

/// A characteristic that keeps an effect on its holder: made once, at a point of the holder, and played again each
/// time. Releasing it destroys the effect.
class EffectCharacteristic : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<EffectCharacteristic>& type);

  void Release(SceneObject& owner) override;

 protected:
  /// Makes the effect when it is missing. Null without a template.
  Ref<SceneObject> HeldEffect(SceneObject& owner);
  void PlayEffect(SceneObject& owner);
  void StopEffect() const;
  bool EffectPlaying() const;
  void DestroyEffect();

  Ref<SceneObject> fxTemplate;
  Vec3 localPosition{};
  Ref<SceneObject> fxInstance;
};

}  // namespace combat
