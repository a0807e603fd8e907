/*
 * Puts the marker above the island of the current level, moves it to the next island and then
 * swaps the map for that island's level. OnStart works out both ends of the way and hands them to
 * the Travel routine, which advances once a frame and calls LoadLevel on arrival.
 */
#include "dungeon/run/map_controller.h"

#include "dungeon/run/dungeon_room_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/rect_transform.h"
#include "shell/level/game_play_state_controller.h"

namespace dungeon {
namespace {

constexpr float kMarkerGap = 70;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

REGISTER_TYPE(MapController, Component);

void MapController::IslandConfig::Describe(Type<IslandConfig>& type) {
  type.Fields<&IslandConfig::islandRectTranform, &IslandConfig::sceneName>();
}

void MapController::Describe(Type<MapController>& type) {
  using T = MapController;
  type.Fields<&T::player, &T::config, &T::duringTime, &T::moveCurve, &T::currentCamera>();
}

void MapController::OnStart() {
  const size_t currentIndex = DungeonRoomManager::Instance()->mainDungeonLevel;
  if (currentIndex >= config.size()) return;
  RectTransform& island = *config[currentIndex].islandRectTranform;
  // The current island's height sets the lift for both ends: an island 100 high gives 100 / 2 + 70
  // = 120.
  const Vec3 lift = kUp * (island.Size().y / 2 + kMarkerGap);
  player->SetLocalPosition(island.Self().LocalPosition() + lift);
  // The last island has no successor, so the marker rests there and nothing loads.
  if (currentIndex + 1 == config.size()) return;
  const IslandConfig& next = config[currentIndex + 1];
  StartRoutine(Travel(player->LocalPosition(), next.islandRectTranform->Self().LocalPosition() + lift, next.sceneName));
}

// The scene name is taken by value because the routine is suspended between frames and outlives
// the call that started it.
Routine MapController::Travel(Vec3 startPlayerPos, Vec3 endPlayerPos, std::string sceneName) {
  // Distance ends the loop, not time, so moveCurve has to come close to 1 before the level can
  // load.
  for (Timer timer(duringTime); glm::distance(player->LocalPosition(), endPlayerPos) >= kArrivalDistance;) {
    co_await NextFrame();
    timer.Update();
    player->SetLocalPosition(glm::mix(startPlayerPos, endPlayerPos, moveCurve.Evaluate(timer.NormalizedTime())));
  }
  if (!sceneName.empty()) LoadLevel(sceneName);
}

void MapController::LoadLevel(const std::string& sceneName) {
  DungeonRoomManager& manager = *DungeonRoomManager::Instance();
  Scenes::Unload(manager.mapSceneName);
  currentCamera->SetEnabled(false);
  shell::GamePlayStateController::Instance()->EnableCameras(true);
  manager.LoadNextDungeonLevel(sceneName);
  Self().SetActive(false);
}

}  // namespace dungeon
