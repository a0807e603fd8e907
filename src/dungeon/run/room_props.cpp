// What the run manager puts into rooms, and the sounds that it makes for them.

#include "combat/damage/spawned.h"
#include "combat/hazards/item_teleporter.h"
#include "dungeon/exits/in_game_level_teleporter.h"
#include "dungeon/exits/rune_stone.h"
#include "dungeon/layout/floor_grid.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/templates.h"
#include "presentation/audio/game_audio_manager.h"

namespace dungeon {
namespace {

constexpr float kItemTeleporterClearance = 4;
constexpr int kFreeTeleporterCells = 5;

bool IsSideways(Direction direction) { return direction == Direction::East || direction == Direction::West; }

// The effect is made at the parent's pose and handed back switched off, so the caller decides when
// it shows. Without a template there is no effect, and callers get null.
Ref<ParticleSystem> AttachDoorFx(const Ref<SceneObject>& fxTemplate, SceneObject& parent) {
  if (!fxTemplate) return nullptr;
  const Ref<SceneObject> fx = combat::SpawnElement(fxTemplate, parent.Position(), parent.Rotation());
  fx->SetActive(false);
  fx->SetParent(parent);
  return fx->GetComponent<ParticleSystem>();
}

// The pivot serves both as the pose and as the parent, so the teleporter moves and goes away with
// it.
Ref<InGameLevelTeleporter> PlaceTeleporter(const Ref<SceneObject>& teleporterTemplate, SceneObject& pivot) {
  return Instantiate(teleporterTemplate, pivot.Position(), pivot.Rotation(), pivot)
      ->GetComponent<InGameLevelTeleporter>();
}

/// North, east or west of the centre, wherever nothing of those layers is near; else south.
Vec3 FreePlaceAround(Vec3 center, float distance, LayerMask layers) {
  // South is not tried here. It is the fallback, taken even when something stands there.
  for (const Vec3 direction : {kForward, kRight, -kRight}) {
    const Vec3 place = center + direction * distance;
    // With a distance of 6, the first place lies 6 north of the centre, and anything of those
    // layers within 4 of that place rules it out.
    if (Physics::OverlapSphere(place, kItemTeleporterClearance, layers).empty()) return place;
  }
  return center - kForward * distance;
}

}  // namespace

Ref<ParticleSystem> DungeonRoomManager::GeneraterDoorOpenFx(SceneObject& parent, Direction direction) const {
  return AttachDoorFx(IsSideways(direction) ? lrOpenFxTemplate : openFxTemplate, parent);
}

Ref<ParticleSystem> DungeonRoomManager::GeneraterDoorCloseFx(SceneObject& parent, Direction direction) const {
  return AttachDoorFx(IsSideways(direction) ? lrCloseFxPreab : closeFxTemplate, parent);
}

Ref<SceneObject> DungeonRoomManager::GeneraterNextRoomSign(Vec3 position, Direction direction) const {
  if (!nextRoomSignTemplate) return nullptr;
  // A direction is a vector on the floor's grid, so its y becomes the world's z and the sign stays
  // level.
  const Vec3 forward(UnitVector(direction).x, 0, UnitVector(direction).y);
  const Ref<SceneObject> sign = combat::SpawnElement(nextRoomSignTemplate, position, LookRotation(forward));
  if (roomTemplate) sign->SetParent(roomTemplate->dynamicGroup);
  return sign;
}

Ref<RuneStone> DungeonRoomManager::GenerateRuneStone(const RoomDataContainer& room) const {
  // Floors are counted over the whole run: with five floors to a level, the first floor of level 2
  // is 1 + 5 * 1 = 6, which a spacing of 3 allows. A spacing of 0 turns the stones off, and has to
  // be tested before the remainder is taken, since dividing by it is undefined.
  if (!runeStone || runeSpawnPlace == 0 || FloorOfRun() % runeSpawnPlace != 0 || !room.itemTeleporterPoint)
    return nullptr;
  // The template's own Random() is the threshold: a draw above it means no stone, so a higher
  // value makes stones more frequent.
  if (Random::Value() > runeStone->Random()) return nullptr;
  const auto stone =
      Instantiate(runeStone, room.itemTeleporterPoint->Position(), kNoRotation, roomTemplate->dynamicGroup);
  stone->EnterRoom();
  return stone;
}

void DungeonRoomManager::GenerateLevelTeleporter(const RoomContainer& roomContainer, SceneObject& pivotPoint) const {
  // With five floors to a level, floors 1 to 4 get the ordinary teleporter and floor 5 the boss
  // one.
  const bool isLastFloor = subDungeonLevel == maxLevelEachStyle;
  PlaceTeleporter(isLastFloor ? roomContainer.bossLevelTeleporter : roomContainer.levelTeleporterTemplate, pivotPoint)
      ->EnterRoom();
}

void DungeonRoomManager::GenerateTeleporterModel() const {
  // EnterRoom is not called here, unlike in GenerateLevelTeleporter. The model takes the start
  // point of the current room.
  if (roomTemplate) PlaceTeleporter(roomTemplate->levelTeleporterTemplate, *currentRoom->gameStartPoint);
}

void DungeonRoomManager::GenerateItemTeleporter() const {
  const Ref<SceneObject>& point = currentRoom->itemTeleporterPoint;
  if (!point) return;
  const Vec3 center = currentRoom->centerPoint->Position();
  // The room's point lends only its distance from the centre and its rotation. The side is chosen
  // anew, so that the teleporter keeps clear of whatever is in playerLayer.
  const Vec3 place = FreePlaceAround(center, glm::distance(center, point->Position()), playerLayer);
  const auto teleporter = Instantiate(itemTeleporter, place, point->Rotation(), roomTemplate->dynamicGroup)
                              ->GetComponent<combat::ItemTeleporter>();
  // The cell count and the free use are set before EnterRoom, so they are in place when the
  // teleporter starts.
  teleporter->cellCount = kFreeTeleporterCells;
  teleporter->isFree = true;
  teleporter->EnterRoom();
}

void DungeonRoomManager::PlayAudio() const { presentation::PlaySound(enterRoomAudioName); }
void DungeonRoomManager::PlayEnemyBornAudio() const { presentation::PlaySound(enemyBornAudioName); }
void DungeonRoomManager::PlayGachaBoxBornAudio() const { presentation::PlaySound(gachaBoxInitAudioName); }
void DungeonRoomManager::PlayOpenDoorAudio() const { presentation::PlaySound(openDoorAudioName); }

}  // namespace dungeon
