#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/time/timer.h"

namespace enemies {

/// An attack that a component on the enemy brings, and that may be cooling down.
class IEnemyAttack {
 public:
  virtual ~IEnemyAttack() = default;
  virtual bool CheckCanAttack() const = 0;
  virtual void Attack(const Ref<SceneObject>& target) = 0;
  virtual void StopAttack() = 0;
};

/// A skill that can be used again once `coolDownTime` has passed since it last ended.
class EnemySkillController : public Component, public IEnemyAttack {
 public:
  static void Describe(Type<EnemySkillController>& type);

  bool CheckCanAttack() const override { return timer.IsEnd(); }
  void Attack(const Ref<SceneObject>& target) override;
  void StopAttack() override { skillEnabled = false; }

 private:
  void OnStart() override { timer = Timer(coolDownTime); }
  void OnFrame() override;

  float coolDownTime = 0;
  Timer timer;
  bool skillEnabled = false;
};

}  // namespace enemies
