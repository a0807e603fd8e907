#include "dungeon/run/run_shortcuts.h"

#include "combat/damage/damage_args.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawner.h"
#include "presentation/camera/camera_follow_controller.h"
#include "shell/level/game_play_state_controller.h"

namespace dungeon::RunShortcuts {
namespace {

constexpr float kDeadlyDamage = 1e6f;

bool IsOfKind(const RoomDataContainer& room, std::string_view kind) {
  if (kind == "Fight") return room.enemyAsset && !room.isBossRoom && !room.explored;
  if (kind == "Exit") return room.checkPointRoom;
  return room.Self().Name() == kind;
}

}  // namespace

bool IsSettled() {
  const auto play = shell::GamePlayStateController::Existing();
  return play && (play->InGamePlayState() || play->CurrentStateName() == "WaitMapViewState");
}

bool IsPlaying() {
  const auto play = shell::GamePlayStateController::Existing();
  return play && play->InGamePlayState();
}

Ref<RoomDataContainer> FindRoom(std::string_view kind) {
  for (const Ref<RoomDataContainer>& room : DungeonRoomManager::Instance()->rooms) {
    if (IsOfKind(*room, kind)) return room;
  }
  return nullptr;
}

void MoveHeroInto(RoomDataContainer& room) {
  DungeonRoomManager& run = *DungeonRoomManager::Instance();
  run.player->SetPosition(room.gameStartPoint->Position());
  presentation::CameraFollowController::Instance()->ForceUpdatePosition(run.player->Position());
  run.CurrentRoom()->DeactiveRoomElements();
  run.CurrentRoom()->ReleaseDoorAndSign();
  room.SetVisibleOnMap(true);
  room.ActiveRoomElements();
  run.SetCurrentRoom(room);
  room.EnterRoom();
}

// Most bodies lose hit points without a hit; one that only takes hits, as the simple enemy, takes a deadly one.
void SlayEnemies() {
  for (const Ref<SceneObject>& enemy : EnemySpawner::Instance()->CurrentAliveEnemy()) {
    if (const auto creature = enemy->GetComponent<combat::ICreature>()) {
      creature->DecreaseHP(kDeadlyDamage, combat::GenericAttackType::Boom);
    } else if (const auto body = enemy->GetComponent<combat::IDamageable>()) {
      body->Damage(std::make_shared<combat::DamageArgs>(
          combat::DamageArgs{.damagePoint = kDeadlyDamage, .attackType = combat::GenericAttackType::Boom}));
    }
  }
}

}  // namespace dungeon::RunShortcuts
