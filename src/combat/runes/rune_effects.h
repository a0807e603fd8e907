#pragma once

#include <limits>
#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/runes/rune_effect.h"
#include "data/models/attributes/attribute_modifier.h"
#include "engine/scene/layers.h"

namespace combat {

/// Never: whatever waits for a while since then is ready at once.
inline constexpr float kNeverEnabled = -std::numeric_limits<float>::infinity();

/// By chance, a landed hit bursts into fire around the wound and hurts all the enemies there.
class FireBraceletRune : public BaseRuneEffect {
 public:
  static void Describe(Type<FireBraceletRune>& type);

  using BaseRuneEffect::TakeRuneEffect;
  void TakeRuneEffect(const DamageArgs& hit) override;

 private:
  Ref<SceneObject> explosionFx;
  Ref<SceneObject> hitFx;
  /// The burst's message; it takes the points and the sender of the hit that set it off.
  DamageArgs damage;
  std::vector<std::string> targetTag;
  LayerMask targetLayer;
  float damageRadius = 2;
  Vec3 hitFxOffset{};
  float minEnableTime = 0;
  std::string explosionAudio;
  float lastEnableTime = kNeverEnabled;
};

/// A series of skills raises the damage until the next room.
class HourglassRune : public BaseRuneEffect, public data::IAttributeModifier {
 public:
  static void Describe(Type<HourglassRune>& type);

  void Apply(float value) override;
  using BaseRuneEffect::TakeRuneEffect;
  /// The skill controller's series is complete.
  void TakeRuneEffect(Object& owner) override;
  void ClearData();
  void Modify(data::IModifierController& attributes) override;

 private:
  int takeSkillCount = 0;
};

/// Great bonuses, and now and then a curse on the one who attacks.
class CthlhuCurseRune : public BaseRuneEffect, public data::IAttributeModifier {
 public:
  struct AttributeConfig {
    static void Describe(Type<AttributeConfig>& type);

    std::string attributeName;
    float value = 0;
  };

  static void Describe(Type<CthlhuCurseRune>& type);

  /// The chance of a curse: none while the last one is recent.
  float Value() const override;
  void Apply(float value) override;
  /// Null when no curse falls this time.
  Ref<SceneObject> PickDebuffTemplate();
  void Modify(data::IModifierController& attributes) override;

 private:
  float minEnableTime = 10;
  std::vector<AttributeConfig> configs;
  std::vector<Ref<SceneObject>> debuff;
  float lastEnabledTime = kNeverEnabled;
};

/// Raises one attribute, drawn when the rune is taken.
class MagicPageRune : public BaseRuneEffect, public data::IAttributeModifier {
 public:
  static void Describe(Type<MagicPageRune>& type);

  void Apply(float value) override;
  void Modify(data::IModifierController& attributes) override;
  const std::string& CurrentAttribute() const { return currentAttribute; }

 private:
  std::vector<std::string> attributeNames;
  std::string currentAttribute;
};

/// By chance, a side step leaves something behind: the buff on the player that the asset names.
class BesomRune : public BaseRuneEffect {
 public:
  static void Describe(Type<BesomRune>& type);

  using BaseRuneEffect::TakeRuneEffect;
  /// `owner` is the player's object.
  void TakeRuneEffect(Object& owner) override;

 private:
  Ref<SceneObject> buff;
  float minEnableTime = 0;
  float lastEnableTime = kNeverEnabled;
};

/// Its strength is read where the player is hurt.
class IronpantRune : public BaseRuneEffect {};

/// Names the fog that a rune of lava would leave; no kind of rune names it yet, so it acts as its base does.
class SummonLavaFogRune : public BaseRuneEffect {
 public:
  static void Describe(Type<SummonLavaFogRune>& type);

 private:
  std::string lavaFogName;
};

class AttackBox;

/// A part of the besom's buff that strikes about the hero as the side step ends, and stays for as long as its rune is
/// held.
class BesonRuneBullet : public Component {
 public:
  static void Describe(Type<BesonRuneBullet>& type);

  void Init(BesomRune& owner);

 private:
  Routine Live();

  float lifeTime = 1;
  DamageArgs damage;
  Ref<AttackBox> attackBox;
  Ref<BesomRune> rune;
  RoutineHandle life;
};

}  // namespace combat
