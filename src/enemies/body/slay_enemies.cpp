#include "enemies/body/slay_enemies.h"

#include "combat/damage/damage_args.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/body/pluggable_enemy.h"

namespace enemies {
namespace {

constexpr float kDeadlyDamage = 1e6f;

}  // namespace

// Most bodies lose hit points without a hit; one that only takes hits, as the simple enemy, takes a deadly one from all
// sides, which breaks its shield first and kills it at the next call. So does a body that has fallen into a state that
// takes the hits itself, as a stone that would heal back.
void SlayEnemies() {
  const auto deadly = [] {
    return std::make_shared<combat::DamageArgs>(combat::DamageArgs{.damagePoint = kDeadlyDamage,
                                                                   .tenacityDamage = kDeadlyDamage,
                                                                   .attackType = combat::GenericAttackType::AllArea});
  };
  for (const Ref<SceneObject>& enemy : dungeon::EnemySpawner::Instance()->CurrentAliveEnemy()) {
    const auto creature = enemy->GetComponent<combat::ICreature>();
    if (!creature) {
      if (const auto body = enemy->GetComponent<combat::IDamageable>()) body->Damage(deadly());
    } else if (creature->DecreaseHP(kDeadlyDamage, combat::GenericAttackType::Boom) == combat::DamageFeedback::Fail) {
      const auto pluggable = enemy->GetComponent<PluggableEnemy>();
      const auto taker =
          pluggable && pluggable->IsDead() ? pluggable->Hsm().CurrentState().As<combat::IDamageable>() : nullptr;
      if (taker) taker->Damage(deadly());
    }
  }
}

}  // namespace enemies
