#pragma once

#include <string>

#include "combat/timeline/event_driven_controller.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "server/protocol/results.h"

namespace engine {
class ParticleSystem;
}

namespace screens {

class MainMenuPlayer;

/// The hub's pad where a run begins: attack opens the choice of difficulty; a choice spends a heart and starts the run,
/// walks the avatar onto the pad, charges, and loads the dungeon.
class MainMenuTeleporter : public Component {
 public:
  enum class StartGameResult { None, Waiting, Success, Fail };

  static void Describe(Type<MainMenuTeleporter>& type);

  /// What the difficulty panel runs with the chosen difficulty's name.
  void StartGame(const std::string& chosenLevelID);
  /// The charge's timeline calls it.
  void DisablePlayer();

  std::string CurrentStateName() const { return hsm.CurrentStateName(); }

 private:
  class IdleState;
  class WaitInputState;
  class WaitServerState;
  class CorrectPlayerState;
  class TeleportChargeState;
  class LoadSceneState;
  class ConfirmEnterState;

  void OnWake() override;
  void OnFrame() override { hsm.Update(); }
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhases::All(); }
  void OnTriggerEnter(Collider& other) override;
  /// An avatar that is on the pad as it comes back to idle is offered it again at once.
  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
  void OnTriggerExit(Collider& other) override;
  void OpenDifficultyPanel();
  void OnReplyUseHeart(server::HeartResult result);
  void OnReplyStartGame(server::LevelResult result, const std::string& repliedLevelID);
  void OnStartTimeout();

  Ref<engine::ParticleSystem> chargeFx;
  float chargeDuration = 2;
  float loadSceneDuration = 0.5f;
  float correctPlayerDuration = 0.4f;
  Ref<MainMenuPlayer> player;
  bool enableDebug = false;
  combat::EventDrivenController effect;

  StartGameResult startResult = StartGameResult::None;
  std::string levelID;
  /// The pad waits for the reply to its own request for a heart, and listens to no other.
  bool heartPending = false;

  HierarchicalStateMachine hsm{this};
};

}  // namespace screens
