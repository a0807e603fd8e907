#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/models/offers/reward_item_model.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"
#include "screens/run/condition_item_model.h"
#include "screens/run/in_game_kpi_manager.h"

namespace data {
struct LevelEndingData;
class LevelState;
}  // namespace data

namespace screens {

/// The boxes after a cleared run: the story ending that the run earned, thanks, the clear rewards one by one, and on a
/// difficulty's first clear the next one; then the town. Through the run it follows the conditions of the endings.
class GameEndingViewModel : public BindableBehaviour,
                            public SceneSingleton<GameEndingViewModel>,
                            public EachTargetKPIContainer<ConditionItemModel> {
 public:
  enum class EndingPanelContainer { None, UnlockEnding, Thanks, Rewards, UnlockLevelDiffculty };

  /// Seconds between two rewards shown by themselves.
  static constexpr float kRevealSeconds = 2.5f;

  static void Describe(Type<GameEndingViewModel>& type);

  /// For the difficulty id of the cleared run.
  void OpenGameEndingPanel(const std::string& levelID);
  void EnterNextCommand();
  /// For developers.
  void EnterEndingPanelTest() { OpenGameEndingPanel("Normal"); }

  int GamePlus() const { return gamePlus; }
  EndingPanelContainer CurrentContainer() const { return currentContainer; }
  void SetCurrentContainer(EndingPanelContainer value) { SetProperty(currentContainer, value); }
  /// Read from the chosen ending's row, so that it follows a change of language.
  std::string StoryDescription() const;
  const std::string& ImageName() const { return imageName; }
  std::string ThanksText() const;
  const auto& RewardsList() const { return rewardsList; }
  const std::string& Difficulty() const { return difficulty; }
  const std::string& AttackAddition() const { return attackAddition; }
  const std::string& HPAddition() const { return hpAddition; }
  const std::vector<std::shared_ptr<ConditionItemModel>>& Conditions() const { return conditions; }

  /// The ending that the done conditions earn among `endings`: null when none does, else one drawn by weight with
  /// `draw` in 0.01 up to the sum of the weights.
  static std::shared_ptr<const data::LevelEndingData> ChooseEnding(
      const std::vector<std::shared_ptr<const data::LevelEndingData>>& earned, float draw);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  bool CanEnterNext() const;
  void SetDifficultyProperties();
  void ChooseStory();
  void FillRewards();
  void RevealNextReward();
  /// Null when the progress does not know the difficulty.
  const data::LevelState* LevelStateOfRun() const;
  std::vector<std::shared_ptr<ConditionItemModel>> KPITargets() const override { return conditions; }

  std::string currentLevelID;
  int gamePlus = 0;
  std::vector<std::shared_ptr<ConditionItemModel>> conditions;
  std::vector<std::shared_ptr<const data::LevelEndingData>> endingPengdingList;
  std::string imageName;
  EndingPanelContainer currentContainer = EndingPanelContainer::None;
  EndingPanelContainer preContainer = EndingPanelContainer::None;
  std::shared_ptr<const data::LevelEndingData> chosenEnding;
  std::vector<std::shared_ptr<data::RewardItemModel>> rewards;
  std::shared_ptr<data::RewardItemModel> nextReward;
  float timer = 0;
  ObservableList<std::shared_ptr<data::RewardItemModel>> rewardsList;
  std::string difficulty;
  std::string attackAddition, hpAddition;
};

}  // namespace screens
