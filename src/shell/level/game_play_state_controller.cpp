/*
 * Takes the hero from a loading screen into a floor and keeps the run's tally. StartLoadLevel sets
 * two flags and calls BeginLoading, which enters LoadLevelState; WaitState, PrepareState and
 * GamePlayState follow, driven by hsm.Update in OnFrame. LoadMapLevel takes a shorter path, from
 * LoadMapLevelState to WaitMapViewState. The states share the operation and the flags through
 * their owner, so these must be set before a state reads them. The tally feeds the bound
 * properties, the analytics report and the stored run.
 */
#include "shell/level/game_play_state_controller.h"

#include <algorithm>
#include <array>

#include "client/client_service.h"
#include "data/config/game_data_set.h"
#include "data/saves/game_storage_message.h"
#include "data/texts/localization.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/reflect/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "platform/analytics/analytics_manager.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/figures/custom_config.h"
#include "presentation/flights/view_fly_item.h"
#include "presentation/screen/global_shader_controller.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/hint_controller.h"
#include "shell/level/collected_gold.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/startup/startup_reports.h"

namespace shell {
namespace {

using dungeon::DungeonRoomManager;
using player::GameInput;
using player::PlayerController;
using presentation::CustomConfig;

constexpr char kLoadingMenu[] = "DungeonLoadingMenu";
constexpr int kArrivalLayer = 4;
constexpr float kGraceAfterRestore = 5;
constexpr float kMusicFadeTime = 1;
/// Where a stored run keeps the tally.
constexpr char kStorageKey[] = "GamePlayStateController";

/// The index is held between the first entry and the last.
template <class List>
const auto& Nearest(const List& list, int index) {
  // With three entries, index 7 gives the last and -1 the first. The list must hold at least one
  // entry.
  return list.at(std::max(0, std::min<int>(index, list.size() - 1)));
}

void EnableAllInput(bool flag) {
  GameInput::Instance()->SetEnableInput(flag);
  GameInput::Instance()->SetEnableUIInput(flag);
}

// The eye is a pointer to a member, so both sides share this code. The search includes inactive
// objects, and without a figure or that eye the effect flies to the hero itself.
void FlyToEye(presentation::ViewFlyItem& fx, Ref<SceneObject> CustomConfig::*eye) {
  SceneObject& hero = PlayerController::Instance()->Self();
  const auto figure = hero.GetComponentInChildren<CustomConfig>(Inactive::Include);
  fx.endPoint = figure && (*figure).*eye ? (*figure).*eye : Ref<SceneObject>(hero);
  fx.StartFly();
}

void CountForHandbook(const std::string& enemyID, data::ItemType type) {
  // Only the handbook on the server is skipped here; the run's own tally has counted the kill
  // already.
  if (!PlayerController::Instance()->customization->useExternalData) return;
  client::Server().StatisticsHandbookItems(enemyID, type, 1);
}

/// The level and the floor, in the player's language, by a text such as "{0}, floor {1}".
/// A level has five floors; a floor past the last word shows the last one.
std::string FloorNumber(int subLevel) {
  // With five words, floor 2 gives the second and floor 7 the fifth. A text without words falls
  // back to digits.
  const std::vector<std::string> words = Text::SplitSkippingEmpty(data::Localize("Map.FloorNumerals"), ' ');
  if (words.empty()) return std::to_string(subLevel);
  return words[std::clamp<int>(subLevel - 1, 0, std::ssize(words) - 1)];
}

std::string DescribeArea(const char* textKey) {
  const DungeonRoomManager& run = *DungeonRoomManager::Instance();
  return Format(data::Localize(textKey), run.CurrentLevelName(), FloorNumber(run.subDungeonLevel));
}

}  // namespace

// The state that the machine starts in, and the one that a failed load falls back to. It does
// nothing, so whatever screen is up stays up.
class GamePlayStateController::IdleState : public State<GamePlayStateController> {
 public:
  using State::State;
};

/// Fills the loading screen's bar.
class GamePlayStateController::LoadingState : public State<GamePlayStateController> {
 public:
  using State::State;

  void OnEnter() override {
    owner->SetProperty(owner->loadingDesc, Description(), "LoadingDesc");
    owner->SetProperty(owner->randomDesc, data::GameDataSet::Instance().GetHintText("Loading"), "RandomDesc");
    // Set and announced by hand, so the bar is told to go back to zero before each load.
    owner->progress = 0;
    owner->NotifyPropertyChanged("Progress");
  }

  // A level that cannot be read keeps the loading screen, under the box that tells of it.
  void OnUpdate() override {
    AsyncOperation& operation = *owner->loadingOperation;
    // Asked first, so a failed load is never activated. Leaving for IdleState ends these updates,
    // or the box would be opened again on every frame.
    if (operation.Failed()) {
      TellBroken(*owner, operation.Fault());
      return hsm->ChangeState("IdleState");
    }
    // Progress is measured against the point where the operation is held, so half of kHeldProgress
    // shows as 0.5 and reaching it fills the bar.
    owner->SetProperty(owner->progress, Clamp01(operation.Progress() / AsyncOperation::kHeldProgress), "Progress");
    if (operation.Progress() < AsyncOperation::kHeldProgress) return;
    // Activation is allowed only now, when the bar has been set to full.
    operation.SetAllowsActivation(true);
    hsm->ChangeState(NextState());
  }

 private:
  virtual std::string Description() const = 0;
  virtual std::string_view NextState() const = 0;
};

class GamePlayStateController::LoadLevelState : public LoadingState {
 public:
  using LoadingState::LoadingState;

 private:
  std::string Description() const override { return data::Localize("Loading.Dungeon"); }
  std::string_view NextState() const override { return "WaitState"; }
};

class GamePlayStateController::LoadMapLevelState : public LoadingState {
 public:
  using LoadingState::LoadingState;

 private:
  std::string Description() const override {
    // The level picks the text by its index; a level past the end of the list takes the last one.
    return data::Localize(Nearest(owner->mapDesc, DungeonRoomManager::Instance()->mainDungeonLevel));
  }
  std::string_view NextState() const override { return "WaitMapViewState"; }
};

class GamePlayStateController::WaitState : public State<GamePlayStateController> {
 public:
  using State::State;

  void OnEnter() override { timer = Timer(owner->waitTime); }
  void OnExit() override { ScreenManagerEx::Instance()->PushState(ScreenPanelsContainer::GameMenu); }

  // A floor that could not be built keeps the loading screen, under the box that tells of it.
  void OnUpdate() override {
    // The broken mark is read on each frame after the wait, so the state moves on as soon as both
    // conditions hold.
    timer.Update();
    if (timer.IsEnd() && !DungeonRoomManager::Instance()->floorBroken) hsm->ChangeState("PrepareState");
  }

 private:
  Timer timer;
};

// Keeps the owner's cameras off for as long as it lasts. It has no update of its own to move on; a
// later ChangeState, such as the one in BeginLoading, ends it and turns the cameras on again.
class GamePlayStateController::WaitMapViewState : public State<GamePlayStateController> {
 public:
  using State::State;

  void OnEnter() override { owner->EnableCameras(false); }
  void OnExit() override { owner->EnableCameras(true); }
};

// Plays the arrival effect for prepareTime, then starts the hero and hands over to GamePlayState.
class GamePlayStateController::PrepareState : public State<GamePlayStateController> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->prepareTime);
    Effect().ResetAction();
  }

  void OnUpdate() override {
    PlayerController& hero = *PlayerController::Instance();
    timer.Update();
    if (timer.IsEnd()) {
      hero.GameStart(true);
      hsm->ChangeState("GamePlayState");
    }
    // The effects were initialized on the owner's object, so it is moved along with the hero.
    owner->Self().SetPosition(hero.Self().Position());
    Effect().OnUpdate(timer.Elapsed());
  }

  void OnExit() override { Effect().ExitAction(); }

 private:
  // Enter, update and exit each ask again, so enterNewDungeon must not change during the state, or
  // one effect would be started and the other ended.
  combat::EventDrivenController& Effect() const {
    return owner->enterNewDungeon ? owner->introEffect : owner->normalEffect;
  }

  Timer timer;
};

class GamePlayStateController::GamePlayState : public State<GamePlayStateController> {
 public:
  using State::State;

  void OnEnter() override {
    const auto banner = HintController::Existing();
    // The tutorial room gets no floor banner, and a scene may have no banner at all.
    if (banner && !DungeonRoomManager::Instance()->tutarialRoom) banner->OpenNewLevelHint();
    // Gives back the input that BeginLoading took away.
    EnableAllInput(true);
    GameInput::Instance()->CancelAllJoystickerInput();
    PlayerController& hero = *PlayerController::Instance();
    hero.AcceptInput(false);
    hero.InitAdditionForSpeed();
    // A run continued from storage gets a moment in which the hero cannot be hurt, and its music
    // is not started here.
    if (owner->enterWithStorageData) {
      hero.SetPlayerInvicinble(kGraceAfterRestore);
    } else {
      StartMusic();
    }
    for (const Ref<combat::IAITarget>& robot : hero.robots) {
      // The list may hold empty references, which are passed over.
      if (robot) robot->JoinHero();
    }
  }

 private:
  // A room template that names its own track is preferred; without a template, or with an empty
  // name, the controller's track plays. Without an audio manager nothing happens.
  void StartMusic() const {
    const auto audio = presentation::GameAudioManager::Instance();
    const auto level = DungeonRoomManager::Instance()->roomTemplate;
    if (audio)
      audio->FadeBgm(kMusicFadeTime, level && !level->bgmAudioName.empty() ? level->bgmAudioName : owner->bgmAudioName);
  }
};

void RunTally::Describe(Type<RunTally>& type) {
  using T = RunTally;
  type.Fields<&T::killEnemyNumber, &T::killBossNumber, &T::hpConsumed, &T::energyConsumed, &T::playGameTime,
              &T::attackCount, &T::shootCount, &T::emptyShootCount, &T::takeSkillCount, &T::failCount>();
}

REGISTER_TYPE(GamePlayStateController, BindableBehaviour);

void GamePlayStateController::Describe(Type<GamePlayStateController>& type) {
  using T = GamePlayStateController;
  DeclareSource(type);
  type.Fields<&T::waitTime, &T::prepareTime, &T::mapDesc, &T::introEffect, &T::normalEffect, &T::leftEyeFx,
              &T::rightEyeFx>();
  type.Fields<&T::bgmAudioName, &T::cameras, &T::shaderController, &T::enableDebug>();
  type.Getters<&T::FadeBackground, &T::LoadingDesc, &T::RandomDesc, &T::Progress, &T::CurrentStateName>();
  type.Getters<&T::KillBossNumber, &T::KillEnemyNumber, &T::HpConsumed, &T::EnergyConsumed>();
  type.Getters<&T::PlayTimeDesc, &T::AreaDesc, &T::DeadAreaDesc>();
  type.Methods<&T::EnablePlayerModel, &T::StartLeftFly, &T::StartRightFly>();
}

// The fault goes to the log as it is. The box shows a translated sentence with the same fault on
// the line below, so a player can pass it on.
void GamePlayStateController::TellBroken(Object& teller, const std::string& fault) {
  constexpr char kFaultBox[] = "OkMessageBox";
  Log::Error(&teller, "{0}", fault);
  ShowStartupFailure(teller, kFaultBox, data::Localize("Startup.DataErrorTitle"),
                     fmt::format("{0}\n{1}", data::Localize("Loading.SceneBroken"), fault));
}

void GamePlayStateController::OnWake() {
  // Registering is what ties Serialize and Deserialize to the run's storage; a scene without a run
  // goes without.
  if (const auto run = DungeonRoomManager::Existing()) run->RegisterSerializer(this);
  introEffect.Initialize(*this, Self());
  normalEffect.Initialize(*this, Self());
  hsm.SetEnableDebug(enableDebug);
  // ChangeState finds a state by a string equal to its class name, so renaming a class means
  // changing those strings too.
  hsm.Init(MakeStates<IdleState, WaitState, LoadLevelState, PrepareState, GamePlayState, WaitMapViewState,
                      LoadMapLevelState>(*this, hsm),
           "IdleState");
}

void GamePlayStateController::OnFrame() {
  hsm.Update();
  if (shaderController) shaderController->UpdateShader();
}

void GamePlayStateController::OnDestroy() {
  // The counterpart of EnableShaderLight in StartLoadLevel, so the light does not outlast this
  // controller.
  if (shaderController) shaderController->DisableShaderLight();
}

void GamePlayStateController::StartLoadLevel(std::shared_ptr<AsyncOperation> operation, bool isChangeDungeon,
                                             bool storageData) {
  // BeginLoading switches the hero off and so needs one; without a hero the call ends here, before
  // a flag has changed.
  if (!PlayerController::Existing()) return Log::Error("Error");
  // Kept for later states: the first flag picks the effect in PrepareState, the second decides
  // between grace and music in GamePlayState.
  enterNewDungeon = isChangeDungeon;
  enterWithStorageData = storageData;
  if (shaderController) shaderController->EnableShaderLight();
  BeginLoading(std::move(operation), "LoadLevelState");
}

void GamePlayStateController::LoadMapLevel(std::shared_ptr<AsyncOperation> operation) {
  BeginLoading(std::move(operation), "LoadMapLevelState");
}

void GamePlayStateController::BeginLoading(std::shared_ptr<AsyncOperation> operation, std::string_view stateName) {
  // Stored before the state changes, because the loading state reads the operation through its
  // owner.
  loadingOperation = std::move(operation);
  gameState = GameState::Safe;
  hsm.ChangeState(stateName);
  EnableAllInput(false);
  // The hero stays off until EnablePlayerModel switches it on.
  PlayerController::Instance()->Self().SetActive(false);
  ScreenManagerEx& screens = *ScreenManagerEx::Instance();
  // One load may follow another while the loading menu is still on top; a second copy on the stack
  // would need a second pop.
  if (screens.GetPeekStateName() != kLoadingMenu) screens.PushState(kLoadingMenu);
}

void GamePlayStateController::EnableCameras(bool flag) const {
  // Every entry in the list must refer to a camera, as none is checked.
  for (const Ref<Camera>& camera : cameras) camera->SetEnabled(flag);
}

void GamePlayStateController::EnablePlayerModel() {
  PlayerController& hero = *PlayerController::Instance();
  hero.Self().SetActive(true);
  hero.customization->PlayCurrentWeaponIdle();
  // A hero without an animator simply appears, without the arrival animation.
  if (const Ref<Animator> animator = hero.Animator()) animator->Play("SetOut_3", kArrivalLayer, 0);
}

void GamePlayStateController::StartLeftFly() { FlyToEye(*leftEyeFx, &CustomConfig::leftEye); }
void GamePlayStateController::StartRightFly() { FlyToEye(*rightEyeFx, &CustomConfig::rightEye); }

void GamePlayStateController::EndGame() {
  // PlayTimeDesc reads the tally and not the clock, so the time on show stands still between calls
  // to this.
  tally.playGameTime = PlayedSoFar();
  NotifyPropertyChanged("PlayTimeDesc");
}

void GamePlayStateController::UpdateViewInfo() {
  // Called only to bring the played time up to date before everything is announced; it ends
  // nothing.
  EndGame();
  NotifyAllPropertiesChanged();
}

void GamePlayStateController::StatisticEnemy(const std::string& enemyID) {
  SetProperty(tally.killEnemyNumber, tally.killEnemyNumber + 1, "KillEnemyNumber");
  CountForHandbook(enemyID, data::ItemType::Enemy);
}

void GamePlayStateController::StatisticBoss(const std::string& enemyID) {
  // A boss goes into its own count only, and does not raise killEnemyNumber.
  SetProperty(tally.killBossNumber, tally.killBossNumber + 1, "KillBossNumber");
  CountForHandbook(enemyID, data::ItemType::Boss);
}

void GamePlayStateController::SetDeadType(std::string deadType) {
  levelAnalyticData.DeadType = std::move(deadType);
  // Every call counts as one more failure, so it belongs once to each death.
  ++tally.failCount;
}

// Lays the tally's counts over a copy of the stored report, so fields that the tally does not
// know, such as DeadType, come through unchanged.
platform::Analytic::LevelData GamePlayStateController::LevelAnalyticData() const {
  platform::Analytic::LevelData report = levelAnalyticData;
  report.BossCount = tally.killBossNumber;
  report.EnemyCount = tally.killEnemyNumber;
  report.FailCount = tally.failCount;
  report.AttackCount = tally.attackCount;
  report.ShootCount = tally.shootCount;
  report.TakeSkillCount = tally.takeSkillCount;
  report.EmptyShootCount = tally.emptyShootCount;
  return report;
}

void GamePlayStateController::SendData() {
  // The merged report is stored back, and the gold and the floor are then added to it. Without an
  // inventory in the scene the gold keeps its former value.
  levelAnalyticData = LevelAnalyticData();
  if (const auto inventory = Scenes::FindComponent<ICollectedGold>()) {
    levelAnalyticData.CollectGold = static_cast<int>(inventory->GoldNumber());
  }
  levelAnalyticData.DungeonLevel = DungeonRoomManager::Instance()->FloorOfRun();
  platform::SendAnalytics(levelAnalyticData);
}

// Works on a copy, so saving a run does not move the time that the screen shows.
RunTally GamePlayStateController::Tally() const {
  RunTally now = tally;
  now.playGameTime = PlayedSoFar();
  return now;
}

void GamePlayStateController::Serialize(data::GameStorageMessage& storage) { storage.StoreShare(kStorageKey, Tally()); }

void GamePlayStateController::Deserialize(const data::GameStorageMessage& storage) {
  // A run with no usable share starts from an empty tally.
  tally = storage.RestoreShare<RunTally>(kStorageKey, "The stored run's tally is dropped").value_or(RunTally{});
  // The stored time becomes the base for what is played from here on, so a run saved at 125
  // seconds continues from there.
  playedBefore = tally.playGameTime;
  // The tally was replaced as a whole, past SetProperty, so the binders have to be told by name.
  for (const char* shown : {"KillEnemyNumber", "KillBossNumber", "HpConsumed", "EnergyConsumed", "PlayTimeDesc"}) {
    NotifyPropertyChanged(shown);
  }
}

std::string GamePlayStateController::PlayTimeDesc() const {
  // Rounded before it is split, so 59.6 gives 01:00 and never 00:60. Minutes do not turn into
  // hours: 3725 seconds give 62:05.
  const int seconds = Round(tally.playGameTime);
  return fmt::format("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

std::string GamePlayStateController::AreaDesc() const { return DescribeArea("Map.Floor"); }
std::string GamePlayStateController::DeadAreaDesc() const { return DescribeArea("Result.Reached"); }

}  // namespace shell
