#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/session/hold_screens.h"
#include "foundation/singletons.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace shell {

/// Takes a level through its preload and its intro into play, and pauses it.
class LevelStateMachine : public Component, public SceneSingleton<LevelStateMachine>, public client::IHeldLevel {
 public:
  static constexpr char kNormalState[] = "NormalState";
  static constexpr char kPauseState[] = "PauseState";

  static void Describe(Type<LevelStateMachine>& type);

  /// At once, and also into the state that it is in.
  void ChangeState(std::string_view state, bool pauseAudio = false);
  bool IsPaused() const override { return hsm.In(kPauseState); }
  void Pause() override { ChangeState(kPauseState); }
  void Resume() override { ChangeState(kNormalState); }
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }

  /// Set by whatever ends the intro, which then also changes the state.
  bool isIntroEnd = false;

  Event<> GameInitialized;
  Event<> GameStarted;
  Event<> GamePaused;
  Event<> GameResumed;

 private:
  class InitState;
  class IntroState;
  class NormalState;
  class PauseState;

  void OnWake() override;
  void OnFrame() override { hsm.Update(); }

  float preloadDuration = 0.5f;
  bool enableGameIntro = false;
  bool enableDebug = false;
  std::vector<Ref<SceneObject>> preloadResourceList;
  bool pauseAudio = false;
  HierarchicalStateMachine hsm{this};
};

}  // namespace shell
