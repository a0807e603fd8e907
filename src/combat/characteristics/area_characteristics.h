#pragma once

#include <string>
#include <vector>

#include "combat/characteristics/characteristic_support.h"
#include "engine/scene/layers.h"

namespace enemies {
class PluggableEnemy;
}

namespace combat {

/// A struck enemy bursts with frost; by chance the hit freezes it, and each enemy around it freezes by its own chance.
class FrozenExplosion : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<FrozenExplosion>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  /// Whether any collider around passed its roll.
  bool DoExplosion(const Ref<enemies::PluggableEnemy>& enemy, const Ref<SceneObject>& sender, float radius,
                   float chance) const;

 private:
  std::string probabilityName;
  float explosionRadius = 2;
  Ref<SceneObject> explosionFx;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
};

/// By chance, a hit strikes harder and the enemy explodes, hurting everything tagged around it, itself included.
class EnemyExplosion : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<EnemyExplosion>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void DoExplosion(const Ref<enemies::PluggableEnemy>& enemy, const Ref<SceneObject>& sender, float radius,
                   float damagePoint) const;

 private:
  std::string probabilityName;
  std::string damageName;
  std::string explosionDamageName;
  float explosionRadius = 2;
  Ref<SceneObject> explosionFx;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
};

/// By chance, two bolts leave the holder to either side of its facing, at most once in a while.
class ArcaneMissiles : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<ArcaneMissiles>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void Release(SceneObject& owner) override;
  void Shoot(Vec3 forward, SceneObject& owner) const;

 private:
  Ref<SceneObject> bulletTemplate;
  std::string probabilityName;
  /// Named by the asset; the bolts take the points of the weapon in hand instead.
  std::string damageName;
  float angle = 30;
  float minShootTime = 1;
  float effectDistance = 8;
  Vec3 shootPoint{0, 1, 0.5f};
  float lastShootTime = 0;
};

}  // namespace combat
