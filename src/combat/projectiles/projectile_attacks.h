#pragma once

#include "combat/attacks/enemy_attack_component.h"

namespace combat {

/// One shot, straight ahead.
class LinearProjectileAttack : public EnemyAttackComponent {
 public:
  static void Describe(Type<LinearProjectileAttack>& type);
  void Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>& target, float damagePoint) override;

 private:
  Ref<SceneObject> bullet;
};

/// One BouncyBullet, straight ahead.
class BouncyProjectileAttack : public EnemyAttackComponent {
 public:
  static void Describe(Type<BouncyProjectileAttack>& type);
  void Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>& target, float damagePoint) override;

 private:
  Ref<SceneObject> bullet;
};

/// A fan of pooled shots, one of which flies straight ahead.
class BarrageAttack : public EnemyAttackComponent {
 public:
  static void Describe(Type<BarrageAttack>& type);
  void Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>& target, float damagePoint) override;

 private:
  Ref<SceneObject> bulletTemplate;
  int bulletCount = 0;
  /// Between neighbours.
  float angle = 0;
  float shootPointDistance = 0.5f;
};

/// A volley lobbed at the target.
class BallisticAttack : public EnemyAttackComponent {
 public:
  /// Each `...Random` is how far a throw may stray from the value before it, either way.
  struct AttackData {
    static void Describe(Type<AttackData>& type);

    Ref<SceneObject> bulletTemplate;
    int bulletCount = 1;
    /// Along the world's x.
    float aimOffset = 0;
    float aimOffsetRandom = 0;
    float fallAcceleration = 0;
    float fallAccelerationRandom = 0;
    float throwAngle = 0;
    float throwAngleRandom = 0;
  };

  static void Describe(Type<BallisticAttack>& type);
  void Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>& target, float damagePoint) override;

 private:
  AttackData attackData;
};

}  // namespace combat
