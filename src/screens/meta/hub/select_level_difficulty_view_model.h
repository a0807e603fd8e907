#pragma once

#include <string>

#include "data/records/progress_records.h"
#include "foundation/binding/collections/observable_dictionary.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace screens {

/// The panel that a run begins from: one of three difficulties, each opened by clearing the one before it.
class SelectLevelDifficultyViewModel : public BindableBehaviour, public SceneSingleton<SelectLevelDifficultyViewModel> {
 public:
  /// A difficulty's name is its row, its record of clears and a run's level id.
  enum class LevelDifficulty { Normal, Rarity, Legend };

  static void Describe(Type<SelectLevelDifficultyViewModel>& type);

  LevelDifficulty SelectedDifficulty() const { return selectedDifficulty; }
  int GamePlus() const { return gamePlus; }
  bool UnlockedRarity() const { return VertifyUnlockDifficulty("Normal"); }
  bool UnlockedLegend() const { return VertifyUnlockDifficulty("Rarity"); }
  std::string NormalHPAddition() const { return Addition("Normal", true); }
  std::string RarityHPAddition() const { return Addition("Rarity", true); }
  std::string LegendHPAddition() const { return Addition("Legend", true); }
  std::string NormalAttackAddition() const { return Addition("Normal", false); }
  std::string RarityAttackAddition() const { return Addition("Rarity", false); }
  std::string LegendAttackAddition() const { return Addition("Legend", false); }

  /// A clear of that difficulty is on record.
  bool VertifyUnlockDifficulty(const std::string& name) const;
  /// The panel offers more than Normal.
  bool VertifyEnterSelectPanel() const { return VertifyUnlockDifficulty("Normal"); }

  /// Called with the chosen difficulty's name; whoever opens the panel adds to it and removes itself.
  Event<const std::string&> enterGameAction;

  /// Closes the panel and hands on the chosen difficulty.
  void EnterGame();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  /// The panel opens on Normal.
  void SelectNormalAnew();

  void Select(LevelDifficulty difficulty);
  void SelectNomal() { Select(LevelDifficulty::Normal); }
  void SelectRarity() { Select(LevelDifficulty::Rarity); }
  void SelectLegend() { Select(LevelDifficulty::Legend); }
  int CountGamePlus(const std::string& name) const;
  std::string Addition(const std::string& name, bool hp) const;

  const ObservableDictionary<std::string, std::shared_ptr<data::LevelState>>* levelStateItems = nullptr;
  int gamePlus = 1;
  LevelDifficulty selectedDifficulty = LevelDifficulty::Normal;
};

}  // namespace screens
