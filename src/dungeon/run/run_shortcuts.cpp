#include "dungeon/run/run_shortcuts.h"

#include <limits>

#include "client/client_service.h"
#include "client/network/network_core.h"
#include "combat/damage/damage_args.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/scene/templates.h"
#include "presentation/camera/camera_follow_controller.h"
#include "server/local_server_service.h"
#include "shell/game_data_manager.h"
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

void BeginRun(const std::string& difficulty) {
  Instantiate(Templates::Load("System/Services"));
  client::NetworkCore::Instance().Init();
  shell::GameDataManager::GetInstance();
  if (const auto fault = server::LocalServerService::Instance().BeginGame()) return Log::Error("{0}", *fault);
  client::Server().StartGame(difficulty);
}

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

Ref<RoomDataContainer> FindNearestRoom(std::string_view kind, Vec3 from) {
  Ref<RoomDataContainer> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<RoomDataContainer>& room : DungeonRoomManager::Instance()->rooms) {
    const float distance = glm::distance(room->gameStartPoint->Position(), from);
    if (IsOfKind(*room, kind) && distance < best) nearest = room, best = distance;
  }
  return nearest;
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

// Most bodies lose hit points without a hit; one that only takes hits, as the simple enemy, takes a deadly one from all
// sides, which breaks its shield first and kills it at the next call. So does a body that has fallen into a state that
// takes the hits itself, as a stone that would heal back.
void SlayEnemies() {
  const auto deadly = [] {
    return std::make_shared<combat::DamageArgs>(combat::DamageArgs{.damagePoint = kDeadlyDamage,
                                                                   .tenacityDamage = kDeadlyDamage,
                                                                   .attackType = combat::GenericAttackType::AllArea});
  };
  for (const Ref<SceneObject>& enemy : EnemySpawner::Instance()->CurrentAliveEnemy()) {
    const auto creature = enemy->GetComponent<combat::ICreature>();
    if (!creature) {
      if (const auto body = enemy->GetComponent<combat::IDamageable>()) body->Damage(deadly());
    } else if (creature->DecreaseHP(kDeadlyDamage, combat::GenericAttackType::Boom) == combat::DamageFeedback::Fail) {
      const auto pluggable = enemy->GetComponent<enemies::PluggableEnemy>();
      const auto taker =
          pluggable && pluggable->IsDead() ? pluggable->Hsm().CurrentState().As<combat::IDamageable>() : nullptr;
      if (taker) taker->Damage(deadly());
    }
  }
}

}  // namespace dungeon::RunShortcuts
