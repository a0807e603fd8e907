#include "enemies/simple/enemy_attack.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/attacks/enemy_attack_component.h"
#include "engine/scene/layers.h"

namespace enemies {

REGISTER_TYPE(EnemySkillController, Component);

void EnemySkillController::Describe(Type<EnemySkillController>& type) {
  type.Fields<&EnemySkillController::coolDownTime>();
}

void EnemySkillController::Attack(const Ref<SceneObject>&) {
  timer = Timer(coolDownTime);
  skillEnabled = true;
}

// The cool-down counts from the end of the skill, not from its start.
void EnemySkillController::OnFrame() {
  if (!skillEnabled) timer.Update();
}

namespace {

/// The settings of a skill that lends buffs to those near its owner. Firing it only notes the owner.
class EnemyBuffSkill : public combat::EnemyAttackComponent {
 public:
  static void Describe(Type<EnemyBuffSkill>& type) {
    using T = EnemyBuffSkill;
    type.Fields<&T::buffs, &T::effectRadius, &T::targetLayer, &T::targetTag>();
  }

  void Attack(SceneObject& attacker, SceneObject&, const Ref<SceneObject>&, float) override { owner = attacker; }

 private:
  std::vector<Ref<SceneObject>> buffs;
  float effectRadius = 0;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
  Ref<SceneObject> owner;
};
REGISTER_TYPE(EnemyBuffSkill, combat::EnemyAttackComponent);

}  // namespace
}  // namespace enemies
