#pragma once

#include <string_view>

#include "combat/damage/damage_args.h"
#include "combat/damage/targets.h"
#include "dungeon/rooms/position_monitor_target.h"

// Everything that an enemy tells the run, or asks of it. Each of these does nothing in a scene that lacks the other
// side.
namespace enemies {

class PluggableEnemy;

void JoinPositionMonitor(dungeon::IPositionMonitorTarget& enemy);
void LeavePositionMonitor(dungeon::IPositionMonitorTarget& enemy);
void PopDamage(Vec3 position, float points, combat::AdditionalEffect effect = combat::AdditionalEffect::None);
void PopPoisonDamage(Vec3 position, float points);

bool IsPlayer(const Ref<SceneObject>& object);
/// 0 without a player.
float PlayerAttribute(std::string_view key);
/// What the player's runes add to a melee blow on a boss.
float DragonToothBonus();
/// The counters and missions that a killing blow advances.
void ReportKill(PluggableEnemy& enemy, const combat::DamageArgs& blow);
/// The same for an enemy of that kind that is no boss.
void ReportKill(std::string_view kind, const combat::DamageArgs& blow);
/// One hero's passive: a skill's kill may heal.
void RecoverPlayerHp(combat::AttackTypeFlag flag);
/// For the run's tally.
void CountDeath(PluggableEnemy& enemy);
void CountDeath(std::string_view kind);
void DropLoot(PluggableEnemy& enemy);

bool InTutorialRoom();
Vec3 RoomCenter(const PluggableEnemy& enemy);
/// A new enemy of the current room that belongs to no wave. Null when the kind has no pool.
Ref<SceneObject> SummonEnemy(std::string_view kind, Vec3 position, Vec3 forward);
/// One of these kinds that has an instance free, thrown out by another enemy: it belongs to no room and no wave, and
/// its hit points grow with the level's difficulty as well as by its row.
Ref<SceneObject> SpitOutEnemy(const std::vector<std::string>& kinds, Vec3 position, Quat rotation);
/// Into the spawner's pool; without a spawner it is only switched off.
void RecycleEnemy(Component& enemy);

}  // namespace enemies
