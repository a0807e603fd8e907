/*
 * Runs a level as one state machine, updated each frame: a timed preload leads to the intro or
 * straight to normal play, and ChangeState moves it from outside, as for a pause. The states act
 * on input, time and audio and raise the owner's events. The intro and the pause undo on exit what
 * they set on entry.
 */
#include "shell/level/level_state_machine.h"

#include "client/session/network_hold_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/templates.h"
#include "foundation/time/time_controller.h"
#include "foundation/time/timer.h"
#include "player/input/game_input.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace shell {
namespace {

void EnableGameInput(bool enable) {
  if (const auto input = player::GameInput::Existing()) input->SetEnableInput(enable);
}

bool IsTutorialWaiting() { return Tutorial::CurrentStep() != nullptr; }

void SetLevelTimeFactor(float factor) {
  if (const Ref<TimeController> time = TimeController::Instance()) time->SetTimeScale("LevelStateMachine", factor);
}

}  // namespace

class LevelStateMachine::InitState : public State<LevelStateMachine> {
 public:
  using State::State;

  void OnEnter() override { timer = Timer(owner->preloadDuration); }

  void OnUpdate() override {
    timer.Update();
    if (!timer.IsEnd()) return;
    hsm->ChangeState(owner->enableGameIntro ? "IntroState" : kNormalState);
    owner->GameInitialized.Raise();
  }

 private:
  Timer timer;
};

class LevelStateMachine::IntroState : public State<LevelStateMachine> {
 public:
  using State::State;

  void OnEnter() override { EnableGameInput(false); }
  void OnExit() override { EnableGameInput(true); }

  void OnUpdate() override {
    // Reading and clearing the flag in one step raises GameStarted once each time it is set, not
    // on every frame after. The state then stays until something else changes it.
    if (std::exchange(owner->isIntroEnd, false)) owner->GameStarted.Raise();
  }
};

class LevelStateMachine::NormalState : public State<LevelStateMachine> {
 public:
  using State::State;
};

class LevelStateMachine::PauseState : public State<LevelStateMachine> {
 public:
  using State::State;

  void OnEnter() override {
    // Input stays on during a pause while a tutorial step is current, and goes off otherwise.
    EnableGameInput(IsTutorialWaiting());
    SetLevelTimeFactor(0);
    if (owner->pauseAudio) AudioListener::Instance().SetPaused(true);
    owner->GamePaused.Raise();
  }

  void OnExit() override {
    EnableGameInput(true);
    SetLevelTimeFactor(1);
    // Unconditional, since ChangeState has by now overwritten pauseAudio with the next state's
    // argument: Resume makes it false even after a pause that silenced the audio.
    AudioListener::Instance().SetPaused(false);
    owner->GameResumed.Raise();
  }
};

REGISTER_TYPE(LevelStateMachine, Component);

void LevelStateMachine::Describe(Type<LevelStateMachine>& type) {
  type.Fields<&LevelStateMachine::preloadDuration, &LevelStateMachine::enableGameIntro, &LevelStateMachine::enableDebug,
              &LevelStateMachine::preloadResourceList>();
  type.Getters<&LevelStateMachine::IsPaused, &LevelStateMachine::CurrentStateName>();
}

void LevelStateMachine::OnWake() {
  hsm.SetEnableDebug(enableDebug);
  // Comes before Init, so the preload timer, made on entering InitState, does not count the time
  // spent instantiating.
  for (const Ref<SceneObject>& resource : preloadResourceList) Instantiate(resource);
  hsm.Init(MakeStates<InitState, NormalState, PauseState, IntroState>(*this, hsm), "InitState");
  if (const auto hold = client::NetworkHoldManager::Existing()) hold->RegiseterLevelStateMachine(this);
}

void LevelStateMachine::ChangeState(std::string_view state, bool pausesAudio) {
  // Set before the change, because PauseState reads it on entry.
  pauseAudio = pausesAudio;
  hsm.ForceChangeState(state);
}

}  // namespace shell
