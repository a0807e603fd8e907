/*
 * Takes the hero off the floor in four states: idle, waiting for the button, charging and loading.
 * Stepping on starts the wait, the button opens the rune box, and the finished choice starts the
 * charge, after which LoadSceneAction runs. Stepping off leads back to idle from any state but the
 * last. EnterRoom must have set LoadSceneAction before the loading ends, and the input that is
 * switched off on the way is given back either by the loading state or by OnTriggerExit.
 */
#include "dungeon/exits/in_game_level_teleporter.h"

#include "combat/damage/targets.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "dungeon/exits/objective_action.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/tag.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"
#include "screens/meta/runes/rune_shop_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace dungeon {
namespace {

using player::GameInput;
using player::PlayerController;
using shell::LevelStateMachine;
using shell::ScreenPanelsContainer::ChooseRuneMessageBox;

constexpr auto kTeleporterStep = shell::GuideStepType::Dungeon_Model_LevelTelepotor;

/// Null outside the tutorial's run.
const shell::TutorialGuideStep* TutorialStep() {
  // Even in the tutorial the guide may have no current step, so callers test the result before
  // they read it.
  return DungeonRoomManager::Instance()->tutarialRoom ? shell::Tutorial::CurrentStep() : nullptr;
}

void ReportTeleport() {
  using namespace platform;
  const int level = DungeonRoomManager::Instance()->mainDungeonLevel;
  const std::string& difficulty = data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID();
  // A level ID other than these three sends nothing.
  if (difficulty == "Normal") SendAnalytics(Analytic::Normal_TeleportData{level});
  if (difficulty == "Rarity") SendAnalytics(Analytic::Rarity_TeleportData{level});
  if (difficulty == "Legend") SendAnalytics(Analytic::Legend_TeleportData{level});
}

/// Turns the attack button into the one that uses the teleporter.
void OfferInteraction(bool offered) {
  GameInput::Instance()->SetCollectState(offered ? player::ButtonState::Interactable : player::ButtonState::Attack);
  PlayerController::Instance()->ignorePickItem = offered;
}

}  // namespace

// Does nothing by itself: the trigger handlers move the machine out of it.
class InGameLevelTeleporter::IdleState : public State<InGameLevelTeleporter> {
 public:
  using State::State;
};

// The button's role is tied to this state, so whichever way it ends, by a rune, by stepping off,
// the attack button returns.
class InGameLevelTeleporter::WaitInputState : public State<InGameLevelTeleporter> {
 public:
  using State::State;

  void OnEnter() override { OfferInteraction(true); }
  void OnExit() override { OfferInteraction(false); }

  void OnUpdate() override {
    // Done every frame of the wait, so an escort who arrives after the hero is still taken over.
    owner->TakeOverEscorts();
    if (PlayerController::Instance()->IsInteractableButtonDown()) owner->OfferRunes();
  }
};

// Runs the charge with input switched off. It has no OnExit: input stays off into the loading
// state, and a charge that is broken off gets it back in OnTriggerExit.
class InGameLevelTeleporter::TeleportChargeState : public State<InGameLevelTeleporter> {
 public:
  using State::State;

  void OnEnter() override {
    GameInput::Instance()->SetEnableInput(false);
    timer = Timer(owner->chargeDuration);
    presentation::ParticlePlayer::PlayFx(owner->chargeFx);
    presentation::PlaySound(owner->audioName);
  }

  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("LoadSceneState");
  }

 private:
  Timer timer;
};

class InGameLevelTeleporter::LoadSceneState : public State<InGameLevelTeleporter> {
 public:
  using State::State;

  void OnEnter() override { timer = Timer(owner->loadSceneDuration); }

  void OnUpdate() override {
    timer.Update();
    if (!timer.IsEnd()) return;
    // The machine is at rest and input is back on before the callback runs, so nothing here is
    // left to do after the floor is gone.
    hsm->ChangeState("IdleState");
    GameInput::Instance()->SetEnableInput(true);
    // The member is emptied before the call, so the same teleporter cannot leave twice on one
    // EnterRoom.
    std::exchange(owner->LoadSceneAction, nullptr)();
  }

 private:
  Timer timer;
};

REGISTER_TYPE(InGameLevelTeleporter, Landmark);

void InGameLevelTeleporter::Describe(Type<InGameLevelTeleporter>& type) {
  using T = InGameLevelTeleporter;
  type.Fields<&T::chargeFx, &T::tooltip, &T::audioName, &T::chargeDuration, &T::loadSceneDuration, &T::escortReach,
              &T::enableDebug>();
}

void InGameLevelTeleporter::OnWake() {
  hsm.SetEnableDebug(enableDebug);
  // ChangeState and In find the states by their class names as text, so renaming a class means
  // changing those strings too.
  hsm.Init(MakeStates<IdleState, WaitInputState, TeleportChargeState, LoadSceneState>(*this, hsm), "IdleState");
}

void InGameLevelTeleporter::OnStart() {
  using T = InGameLevelTeleporter;
  shell::MessageBoxManager::Instance()->RegisterStateEvent(ChooseRuneMessageBox, {this, &T::OnEnterChooseRune},
                                                           {this, &T::OnExitChooseRune});
}

void InGameLevelTeleporter::EnterRoom() {
  using Manager = DungeonRoomManager;
  Manager& manager = *Manager::Instance();
  Landmark::EnterRoom();
  // The tutorial's run leads back to the main menu, any other to the next floor.
  LoadSceneAction = {&manager, manager.tutarialRoom ? &Manager::TelepotorToMainMenu : &Manager::LoadNextLevelRoom};
}

void InGameLevelTeleporter::OnTriggerEnter(Collider& other) {
  if (other.Self().HasTag(Tag::Robot)) {
    // An escort who walks in acts on its own, without touching the hero's states.
    if (const auto escort = other.GetComponent<IObjectiveAction>()) escort->ExcuteAction();
    return;
  }
  if (!IsHero(other)) return;
  // While the guide is at another step the teleporter ignores the hero.
  if (const auto* step = TutorialStep(); step && step->guideStepType != kTeleporterStep) return;
  // OnTriggerStay comes through here again and again, so only an idle machine may move; otherwise
  // a running charge would fall back to waiting.
  if (hsm.In("IdleState")) hsm.ChangeState("WaitInputState");
  if (tooltip) tooltip->SetActive(true);
}

void InGameLevelTeleporter::OnTriggerStay(Collider& other) {
  if (TutorialStep()) OnTriggerEnter(other);
}

void InGameLevelTeleporter::OnTriggerExit(Collider& other) {
  if (!IsHero(other)) return;
  if (tooltip) tooltip->SetActive(false);
  // Once loading has begun, stepping off no longer stops the departure.
  if (hsm.In("LoadSceneState")) return;
  // The rune box or the charge may have switched input off, and the states that would switch it on
  // again are being skipped.
  if (!hsm.In("IdleState")) GameInput::Instance()->SetEnableInput(true);
  presentation::ParticlePlayer::StopFx(chargeFx);
  hsm.ChangeState("IdleState");
}

void InGameLevelTeleporter::TakeOverEscorts() const {
  const Vec3 middle = Self().Position();
  for (const Ref<combat::IAITarget>& robot : PlayerController::Instance()->robots) {
    // Squares are compared, which saves a root. With a reach of 4.5 the limit is 20.25: an escort
    // 3 metres off along both flat axes gives 18 and is taken, while 3 and 4 give 25 and it is
    // not.
    if (!robot || SquaredLength(Flat(robot->TargetPosition() - middle)) > escortReach * escortReach) continue;
    if (const auto escort = robot->TargetSceneObject().GetComponent<IObjectiveAction>()) escort->ExcuteAction();
  }
}

void InGameLevelTeleporter::OfferRunes() {
  ReportTeleport();
  PlayerController::Instance()->AcceptInput(true);

  // Set before the box opens, so that a choice always finds its listener.
  screens::RuneShopViewModel::Instance()->GetCurrentRuneItemFinish = {this,
                                                                      &InGameLevelTeleporter::GetCurrentRuneItemFinish};
  shell::MessageBoxManager::Instance()->Open(ChooseRuneMessageBox);
  if (!TutorialStep()) GameInput::Instance()->SetEnableInput(false);
  if (TutorialStep()) shell::Tutorial::ContinueStep(kTeleporterStep);
  DungeonRoomManager::Instance()->GetTutorialReward();
}

void InGameLevelTeleporter::GetCurrentRuneItemFinish() {
  // Puts the level back from pause to its normal state before the charge begins.
  OnExitChooseRune();
  hsm.ChangeState("TeleportChargeState");
}

void InGameLevelTeleporter::OnEnterChooseRune() {
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
}

void InGameLevelTeleporter::OnExitChooseRune() {
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
}

}  // namespace dungeon
