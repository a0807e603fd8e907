// What a run holds that no screen binds to, read as a source's values are.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <limits>

#include "command.h"
#include "dungeon/drops/blueprint_drop_item.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/simple/simple_enemy.h"
#include "engine/physics/physics.h"
#include "engine/reflect/enum.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "player/player_controller.h"
#include "screens/meta/merchant/goods_item.h"
#include "shell/tutorial/game_tutorial_manager.h"
#include "touch.h"

namespace playtest {
namespace {

/// The wares still for sale on the floor, in the order of their stands.
Value Goods() {
  std::vector<std::string> goods;
  for (const Ref<screens::GoodsItem>& stand : Scenes::FindComponents<screens::GoodsItem>()) {
    if (!stand->IsSold()) goods.push_back(fmt::format("{} {}", stand->ItemID(), EnumName(stand->ItemType())));
  }
  return Value(fmt::format("[{}]", fmt::join(goods, ", ")));
}

/// What lies on the floor to be picked up, in the order it was dropped.
Value Loot() {
  std::vector<std::string> loot;
  for (const Ref<dungeon::BlueprintDropItem>& item : Scenes::FindComponents<dungeon::BlueprintDropItem>()) {
    loot.push_back(fmt::format("{} {}", item->ItemID(), EnumName(item->ItemType())));
  }
  return Value(fmt::format("[{}]", fmt::join(loot, ", ")));
}

/// The living enemies, with their health.
Value Enemies() {
  std::vector<std::string> enemies;
  for (const Ref<SceneObject>& enemy : dungeon::EnemySpawner::Instance()->CurrentAliveEnemy()) {
    const auto body = enemy->GetComponent<combat::IEnemy>();
    enemies.push_back(body ? fmt::format("{} {:g}", enemy->Name(), body->HP()) : enemy->Name());
  }
  return Value(fmt::format("[{}]", fmt::join(enemies, ", ")));
}

/// What a body has lost of its health and of its tenacity.
template <class Body>
float Lost(const Body& body) {
  const auto tenacity = static_cast<float>(body.Tenacity());
  return body.MaxHP() - Clamp(body.HP(), 0.0f, body.MaxHP()) + tenacity - Clamp(body.CurrentTenacity(), 0.0f, tenacity);
}

/// The health and tenacity that the enemies on the floor have lost, all together, those still falling among them: above
/// 0 from the moment a blow lands, even one that fells its enemy or only wears its tenacity down.
Value Wounds() {
  float lost = 0;
  for (const Ref<enemies::PluggableEnemy>& body : Scenes::FindComponents<enemies::PluggableEnemy>()) {
    lost += Lost(*body);
  }
  for (const Ref<enemies::SimpleEnemy>& body : Scenes::FindComponents<enemies::SimpleEnemy>()) {
    lost += Lost(*body);
  }
  return Value(lost);
}

/// How far the nearest enemy stands from the hero, on the ground, of those that blows can reach now and that nothing
/// solid stands between; nothing when there is none.
Value NearestEnemyDistance() {
  const auto hero = player::PlayerController::Existing();
  const Ref<SceneObject> enemy = hero ? NearestEnemy(hero->Self().Position()) : nullptr;
  return enemy ? Value(glm::length(Flat(enemy->Position() - hero->Self().Position()))) : Value();
}

/// The event that the tutorial's current lesson waits for or shows, None between lessons.
Value Lesson() {
  const shell::TutorialGuideStep* step = shell::Tutorial::CurrentStep();
  return Value(EnumName(step ? step->guideStepType : shell::GuideStepType::None));
}

const dungeon::RoomDataContainer* CurrentRoom() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  return run ? run->CurrentRoom().Get() : nullptr;
}

/// The name of the room the hero is in.
Value Room() {
  const dungeon::RoomDataContainer* room = CurrentRoom();
  return room ? Value(room->Self().Name()) : Value();
}

/// Whether the doors of the hero's room are shut: Locked or Normal.
Value RoomState() {
  const dungeon::RoomDataContainer* room = CurrentRoom();
  return room ? Value(EnumName(room->roomState)) : Value();
}

const Readings kReadings{
    {"Goods", &Goods},     {"Loot", &Loot},     {"Room", &Room},     {"RoomState", &RoomState},
    {"Enemies", &Enemies}, {"Wounds", &Wounds}, {"Lesson", &Lesson}, {"NearestEnemy", &NearestEnemyDistance}};

}  // namespace

Ref<SceneObject> NearestEnemy(Vec3 point) {
  const auto spawner = dungeon::EnemySpawner::Existing();
  if (!spawner) return nullptr;
  Ref<SceneObject> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<SceneObject>& enemy : spawner->CurrentAliveEnemy()) {
    const auto body = enemy ? enemy->GetComponent<combat::IEnemy>() : nullptr;
    const auto pluggable = enemy ? enemy->GetComponent<enemies::PluggableEnemy>() : nullptr;
    // A shield turns blows and skills alike, and its bearer raises it as soon as the hero is near.
    const bool shielded = enemy && enemy->Find("ShieldDefenseState") != nullptr;
    if (!body || body->IsDead() || (pluggable && pluggable->Untouchable()) || shielded) continue;
    // One behind bars or a wall is out of reach of blows and of most skills.
    if (Physics::Linecast(point + kUp, enemy->Position() + kUp, LayerMask::Of("Wall"), Triggers::Ignore)) continue;
    const float distance = glm::length(Flat(enemy->Position() - point));
    if (distance < best) best = distance, nearest = enemy;
  }
  return nearest;
}

}  // namespace playtest
