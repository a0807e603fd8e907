/*
 * Takes the player from the pad in the hub to the dungeon scene. Stepping on the pad arms
 * WaitInputState, a press opens the difficulty panel, and the choice made there calls StartGame.
 * WaitServerState then asks for a heart and for the run; the replies only record startResult,
 * which that state reads on its next update. On success the avatar is drawn to the pad, the
 * departure plays and the scene loads, each step timed by its own state.
 */
#include "screens/meta/hub/main_menu_teleporter.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/time/timer.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "player/input/game_input.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"
#include "screens/meta/hub/main_menu_player.h"
#include "screens/meta/hub/select_level_difficulty_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"
#include "shell/scenes/scene_loader_manager.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {
namespace {

using player::GameInput;

constexpr int kLeaveLayer = 4;

bool IsPlayer(const Collider& other) { return other.Self().HasTag("Player"); }

void SetGameInput(bool enabled) {
  if (const auto input = GameInput::Existing()) input->SetEnableInput(enabled);
}

}  // namespace

class MainMenuTeleporter::IdleState : public State<MainMenuTeleporter> {
 public:
  using State::State;
};

class MainMenuTeleporter::ConfirmEnterState : public State<MainMenuTeleporter> {
 public:
  using State::State;
};

// Entry and exit switch the collect state on and off as a pair, so however this state is left, the
// input does not stay in it.
class MainMenuTeleporter::WaitInputState : public State<MainMenuTeleporter> {
 public:
  using State::State;

  void OnEnter() override { GameInput::Instance()->SetIsCollectState(true); }
  void OnExit() override { GameInput::Instance()->SetIsCollectState(false); }

  void OnUpdate() override {
    // One press opens the panel once, and none counts while a menu covers the square, the panel among them.
    if (!GameInput::Instance()->IsButtonDown(player::VirtualButton::Attack)) return;
    const bool squareShown =
        shell::ScreenManagerEx::Instance()->GetPeekStateName() == shell::ScreenPanelsContainer::MainMenu;
    if (!squareShown) return;
    // Continued before the heart check, so the press completes the tutorial step even for a player
    // who has no heart.
    shell::Tutorial::ContinueStep(shell::GuideStepType::MainMenu_Text_EnterDungeon);
    // Only a run that starts costs a heart, so looking at the difficulties is free; but a player without one is told
    // before he chooses.
    if (!HasHeart()) return shell::ShowToast(data::TranslationID::NotEnoughHeart);
    owner->OpenDifficultyPanel();
  }

 private:
  static bool HasHeart() { return data::PlayerCharacter::Instance().PlayerMsg()->Heart()->Amount() > 0; }
};

class MainMenuTeleporter::WaitServerState : public State<MainMenuTeleporter> {
 public:
  using State::State;

  // The heart is spent first, and the run asked for only once it is: a refusal of either leaves the player on the pad.
  void OnEnter() override {
    // Cleared before anything is sent, so a result left by an earlier try cannot be taken for this
    // one's.
    owner->startResult = StartGameResult::Waiting;
    client::NetworkHoldManager::Instance()->OpenNetworkMessageBox({owner.Get(), &MainMenuTeleporter::OnStartTimeout});
    // Raised before the request, because OnReplyUseHeart drops any reply that arrives while it is
    // down.
    owner->heartPending = true;
    client::Server().UseHeart(1);
    SetGameInput(false);
  }

  void OnUpdate() override {
    if (owner->startResult == StartGameResult::Success) hsm->ChangeState("CorrectPlayerState");
    if (owner->startResult == StartGameResult::Fail) {
      hsm->ChangeState("WaitInputState");
      // Only the refusal gives the controls back; on success they stay off for the states that
      // follow.
      SetGameInput(true);
    }
  }
};

class MainMenuTeleporter::CorrectPlayerState : public State<MainMenuTeleporter> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->correctPlayerDuration);
    owner->player->Animator()->SetInteger("Speed", 1);
  }

  void OnUpdate() override {
    timer.Update();
    const float t = timer.NormalizedTime();
    SceneObject& avatar = owner->player->Self();
    // Each frame blends from where the avatar is now, not from where it started, so the approach
    // is not linear. From a distance of 10, frames at t = 0.25, 0.5, 0.75 and 1 leave 7.5, 3.75,
    // about 0.94 and 0. At t = 1 it stands exactly on the pad.
    avatar.SetPosition(Lerp(avatar.Position(), owner->Self().Position(), t));
    avatar.SetForward(Lerp(avatar.Forward(), -kForward, t));
    if (timer.IsEnd()) hsm->ChangeState("TeleportChargeState");
  }

  // Undoes the value set on entry, so the walking animation does not run on into the departure.
  void OnExit() override { owner->player->Animator()->SetInteger("Speed", 0); }

 private:
  Timer timer;
};

class MainMenuTeleporter::TeleportChargeState : public State<MainMenuTeleporter> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->chargeDuration);
    presentation::ParticlePlayer::PlayFx(owner->chargeFx);
    SetGameInput(false);
    owner->player->Animator()->Play("SetOut_1", kLeaveLayer, 0);
    owner->effect.ResetAction();
    if (const auto audio = presentation::GameAudioManager::Instance()) audio->FadeOutBgm();
  }

  void OnUpdate() override {
    timer.Update();
    // The timeline is driven by this state's own elapsed time, which is why ResetAction is called
    // on entry and ExitAction on leaving.
    owner->effect.OnUpdate(timer.Elapsed());
    if (timer.IsEnd()) hsm->ChangeState("LoadSceneState");
  }

  void OnExit() override { owner->effect.ExitAction(); }

 private:
  Timer timer;
};

class MainMenuTeleporter::LoadSceneState : public State<MainMenuTeleporter> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->loadSceneDuration);
    loading = false;
  }

  void OnUpdate() override {
    timer.Update();
    // The latch is touched only once the timer has ended, and it lets a single frame through:
    // later updates, while the scene is still loading, do not ask for it again.
    if (!timer.IsEnd() || std::exchange(loading, true)) return;
    shell::SceneLoaderManager::LoadScene(shell::SceneLoaderManager::kDungeonScene);
  }

  void OnExit() override { owner->startResult = StartGameResult::None; }

 private:
  Timer timer;
  bool loading = false;
};

REGISTER_TYPE(MainMenuTeleporter, Component);

void MainMenuTeleporter::Describe(Type<MainMenuTeleporter>& type) {
  using T = MainMenuTeleporter;
  type.Fields<&T::chargeFx, &T::chargeDuration, &T::loadSceneDuration, &T::correctPlayerDuration, &T::player,
              &T::enableDebug, &T::effect>();
  type.Getters<&T::CurrentStateName>();
  type.Methods<&T::DisablePlayer>();
}

void MainMenuTeleporter::OnWake() {
  using T = MainMenuTeleporter;
  client::ClientService& service = client::ClientService::Instance();
  service.ReplyUseHeartEvent.Add(this, &T::OnReplyUseHeart);
  service.ReplyStartGameEvent.Add(this, &T::OnReplyStartGame);
  effect.Initialize(*this, Self());
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(MakeStates<IdleState, WaitInputState, CorrectPlayerState, TeleportChargeState, LoadSceneState,
                      WaitServerState, ConfirmEnterState>(*this, hsm),
           "IdleState");
}

// Unsubscribes first, so one opening of the panel starts one run. The level is stored before the
// state changes because OnReplyUseHeart sends it later.
void MainMenuTeleporter::StartGame(const std::string& chosenLevelID) {
  SelectLevelDifficultyViewModel::Instance()->enterGameAction.Remove(this, &MainMenuTeleporter::StartGame);
  levelID = chosenLevelID;
  hsm.ChangeState("WaitServerState");
}

void MainMenuTeleporter::DisablePlayer() { player->Self().SetActive(false); }

void MainMenuTeleporter::OnTriggerEnter(Collider& other) {
  // Counts only from IdleState, so a trigger during a departure cannot throw the sequence back to
  // waiting for input.
  if (IsPlayer(other) && hsm.In("IdleState")) hsm.ChangeState("WaitInputState");
}

void MainMenuTeleporter::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other) || !hsm.In("WaitInputState", "TeleportChargeState")) return;
  presentation::ParticlePlayer::StopFx(chargeFx);
  hsm.ChangeState("IdleState");
}

void MainMenuTeleporter::OpenDifficultyPanel() {
  const auto panel = SelectLevelDifficultyViewModel::Instance();
  // Removing before adding keeps one subscription. If the panel was closed without a choice the
  // old one is still there, and a second would run StartGame twice.
  panel->enterGameAction.Remove(this, &MainMenuTeleporter::StartGame);
  panel->enterGameAction.Add(this, &MainMenuTeleporter::StartGame);
  shell::ScreenManagerEx::Instance()->PushState(shell::ScreenPanelsContainer::SelectLevelDifficultyMenu);
}

void MainMenuTeleporter::OnReplyUseHeart(server::HeartResult result) {
  // Takes the flag down as it reads it, so one request is answered once; heart replies not asked
  // for here, or coming after the timeout, are ignored.
  if (!std::exchange(heartPending, false)) return;
  if (result == server::HeartResult::Success) {
    // The waiting box stays open on this path, since the run's own reply is still to come and
    // closes it.
    client::Server().StartGame(levelID);
    platform::SendAnalytics(platform::Analytic::LevelData::EnterDungeon);
    return;
  }
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  shell::ShowToast(data::TranslationID::NotEnoughHeart);
  startResult = StartGameResult::Fail;
}

void MainMenuTeleporter::OnReplyStartGame(server::LevelResult result, const std::string&) {
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  startResult = result == server::LevelResult::Success ? StartGameResult::Success : StartGameResult::Fail;
}

void MainMenuTeleporter::OnStartTimeout() {
  // With the flag down, a heart reply that comes late no longer starts a run the player has
  // stopped waiting for.
  heartPending = false;
  // WaitServerState turned the controls off on entry, and this path bypasses its refusal branch,
  // so they are restored here.
  SetGameInput(true);
  hsm.ChangeState("WaitInputState");
}

}  // namespace screens
