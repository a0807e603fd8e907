/*
 * Leads the player through the ending panels: a story earned by the done conditions, thanks,
 * rewards, and perhaps a newly unlocked difficulty, then the hub. Opening the panel and the next
 * command set the current container, while OnFrame compares it with the previous one and swaps the
 * boxes. The rewards member is the queue of those still to be revealed; OnFrame drains it on a
 * timer, and the player may go on once it is empty.
 */
#include "screens/run/ending/game_ending_view_model.h"

#include <algorithm>
#include <array>
#include <set>

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/texts/localization.h"
#include "engine/core/random.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/scenes/scene_loader_manager.h"

namespace screens {

using Container = GameEndingViewModel::EndingPanelContainer;
using data::LevelEndingData;

namespace {

/// The difficulties, from the easiest.
constexpr std::array<std::string_view, 3> kDifficulties = {"Normal", "Rarity", "Legend"};
constexpr char kLegend[] = "Legend";

// Null for None, which OnFrame takes as no box to open.
const char* BoxOf(Container container) {
  switch (container) {
    case Container::UnlockEnding:
      return "UnlockEndingMessageBox";
    case Container::Thanks:
      return "ThanksMessageBox";
    case Container::Rewards:
      return "RewardsMessageBox";
    case Container::UnlockLevelDiffculty:
      return "UnlockLevelDiffcultyMessageBox";
    case Container::None:
      break;
  }
  return nullptr;
}

/// Whether the done conditions earn the ending: any of its list, or all of it.
bool Earns(const LevelEndingData& ending, const std::set<std::string>& done) {
  const auto isDone = [&](const std::string& id) { return done.contains(id); };
  // all_of is true for an empty list, so without this an And ending that names no conditions would
  // be earned as soon as the function was asked.
  if (ending.Mission.empty()) return false;
  return ending.MissionCondition == data::Condition::And ? std::ranges::all_of(ending.Mission, isDone)
                                                         : std::ranges::any_of(ending.Mission, isDone);
}

}  // namespace

REGISTER_TYPE(GameEndingViewModel, BindableBehaviour);

void GameEndingViewModel::Describe(Type<GameEndingViewModel>& type) {
  using T = GameEndingViewModel;
  DeclareSource(type);
  DeclareCommand<&T::EnterNextCommand, &T::CanEnterNext>(type, "EnterNextCommand");
  DeclareCommand<&T::EnterEndingPanelTest>(type, "EnterEndingPanelTest");
  type.Getters<&T::GamePlus, &T::CurrentContainer, &T::StoryDescription, &T::ImageName, &T::ThanksText, &T::RewardsList,
               &T::Difficulty, &T::AttackAddition, &T::HPAddition>();
}

void GameEndingViewModel::OnStart() {
  InGameKPIManager::Instance().RegisterContainer(this);
  data::GameDataSet::Instance().Init();
  for (const auto& [id, row] : data::GameDataSet::Instance().ConditionDataDictionary) {
    conditions.push_back(ConditionItemModel::FromRow(*row));
  }
}

std::string GameEndingViewModel::StoryDescription() const { return chosenEnding ? chosenEnding->StoryDescriptin : ""; }

std::string GameEndingViewModel::ThanksText() const { return data::Localize(data::TranslationID::ThanksText); }

// Undoes the registration made in OnStart, where the manager was given a pointer to this object.
void GameEndingViewModel::OnDestroy() { InGameKPIManager::Instance().UnRegisterContainer(this); }

// Null when the bag holds no state for the level, so callers check before reading the clear count.
const data::LevelState* GameEndingViewModel::LevelStateOfRun() const {
  const auto* state = data::BagManager::Instance().LevelStateDictionary().Find(currentLevelID);
  return state ? state->get() : nullptr;
}

void GameEndingViewModel::OpenGameEndingPanel(const std::string& levelID) {
  // Set first, because the steps below look up the difficulty row and the clear count by it.
  currentLevelID = levelID;
  SetDifficultyProperties();
  ChooseStory();
  FillRewards();
}

void GameEndingViewModel::SetDifficultyProperties() {
  SetProperty(difficulty, currentLevelID, "Difficulty");
  const auto known = std::ranges::find(kDifficulties, currentLevelID);
  if (!currentLevelID.empty() && known != kDifficulties.end()) {
    // The additions shown are those of the next difficulty. "Normal" at index 0 leads to "Rarity"
    // at 1, while "Legend" would lead to 3 and is held at 2, its own row.
    const size_t next = std::min<size_t>(known - kDifficulties.begin() + 1, kDifficulties.size() - 1);
    if (const auto row = data::GameDataSet::Instance().GetLevelDifficultyData(kDifficulties[next])) {
      SetProperty(attackAddition, Format("{0:P0}", row->AttackAddition), "AttackAddition");
      SetProperty(hpAddition, Format("{0:P0}", row->HPAddition), "HPAddition");
    }
  }
  if (const data::LevelState* state = LevelStateOfRun()) SetProperty(gamePlus, state->ClearCount(), "GamePlus");
}

// Draws by weight: each ending owns a stretch as long as its Random, open below and closed above.
// With weights 1 and 3, a draw of 0.5 takes the first ending and a draw of 2.5 the second.
std::shared_ptr<const LevelEndingData> GameEndingViewModel::ChooseEnding(
    const std::vector<std::shared_ptr<const LevelEndingData>>& earned, float draw) {
  // A lone ending is taken whatever its weight, even zero.
  if (earned.size() <= 1) return earned.empty() ? nullptr : earned.front();
  float total = 0;
  for (const auto& ending : earned) {
    if (total < draw && draw <= total + ending->Random) return ending;
    total += ending->Random;
  }
  // Reached when the draw falls in no stretch, for example when the weights are all zero.
  return earned.front();
}

void GameEndingViewModel::ChooseStory() {
  std::set<std::string> done;
  for (const auto& condition : conditions) {
    // Conditions that share an id count as done as soon as one of them is.
    if (condition->IsDone()) done.insert(condition->ConditionID());
  }
  endingPengdingList.clear();
  if (!done.empty()) {
    for (const auto& [id, ending] : data::GameDataSet::Instance().levelEndingDataDictionary) {
      if (Earns(*ending, done)) endingPengdingList.push_back(ending);
    }
  }
  float weights = 0;
  for (const auto& ending : endingPengdingList) weights += ending->Random;
  // The draw starts above zero because a draw of exactly 0 lies in no stretch. The max keeps the
  // upper bound from falling below the lower one when the weights add up to less than 0.01.
  const auto chosen = ChooseEnding(endingPengdingList, Random::Range(0.01f, std::max(weights, 0.01f)));
  // With no ending earned, the story panel is skipped.
  if (!chosen) return SetCurrentContainer(Container::Thanks);
  chosenEnding = chosen;
  // StoryDescription is computed from chosenEnding and has no field for SetProperty to compare, so
  // its change is announced by hand.
  NotifyPropertyChanged("StoryDescription");
  SetProperty(imageName, chosen->Image, "ImageName");
  SetCurrentContainer(Container::UnlockEnding);
}

// The N-th clear pays the N-th row, and the last row from then on.
void GameEndingViewModel::FillRewards() {
  rewards.clear();
  const auto difficultyRow = data::GameDataSet::Instance().GetLevelDifficultyData(currentLevelID);
  // An empty list has to stop here, since at(0) below would throw on it.
  if (!difficultyRow || difficultyRow->ClearReward.empty()) return;
  const data::LevelState* state = LevelStateOfRun();
  const int clears = static_cast<int>(difficultyRow->ClearReward.size());
  // With three rows, the first clear reads index 0, the second 1 and the fifth 2. A count of zero
  // would give -1 and is raised to 0, which also serves a level without a state.
  const int index = state ? std::max(std::min(clears, state->ClearCount()) - 1, 0) : 0;
  const auto rewardRow = data::GameDataSet::Instance().GetLevelClearRewardData(difficultyRow->ClearReward.at(index));
  if (!rewardRow) return;
  for (const data::Reward& reward : rewardRow->Rewards)
    rewards.push_back(std::make_shared<data::RewardItemModel>(reward));
  rewardsList.AddRange(rewards);
}

void GameEndingViewModel::OnFrame() {
  if (currentContainer != preContainer) {
    const auto boxes = shell::MessageBoxManager::Instance();
    // The old box closes before the new one opens, because the call closes whichever box is
    // current.
    if (preContainer != Container::None) boxes->CloseCurrentMessagebox(true);
    if (const char* box = BoxOf(currentContainer)) boxes->Open(box);
    preContainer = currentContainer;
  }
  if (currentContainer != Container::Rewards) return;
  if (timer >= kRevealSeconds) {
    RevealNextReward();
    timer = 0;
  }
  timer += Time::Delta();
}

void GameEndingViewModel::RevealNextReward() {
  // Returns before touching nextReward, so the last reward revealed stays open.
  if (rewards.empty()) return;
  if (nextReward) nextReward->SetPlayClose(true);
  nextReward = rewards.front();
  nextReward->SetPlayOpen(true);
  rewards.erase(rewards.begin());
}

bool GameEndingViewModel::CanEnterNext() const { return currentContainer != Container::Rewards || rewards.empty(); }

void GameEndingViewModel::EnterNextCommand() {
  switch (currentContainer) {
    case Container::UnlockEnding:
      return SetCurrentContainer(Container::Thanks);
    case Container::Thanks:
      SetCurrentContainer(Container::Rewards);
      // The first reward appears at once, and the zeroed timer gives it a full kRevealSeconds
      // before OnFrame brings the next.
      timer = 0;
      return RevealNextReward();
    case Container::Rewards: {
      if (!rewards.empty()) return RevealNextReward();
      const data::LevelState* state = LevelStateOfRun();
      if (!state) return;
      // Only the first clear of a difficulty announces an unlock, and "Legend" has no harder one
      // to announce. Later clears go straight to the hub.
      if (currentLevelID != kLegend && state->ClearCount() == 1)
        return SetCurrentContainer(Container::UnlockLevelDiffculty);
      return shell::SceneLoaderManager::LoadScene(shell::SceneLoaderManager::kHubScene);
    }
    case Container::UnlockLevelDiffculty:
      return shell::SceneLoaderManager::LoadScene(shell::SceneLoaderManager::kHubScene);
    case Container::None:
      return;
  }
}

}  // namespace screens
