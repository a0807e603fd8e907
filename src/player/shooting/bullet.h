#pragma once

#include <string>
#include <vector>

#include "combat/attacks/attack_box.h"
#include "combat/damage/spawned.h"

namespace player {

/// What a firearm or a skill launches. Its shooter places it first.
class ICharacterBullet {
 public:
  virtual ~ICharacterBullet() = default;

  /// `CalculateFunc` may change each hit before it is delivered.
  virtual void Init(float damagePoint, float distance, float penetration, float tenacity, const Ref<SceneObject>& owner,
                    combat::DamageCalculation CalculateFunc) = 0;
  /// Appends the effects that it shows, so that they can be pooled in advance.
  virtual void GetFxTemplates(std::vector<Ref<SceneObject>>& templates) const = 0;
};

/// What the player's bullets share: a hit, whom it is for, and how it looks when it lands.
class PlayerBullet : public Component, public ICharacterBullet, public IDynamicGroupElement {
 public:
  static void Describe(Type<PlayerBullet>& type);

  void GetFxTemplates(std::vector<Ref<SceneObject>>& templates) const override;
  void Kill() override { combat::FreeElement(Self()); }

  combat::DamageArgs damage;
  float lifeTime = 0;
  float maxDistance = 5;
  float penetrationRate = 0.5f;

 protected:
  void Arm(float damagePoint, float distance, float tenacity, const Ref<SceneObject>& owner);
  bool IsTarget(const Collider& other) const;
  void ShowHit(const Collider& other, Vec3 position) const;
  bool RollPenetration() const;

  Ref<SceneObject> hitFx;

 private:
  std::vector<std::string> targetTag;
  /// These bleed instead of sparking.
  std::vector<std::string> bloodTag;
  Ref<SceneObject> bloodFx;
};

}  // namespace player
