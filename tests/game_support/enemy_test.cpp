/*
 * Lays a navigation mesh in the player's room, spawns enemies there from inline JSON and steps the
 * frames in which they act. The constructor bakes the mesh, so it is in place before a test can
 * add an enemy.
 */
#include "game_support/enemy_test.h"

#include "engine/navigation/nav_surface.h"

namespace enemies {

EnemyTest::EnemyTest() {
  Spawn(R"({"NavSurface": {"layers": ["Ground", "Wall"]}})")->GetComponent<NavSurface>()->Bake();
}

Ref<PluggableEnemy> EnemyTest::AddEnemy(std::string_view json, Vec3 offset, Stats stats) {
  const Ref<PluggableEnemy> enemy = Spawn(json)->GetComponent<PluggableEnemy>();
  enemy->Self().SetPosition(hero->TargetPosition() + offset);
  // The offset points from the player to the enemy, so its negation looks back at the player: (0,
  // 0, 3) gives a forward of (0, 0, -3).
  enemy->Self().SetForward(-offset);
  enemy->SetHP(stats.hp);
  enemy->SetTenacity(stats.tenacity);
  enemy->SetAttackPoint(stats.attackPoint);
  enemy->SetEnemyItemID(stats.kind);
  enemy->Init(nullptr);
  Step();
  return enemy;
}

bool EnemyTest::RunUntilIn(const PluggableEnemy& enemy, std::string_view state, float timeout) {
  return RunUntil([&] { return enemy.Hsm().In(state); }, timeout);
}

combat::DamageFeedback EnemyTest::Strike(PluggableEnemy& enemy, combat::DamageArgs args) {
  RunFor(0.1f);
  hero->Self().SetForward(Flat(enemy.TargetPosition() - hero->TargetPosition()));
  args.sender = hero->Self();
  return enemy.Damage(args.Clone());
}

}  // namespace enemies
