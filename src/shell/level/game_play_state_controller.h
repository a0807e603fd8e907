#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/timeline/event_driven_controller.h"
#include "dungeon/dungeon_serializer.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "platform/analytics/events.h"

namespace engine {
class Camera;
}
namespace presentation {
class GlobalShaderController;
class ViewFlyItem;
}  // namespace presentation

namespace shell {

/// How a run has gone so far. A stored run keeps it, so that the screens at the end of a continued run count from the
/// run's start; its members are named in the stored text.
struct RunTally {
  static void Describe(Type<RunTally>& type);

  int killEnemyNumber = 0;
  int killBossNumber = 0;
  float hpConsumed = 0;
  float energyConsumed = 0;
  /// Seconds of game time.
  float playGameTime = 0;
  int attackCount = 0;
  int shootCount = 0;
  int emptyShootCount = 0;
  int takeSkillCount = 0;
  int failCount = 0;
};

/// Takes a run from the loading screen through the hero's arrival into play, on every floor, and keeps the run's tally,
/// which a stored run keeps too.
class GamePlayStateController : public BindableBehaviour,
                                public SceneSingleton<GamePlayStateController>,
                                public dungeon::IDungeonSerializer {
 public:
  enum class GameState { Safe, Fighting, Pause };

  static void Describe(Type<GamePlayStateController>& type);

  /// For a part of the run that cannot be read, which would leave the hero alone in the dark: a box over whatever
  /// shows, without a close button, whose one button quits. `fault` names the part.
  static void TellBroken(Object& teller, const std::string& fault);

  void StartLoadLevel(std::shared_ptr<AsyncOperation> operation, bool isChangeDungeon, bool storageData);
  void LoadMapLevel(std::shared_ptr<AsyncOperation> operation);
  bool InGamePlayState() const { return hsm.In("GamePlayState"); }
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }
  /// Those of the game and its screens, which are off while the map shows.
  void EnableCameras(bool flag) const;

  void StartGame() { startGameTime = Time::Game(); }
  /// Stops the run's clock; the result box shows the time from here.
  void EndGame();
  /// Brings the result screens up to date.
  void UpdateViewInfo();
  void StatisticEnemy(const std::string& enemyID);
  void StatisticBoss(const std::string& enemyID);
  void AddSkillCount(std::string_view skillItemID) { tally.takeSkillCount += !skillItemID.empty(); }
  /// Combo attacks, shots that left the barrel, and shots with an empty magazine.
  void AddAttackCount() { ++tally.attackCount; }
  void AddShootCount() { ++tally.shootCount; }
  void AddEmptyShootCount() { ++tally.emptyShootCount; }
  /// Counts one failure of the level, of that cause.
  void SetDeadType(std::string deadType);
  /// What the level's report will say, so far.
  platform::Analytic::LevelData LevelAnalyticData() const;
  void SetExitType(std::string exitType) { levelAnalyticData.ExitType = std::move(exitType); }
  /// Reports how the run has gone.
  void SendData();
  /// With the play time up to now.
  RunTally Tally() const;
  void Serialize(data::GameStorageMessage& storage) override;
  /// A run stored before runs kept their tally counts on from nought.
  void Deserialize(const data::GameStorageMessage& storage) override;

  const AnimatorTrigger& FadeBackground() const { return fadeBackground; }
  const std::string& LoadingDesc() const { return loadingDesc; }
  const std::string& RandomDesc() const { return randomDesc; }
  float Progress() const { return progress; }
  int KillBossNumber() const { return tally.killBossNumber; }
  int KillEnemyNumber() const { return tally.killEnemyNumber; }
  float HpConsumed() const { return tally.hpConsumed; }
  void SetHpConsumed(float value) { SetProperty(tally.hpConsumed, value); }
  float EnergyConsumed() const { return tally.energyConsumed; }
  void SetEnergyConsumed(float value) { SetProperty(tally.energyConsumed, value); }
  std::string PlayTimeDesc() const;
  std::string AreaDesc() const;
  std::string DeadAreaDesc() const;

  GameState gameState = GameState::Safe;

 private:
  class IdleState;
  class LoadingState;
  class LoadLevelState;
  class LoadMapLevelState;
  class WaitState;
  class WaitMapViewState;
  class PrepareState;
  class GamePlayState;

  void OnWake() override;
  void OnStart() override { StartGame(); }
  void OnFrame() override;
  void OnDestroy() override;

  void BeginLoading(std::shared_ptr<AsyncOperation> operation, std::string_view stateName);
  float PlayedSoFar() const { return playedBefore + Time::Game() - startGameTime; }
  // The arrival's timelines call these.
  void EnablePlayerModel();
  void StartLeftFly();
  void StartRightFly();

  /// The pause after a floor has loaded, and the length of the arrival.
  float waitTime = 0.5f;
  float prepareTime = 1;
  /// The keys of the lines shown while the map loads, by the level just finished.
  std::vector<std::string> mapDesc;
  /// The arrival on a level's first floor, and on the others.
  combat::EventDrivenController introEffect, normalEffect;
  Ref<presentation::ViewFlyItem> leftEyeFx, rightEyeFx;
  /// For a level that names no music of its own.
  std::string bgmAudioName;
  std::vector<Ref<Camera>> cameras;
  Ref<presentation::GlobalShaderController> shaderController;
  bool enableDebug = false;

  HierarchicalStateMachine hsm{this};
  std::shared_ptr<AsyncOperation> loadingOperation;
  bool enterNewDungeon = false;
  bool enterWithStorageData = false;
  AnimatorTrigger fadeBackground;
  std::string loadingDesc, randomDesc;
  float progress = 0;

  /// Its play time is the one shown, as the run's clock read last.
  RunTally tally;
  float startGameTime = 0;
  /// What a stored run had played before it was continued.
  float playedBefore = 0;
  /// The level's death cause and way out; its counts are the tally's, copied in as it is sent.
  platform::Analytic::LevelData levelAnalyticData;
};

}  // namespace shell
