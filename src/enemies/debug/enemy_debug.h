#pragma once

#include "enemies/body/pluggable_enemy.h"
#include "shell/debug/debug_window.h"

namespace enemies {

/// Shows the state of the enemy nearest the hero, or of the one chosen with "Next", and brings on its stun, freeze
/// or fright at the press of a button.
class EnemyDebug : public shell::DebugWindow {
 public:
  static void Describe(Type<EnemyDebug>& type);
  EnemyDebug() : DebugWindow("Enemy Debug", {10, 10, 500, 100}) {}

  const Ref<PluggableEnemy>& Chosen() const { return chosen; }

 private:
  void DrawWindow() override;
  /// The living enemies, nearest the hero first.
  static std::vector<Ref<PluggableEnemy>> LivingEnemies();

  Ref<PluggableEnemy> chosen;
};

}  // namespace enemies
