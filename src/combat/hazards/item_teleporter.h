#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/timeline/event_driven_controller.h"
#include "data/bodies/item_data.h"
#include "dungeon/elements/fixture.h"
#include "server/protocol/results.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace foundation {
class SensorController;
}

namespace combat {

/// A stone maw that gapes as the hero comes near, and sends one load of items home.
class ItemTeleporter : public dungeon::Fixture {
 public:
  enum class TeleporterState { Idle, Entering, Work, Exiting };

  static void Describe(Type<ItemTeleporter>& type);

  TeleporterState State() const { return state; }
  void ExcuteAction() override;
  void EnterRoom() override;

  /// How many items it takes.
  int cellCount = 5;
  bool isFree = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void EnterTeleporter();
  void ExitTeleporter();
  void UpdateOpening();
  void UpdateClosing();

  void OnPurchaseResult(server::InventoryResult result, const std::vector<data::ItemData>& items);
  void PlayPutWeapon() const;
  void OnShowItemsDone();

  Ref<Animator> animator;
  /// Where it can be used. Its own trigger only opens it.
  Ref<SensorController> targetSensor;
  float enterDuration = 1, exitDuration = 1;
  /// When, within those, the jaws begin to move.
  float playEnterPoint = 0, playExitPoint = 0;
  Ref<ParticleSystem> closeFx, openFx, downFx;
  Ref<SceneObject> mouth;
  EventDrivenController effectList;
  std::string enterRoomAudioName, eatAudioName;

  TeleporterState state = TeleporterState::Idle;
  /// It finishes opening or closing before it heeds this.
  bool heroIsNear = false;
  bool isDead = false;
  float timer = 0;
};

}  // namespace combat
