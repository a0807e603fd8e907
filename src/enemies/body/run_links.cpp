/*
 * Connects enemies to the rest of a run: the position monitor, damage numbers, objectives,
 * analytics, loot and the spawner. Most functions look their service up at each call and do
 * nothing, or return a neutral value, when it does not exist, so enemies also work outside a full
 * run. Reporting a kill, counting a death and dropping loot are separate calls, and none of them
 * triggers another.
 */
#include "enemies/body/run_links.h"

#include "client/objective_convertor.h"
#include "combat/runes/rune_container.h"
#include "data/models/gear/weapon_item_model.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/body/enemy_type_enum.h"
#include "enemies/body/pluggable_enemy.h"
#include "foundation/sensors/tag.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "player/player_controller.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/indicators/enemy_position_monitor.h"
#include "screens/run/pops/damage_pop_controller.h"
#include "shell/level/game_play_state_controller.h"

namespace enemies {
namespace {

using client::ObjectiveConvertor::UpdateObjective;
using combat::AttackTypeFlag;
using data::KPIType;
using player::PlayerController;

bool IsSkill(AttackTypeFlag flag) { return flag == AttackTypeFlag::SpecialSkill || flag == AttackTypeFlag::Skill; }

// Compares for equality, so a blow counts toward one means at most, and a flag not named here adds
// to none.
void ReportMeansOfKill(AttackTypeFlag flag) {
  if (IsSkill(flag)) UpdateObjective(KPIType::SkillKill, 1);
  if (flag == AttackTypeFlag::Weapon || flag == AttackTypeFlag::DoubleHandWeapon)
    UpdateObjective(KPIType::MeleeKill, 1);
  if (flag == AttackTypeFlag::Firearm) UpdateObjective(KPIType::GunKill, 1);
}

bool PlayerWields(std::string_view itemID) {
  const auto hero = PlayerController::Existing();
  return hero && hero->CurrentWeaponModel() && hero->CurrentWeaponModel()->ItemID() == itemID;
}

}  // namespace

void JoinPositionMonitor(dungeon::IPositionMonitorTarget& enemy) {
  if (const auto monitor = screens::EnemyPositionMonitor::Existing()) monitor->AddTarget(&enemy);
}

void LeavePositionMonitor(dungeon::IPositionMonitorTarget& enemy) {
  if (const auto monitor = screens::EnemyPositionMonitor::Existing()) monitor->RemoveTarget(&enemy);
}

void PopDamage(Vec3 position, float points, combat::AdditionalEffect effect) {
  if (const auto pops = screens::DamagePopController::Existing()) pops->PopElement(points, position, effect, false);
}

void PopPoisonDamage(Vec3 position, float points) {
  if (const auto pops = screens::DamagePopController::Existing()) {
    pops->PopElement(points, position, screens::DamagePopController::PopType::Poison);
  }
}

bool IsPlayer(const Ref<SceneObject>& object) { return object && object->HasTag(Tag::Player); }

float PlayerAttribute(std::string_view key) { return player::HeroAttribute(key); }

// Without a rune container the bonus is 0.
float DragonToothBonus() {
  const auto runes = combat::RuneContainer::Existing();
  return runes ? runes->GetRuneEffectValue(data::RuneEffect::DragonTooth) : 0;
}

// Counts whoever dealt the blow; only the further objectives of the other overload ask for the
// player as sender.
void ReportKill(std::string_view kind, const combat::DamageArgs& blow) {
  screens::ReportKPI(KPIType::KillEnemy);
  client::ObjectiveConvertor::KillEnemyObjective(std::string(kind), 1);
  ReportMeansOfKill(blow.attackTypeFlag);
}

void ReportKill(PluggableEnemy& enemy, const combat::DamageArgs& blow) {
  ReportKill(enemy.EnemyItemID(), blow);
  if (IsPlayer(blow.sender)) {
    if (enemy.IsBoss()) UpdateObjective(KPIType::KillAnyBoss, 1);
    // This comes on top of KillAnyBoss, so one such kill advances both objectives.
    if (enemy.IsBoss() && enemy.EnemyItemID() == EnemyTypeEnum::BossHastur && PlayerWields("Axe_H")) {
      UpdateObjective(KPIType::PotHasta, 1);
    }
    // Reads the state the enemy is in at this moment, so the kill must be reported before the
    // enemy leaves its stun or freeze for a death state.
    if (enemy.Hsm().In("DizzyState", "FrozenState")) UpdateObjective(KPIType::KillDisable, 1);
  }
  // Stands outside the check for the player: a boss's end is sent whoever dealt the blow.
  if (enemy.IsBoss()) platform::SendAnalytics(platform::Analytic::KilledBoss{enemy.EnemyItemID()});
}

void RecoverPlayerHp(AttackTypeFlag flag) {
  constexpr float kChance = 0.2f;
  constexpr float kHealing = 25;
  // All three conditions must hold: a roll below 0.2, a skill as the means, and a positive
  // attribute. A roll of 0.15 with a skill heals 25, while a roll of 0.2 heals nothing. The player
  // is then fetched with Instance(), not checked for null as elsewhere.
  if (Random::Value() >= kChance || !IsSkill(flag) || PlayerAttribute("MissilePassiveSkill") <= 0) return;
  PlayerController::Instance()->RecoverHP(kHealing);
}

void CountDeath(PluggableEnemy& enemy) {
  // Bosses are left out here only; the overload that takes a kind counts whatever it is given.
  if (!enemy.IsBoss()) CountDeath(enemy.EnemyItemID());
}

void CountDeath(std::string_view kind) {
  if (const auto play = shell::GamePlayStateController::Existing()) play->StatisticEnemy(std::string(kind));
}

void DropLoot(PluggableEnemy& enemy) {
  const auto drops = enemy.GetComponent<dungeon::DropController>();
  if (!drops || InTutorialRoom()) return;
  // The last hit received goes in along with the drop data, and filling has to precede dropping.
  drops->Fill(enemy.DropData(), enemy.DamageRecieved());
  drops->Drop();
}

bool InTutorialRoom() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  return run && run->tutarialRoom;
}

Vec3 RoomCenter(const PluggableEnemy& enemy) {
  const auto run = dungeon::DungeonRoomManager::Existing();
  // Without a run or a current room, the place where the enemy started stands in for the centre.
  return run && run->CurrentRoom() ? run->CurrentRoom()->centerPoint->Position() : enemy.StartPosition();
}

Ref<SceneObject> SummonEnemy(std::string_view kind, Vec3 position, Vec3 forward) {
  const auto run = dungeon::DungeonRoomManager::Existing();
  if (!run || !run->CurrentRoom()) return nullptr;
  SceneObject& room = run->CurrentRoom()->Self();
  // A forward that points straight up or down has no level part, and so no heading to look along;
  // the enemy then gets no rotation.
  const Quat facing = Flat(forward) == Vec3{} ? kNoRotation : LookRotation(Flat(forward));
  return dungeon::EnemySpawner::Instance()->SpawnEnemy(
      kind, {room, room.InverseTransformPoint(position), facing, run->GetEnemyDifficultyValue()});
}

// Unlike SummonEnemy, this passes the position on unconverted as a local one, and names no room.
Ref<SceneObject> SpitOutEnemy(const std::vector<std::string>& kinds, Vec3 position, Quat rotation) {
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto spawner = dungeon::EnemySpawner::Existing();
  if (!run || !spawner || kinds.empty()) return nullptr;
  const int difficulty = run->GetEnemyDifficultyValue();
  // Difficulty serves twice: a value of 3 selects row 3 and also gives a health scale of 3.0.
  return spawner->SpawnRandomEnemy(kinds, {.localPosition = position,
                                           .localRotation = rotation,
                                           .row = difficulty,
                                           .hpScale = static_cast<float>(difficulty)});
}

// Without a spawner to take it back, the object is merely switched off, so it leaves play either
// way.
void RecycleEnemy(Component& enemy) {
  if (const auto spawner = dungeon::EnemySpawner::Existing()) return spawner->RecycleEnemy(enemy.Self());
  enemy.Self().SetActive(false);
}

}  // namespace enemies
