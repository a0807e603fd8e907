#pragma once

#include <string_view>

#include "enemies/body/pluggable_enemy.h"
#include "game_support/player_test.h"

namespace enemies {

/// The player's room, with a navigation mesh and an enemy to put into it.
class EnemyTest : public player::PlayerTest {
 protected:
  struct Stats {
    int hp = 100;
    int tenacity = 0;
    int attackPoint = 10;
    const char* kind = "Goblin";
  };

  EnemyTest();

  /// Begins the life of a template, written in place, at that offset from the player and facing them.
  Ref<PluggableEnemy> AddEnemy(std::string_view json, Vec3 offset, Stats stats);
  bool RunUntilIn(const PluggableEnemy& enemy, std::string_view state, float timeout = 10);
  /// A blow of the player's, turned toward the enemy, after the last one's invincibility has run out.
  combat::DamageFeedback Strike(PluggableEnemy& enemy, combat::DamageArgs args);
};

}  // namespace enemies
