/*
 * Pauses the level behind the pause box, counts back to play, and carries out the choices that end
 * or store a run. Pausing stops the level first and opens the box after; resuming counts down in
 * OnFrame, sets the level running at nought and closes the box a little later. The ways out take
 * two steps: a command notes in a member what it waits for and sends the request, and the reply
 * handler takes that note and clears it, so a reply that nothing here waits for is ignored.
 * Restarting chains two such steps, ending the run and then starting the same level.
 */
#include "screens/run/pause/game_resume_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/bodies/game_bodies.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/saves/game_storage_message.h"
#include "data/texts/localization.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "foundation/binding/model/command.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "player/player_controller.h"
#include "screens/run/ending/game_ending_view_model.h"
#include "screens/run/hud/game_gui_instance.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"
#include "shell/scenes/scene_loader_manager.h"

namespace screens {

using client::ClientService;
using client::NetworkHoldManager;
using server::LevelResult;
using shell::LevelStateMachine;
using shell::MessageBoxManager;

namespace {

constexpr char kTownPortal[] = "TownPortal";
constexpr char kQuit[] = "Quit";

const std::string& RunLevelID() { return data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID(); }

void Resume() { LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState); }

// A scene without a hero counts as one where he is not dead, so it can still be paused.
bool HeroIsDead() {
  const auto hero = player::PlayerController::Existing();
  return hero && hero->IsDead();
}

}  // namespace

REGISTER_TYPE(GameResumeViewModel, BindableBehaviour);

// Pause alone has a condition, CanPause. It guards the bound command only, so a direct call to
// PauseCommand has to check pauseCanExcute itself, as OnApplicationPause does.
void GameResumeViewModel::Describe(Type<GameResumeViewModel>& type) {
  using T = GameResumeViewModel;
  DeclareSource(type);
  DeclareCommand<&T::PauseCommand, &T::CanPause>(type, "PauseCommand");
  DeclareCommand<&T::ResumeCommand>(type, "ResumeCommand");
  DeclareCommand<&T::ExitCommand>(type, "ExitCommand");
  DeclareCommand<&T::OptionCommand>(type, "OptionCommand");
  DeclareCommand<&T::ExitGameCommand>(type, "ExitGameCommand");
  DeclareCommand<&T::RestartCommand>(type, "RestartCommand");
  DeclareCommand<&T::BackToMainMenuCommand>(type, "BackToMainMenuCommand");
  DeclareCommand<&T::ConfirmSuccessCommand>(type, "ConfirmSuccessCommand");
  DeclareCommand<&T::ExitApplication>(type, "ExitApplication");
  type.Fields<&T::countTimes, &T::delayTime, &T::lockPause>();
  type.Getters<&T::LockInput, &T::EnableContent, &T::CountEvent, &T::DownCount, &T::DownCountWithoutGO,
               &T::EnableDownCountWithoutGO, &T::EnableInputMask, &T::PausePanelEnable, &T::EnableDownCount,
               &T::CompleteAllLevel, &T::ReviveSpent, &T::CharacterModelTexture>();
}

void GameResumeViewModel::OnStart() {
  using T = GameResumeViewModel;
  pauseCanExcute = true;
  ClientService& replies = ClientService::Instance();
  replies.ReplySaveDungeonDataEvent.Add(this, &T::OnReplySaveDungeonData);
  replies.ReplyStartGameEvent.Add(this, &T::OnReplyStartGame);
  replies.ReplyEndGameLevelEvent.Add(this, &T::OnReplyEndGameLevel);
  MessageBoxManager::Instance()->RegisterStateEvent(kResultBox, {this, [this] { SetEnableContent(true); }},
                                                    {this, [this] { SetEnableContent(false); }});
}

// Each handler added in OnStart is bound to this object, so each has to be taken off here. The box
// manager may already be gone, hence the null check.
void GameResumeViewModel::OnDestroy() {
  ClientService& replies = ClientService::Instance();
  replies.ReplySaveDungeonDataEvent.RemoveAll(this);
  replies.ReplyStartGameEvent.RemoveAll(this);
  replies.ReplyEndGameLevelEvent.RemoveAll(this);
  if (const auto boxes = MessageBoxManager::Existing()) boxes->UnregisterStateEvent(kResultBox, this);
}

std::string GameResumeViewModel::CharacterModelTexture() const {
  const data::PlayerCharacter& player = data::PlayerCharacter::Instance();
  return data::PlayerCharacter::ConvertCharacterToCharacterModelTextureName(player.CurrentCharacter());
}

// The action is taken out before it runs, so it may set a new PendingAction or change the mask
// again without being run twice. Setting the mask to the value it already has leaves the action
// waiting.
void GameResumeViewModel::SetEnableInputMask(bool value) {
  if (!SetProperty(enableInputMask, value)) return;
  if (const Callback<> pending = std::exchange(PendingAction, nullptr)) pending();
}

// ---- Pausing and the countdown

void GameResumeViewModel::PauseCommand() {
  const Ref<LevelStateMachine> level = LevelStateMachine::Instance();
  // Another screen has paused the level, and answers for resuming it. A fallen hero waits for the box that revives or
  // ends the run: a pause box opened before it would be resumed over it and close it, leaving the run with no way on.
  if (lockPause || HeroIsDead() || (level->IsPaused() && !pausePanelEnable)) return;
  // True when the pause panel already stands over a paused level: the state is then left as it is,
  // and SetDownCount will not resume the level at nought. From a running level it is false, and
  // the count ends in Resume.
  enterWithPauseState = level->IsPaused();
  if (enterWithPauseState) {
    AudioListener::Instance().SetPaused(true);
  } else {
    level->ChangeState(LevelStateMachine::kPauseState, true);
  }
  SetPausePanelEnable(true);
  resumeButtonClicked = false;
  // Stays false through the countdown and the delay after it, until FinishResume, so the pause
  // command is not offered again while the box is on its way out.
  pauseCanExcute = false;
  SetEnableInputMask(true);
  SetLockInput(false);
  MessageBoxManager::Instance()->Open(kPauseBox);
}

// Only the pause is acted on; coming back does not resume the level, which waits for
// ResumeCommand.
void GameResumeViewModel::OnApplicationPause(bool paused) {
  if (!paused || !pauseCanExcute || HeroIsDead()) return;
  const auto level = LevelStateMachine::Existing();
  if (!level || level->IsPaused()) return;
  // Where the HUD hides its pause button (an intro, the map), the game may not be paused either.
  const auto hud = GameGUIInstance::Existing();
  if (!hud || !hud->pauseButton || !hud->pauseButton->IsActiveInHierarchy()) return;
  PauseCommand();
}

void GameResumeViewModel::ResumeCommand() {
  if (resumeButtonClicked) return;
  // Both the guard against a second press, which would start the count over, and the switch that
  // lets OnFrame run TickCountdown.
  resumeButtonClicked = true;
  lastFrameTime = Time::Real();
  SetPausePanelEnable(false);
  SetEnableDownCount(true);
  // With the default values the level runs again after about three seconds, and the box closes
  // about half a second later.
  SetDownCount(countTimes);
}

// The level resumes on the step to nought, not when the box closes; the timer then measures the
// time between the two. An unchanged value does nothing, so nought is handled once per count.
void GameResumeViewModel::SetDownCount(int value) {
  if (!SetProperty(downCount, value, "DownCount")) return;
  if (value <= 0) {
    if (!enterWithPauseState) Resume();
    timer = delayTime;
  }
  countEvent.SetTrigger();
}

// Writes the field directly, so listeners are told and the trigger fires even for an unchanged
// value. Negative input becomes 0.
void GameResumeViewModel::SetDownCountWithoutGO(int value) {
  downCount = std::max(value, 0);
  NotifyPropertyChanged("DownCount");
  if (downCount == 0) timer = 0;
  countEvent.SetTrigger();
}

void GameResumeViewModel::OnFrame() {
  if (Input::WasBackReleased()) {
    if (const auto screens = shell::ScreenManagerEx::Instance()) screens->OnExecutePhysicExit();
  }
  if (resumeButtonClicked) TickCountdown();
}

void GameResumeViewModel::TickCountdown() {
  if (downCount > 0) {
    // Each step waits for more than a full real second since the last, and a long frame still
    // takes off just one: after a frame of 2.5 seconds, 3 becomes 2, not 1.
    if (Time::Real() - lastFrameTime > 1) {
      lastFrameTime = Time::Real();
      SetDownCount(downCount - 1);
    }
    return;
  }
  if (!enableDownCount) return;
  timer -= Time::UnscaledDelta();
  if (timer < 0) FinishResume();
}

void GameResumeViewModel::FinishResume() {
  resumeButtonClicked = false;
  pauseCanExcute = true;
  enterWithPauseState = false;
  SetEnableDownCount(false);
  // Turning the mask off runs a PendingAction, so that action comes before the pause box is
  // closed, but with pausing already allowed again.
  SetEnableInputMask(false);
  // The level has run since the count reached nought, and a box may have opened over this one since: the hero's fall
  // brings the box that revives him, which must stay.
  MessageBoxManager& boxes = *MessageBoxManager::Instance();
  if (std::ranges::count(boxes.MsgboxNameStack(), kPauseBox) > 0) boxes.Close(kPauseBox, true);
}

void GameResumeViewModel::ExitCommand() { MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

void GameResumeViewModel::OptionCommand() {
  MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::SettingMessageBox);
}

// ---- Ending the run

void GameResumeViewModel::SendExitAnalytics(const char* exitType) const {
  const auto play = shell::GamePlayStateController::Instance();
  play->SetExitType(exitType);
  play->SendData();
}

// A confirmed success is the only caller that passes true for isClearLevel, and giving up the only
// one for forceExit; leaving for town and restarting pass false for both. The status is noted
// before the request goes out, because OnReplyEndGameLevel drops a reply that finds none.
void GameResumeViewModel::EndRun(bool isClearLevel, bool forceExit, EndGameStatus status) {
  endGameStatus = status;
  client::Server().EndGameLevel(isClearLevel, std::make_shared<data::KPIListMessage>(), forceExit);
}

void GameResumeViewModel::ExitGameCommand() {
  SendExitAnalytics(kTownPortal);
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  EndRun(false, false, EndGameStatus::TP);
}

void GameResumeViewModel::RestartCommand() {
  Resume();
  // Copied now because the level is started again only after the reply to the run's end.
  currentLevelID = RunLevelID();
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  EndRun(false, false, EndGameStatus::Restart);
  SendExitAnalytics(kQuit);
}

void GameResumeViewModel::BackToMainMenuCommand() {
  MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::GeneralTwoWayMessageBox,
                                      {.messageText = data::Localize("Pause.GiveUpAsk"),
                                       .resultCallback = {this, &GameResumeViewModel::OnExitGameCallback}});
}

// Yes shares the TP status with ExitGameCommand, so both load the hub scene; they differ in the
// forced exit and in the exit type reported. Any other answer changes nothing.
void GameResumeViewModel::OnExitGameCallback(shell::MessageBoxResult result) {
  if (result != shell::MessageBoxResult::Yes) return;
  SendExitAnalytics(kQuit);
  // The server rules drop the run's gold, soul and loot.
  EndRun(false, true, EndGameStatus::TP);
}

void GameResumeViewModel::ConfirmSuccessCommand() {
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  currentLevelID = RunLevelID();
  EndRun(true, false, EndGameStatus::GameEnd);
}

void GameResumeViewModel::OnReplyEndGameLevel() {
  const std::optional<EndGameStatus> status = std::exchange(endGameStatus, std::nullopt);
  if (!status) return;
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (*status) {
    case EndGameStatus::GameEnd:
      MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
      GameEndingViewModel::Instance()->OpenGameEndingPanel(currentLevelID);
      break;
    case EndGameStatus::Restart:
      restartPending = true;
      client::Server().StartGame(currentLevelID);
      NetworkHoldManager::Instance()->OpenNetworkMessageBox();
      break;
    case EndGameStatus::TP:
      Resume();
      shell::SceneLoaderManager::LoadScene(shell::SceneLoaderManager::kHubScene);
      break;
  }
  SendPassLevelAnalytics();
}

// Reports nothing without a level id, for a level the bag's level states already hold, or when the
// current character is not in the bag. With no room manager the dungeon level is sent as 0.
void GameResumeViewModel::SendPassLevelAnalytics() const {
  const std::string& levelID = RunLevelID();
  const data::BagManager& bag = data::BagManager::Instance();
  const auto* character = bag.CharacterDictionary().Find(data::PlayerCharacter::Instance().CurrentCharacter());
  if (levelID.empty() || bag.LevelStateDictionary().Contains(levelID) || !character) return;
  const auto run = dungeon::DungeonRoomManager::Existing();
  platform::SendAnalytics(platform::Analytic::PassLevelData{
      .LevelDifficulty = levelID, .currentLevel = (*character)->Level(), .Level = run ? run->mainDungeonLevel : 0});
}

void GameResumeViewModel::OnReplyStartGame(LevelResult result, const std::string&) {
  if (!std::exchange(restartPending, false)) return;
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  if (result != LevelResult::Success) return;
  Resume();
  shell::SceneLoaderManager::LoadScene(Self().GetScene()->Name());
}

// ---- Storing the run

void GameResumeViewModel::ExitApplication() {
  // A dead hero's run is not stored; the application quits at once.
  if (HeroIsDead()) return Engine::Current().Quit();
  const auto storage = dungeon::DungeonRoomManager::Instance()->GenerateStorageData();
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  savePending = true;
  client::Server().SaveDungeonData(storage);
  SetLockInput(true);
}

void GameResumeViewModel::OnReplySaveDungeonData(LevelResult result) {
  if (!std::exchange(savePending, false)) return;
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  // Unlocked for either result, since after a failure the player may stay in the pause box.
  SetLockInput(false);
  if (result == LevelResult::Success) return Engine::Current().Quit();
  OfferQuitWithoutSaving();
}

// Quitting after a failed store loses the run, so it is the player's choice; staying keeps the pause box, from which
// the store can be tried again.
void GameResumeViewModel::OfferQuitWithoutSaving() {
  using data::Localize;
  MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::GeneralTwoWayMessageBox,
                                      {.titleText = Localize("Saves.CannotSaveTitle"),
                                       .messageText = Localize("Saves.CannotStoreRun"),
                                       .yesText = Localize("Saves.QuitUnsaved"),
                                       .noText = Localize("Saves.Stay"),
                                       .resultCallback = {this, [](shell::MessageBoxResult answer) {
                                                            if (answer == shell::MessageBoxResult::Yes)
                                                              Engine::Current().Quit();
                                                          }}});
}

}  // namespace screens
