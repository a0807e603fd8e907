/*
 * Gathers the living enemies afresh on each draw and keeps one of them chosen between draws; its
 * state is printed and the buttons send their requests to it. LivingEnemies gives the order that
 * both the first choice and "Next" follow.
 */
#include "enemies/debug/enemy_debug.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "player/player_controller.h"

namespace enemies {

REGISTER_TYPE(EnemyDebug, shell::DebugWindow);

void EnemyDebug::Describe(Type<EnemyDebug>&) {}

std::vector<Ref<PluggableEnemy>> EnemyDebug::LivingEnemies() {
  std::vector<Ref<PluggableEnemy>> enemies = Scenes::FindComponents<PluggableEnemy>();
  std::erase_if(enemies, [](const Ref<PluggableEnemy>& enemy) { return enemy->IsDead(); });
  if (const auto hero = player::PlayerController::Instance()) {
    const Vec3 from = hero->Self().Position();
    // Enemies at equal distance keep the order in which they were found; without a hero the whole
    // list does.
    std::ranges::stable_sort(enemies, std::less{}, [&](const Ref<PluggableEnemy>& enemy) {
      return glm::distance(enemy->Self().Position(), from);
    });
  }
  return enemies;
}

void EnemyDebug::DrawWindow() {
  const std::vector<Ref<PluggableEnemy>> enemies = LivingEnemies();
  // The choice stays while its enemy lives and is active, even when another comes nearer.
  if (!chosen || chosen->IsDead() || !chosen->Self().IsActiveInHierarchy()) {
    chosen = enemies.empty() ? nullptr : enemies.front();
  }
  if (!chosen) {
    DebugGui::Text("No enemy is alive here.");
    return;
  }
  const std::string& kind = chosen->EnemyItemID().empty() ? chosen->Self().Name() : chosen->EnemyItemID();
  DebugGui::Text(fmt::format("{0}: {1}", kind, chosen->Hsm().CurrentStateName()));
  for (const std::string& state : PluggableEnemy::DebugStates()) {
    if (DebugGui::Button(state)) chosen->RequestDebugState(state);
    DebugGui::SameLine();
  }
  if (DebugGui::Button("Next") && enemies.size() > 1) {
    // Follows this draw's order and wraps round: after the last enemy, or when the chosen one is
    // not listed, comes the nearest.
    const auto at = std::ranges::find(enemies, chosen);
    chosen = at == enemies.end() || at + 1 == enemies.end() ? enemies.front() : *(at + 1);
  }
}

}  // namespace enemies
