#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/encounter_rows.h"
#include "dungeon/elements/fixture.h"
#include "dungeon/npcs/random_item_storage_data.h"
#include "server/protocol/results.h"

namespace data {
class RewardItemModel;
}
namespace screens {
class ConditionItemModel;
}

namespace dungeon {

/// A dweller that talks through the dungeon's NPC dialog: its row names it, gives its words and its price.
class BaseDungeonNpc : public Fixture, public IRandomControllerItem {
 public:
  static void Describe(Type<BaseDungeonNpc>& type);

  void ExcuteAction() override;
  void InitControllerItem(const std::shared_ptr<RandomItemStorageData>& shared) override { storageData = shared; }
  data::MissionResult Progress() const { return storageData->missionResult; }
  /// Its row in the dwellers' table.
  const std::string& ItemID() const { return npcItemID; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

  /// What this kind does when used, once the dialog holds its row.
  virtual void ExcuteCustomAction() = 0;
  /// The dialog's answer: true after a purchase, or for a free offer.
  virtual void SelectedNpcCallBack(bool accepted) = 0;

  /// Opens the dialog and listens for its one answer. Only this hears the dialog, so another dweller's answer is
  /// never taken for this one's.
  void OpenDialog();
  void SetProgress(data::MissionResult value);
  /// Draws one of the row's rewards; null for a row without any.
  std::shared_ptr<data::RewardItemModel> ChooseReward() const;

  std::string npcItemID;
  std::shared_ptr<const data::DungeonNpcItemData> row;
  std::shared_ptr<RandomItemStorageData> storageData = std::make_shared<RandomItemStorageData>();
  /// Heard as the dialog opens.
  std::string voiceAudioName;

 private:
  void OnDialogAnswer(bool accepted);
};

/// Joins the hero as a companion robot for the price of its row.
class DungeonNomalNpc : public BaseDungeonNpc {
 public:
  static void Describe(Type<DungeonNomalNpc>& type);

  /// Writes the record into its element's text.
  void RefreshStorageDataOnDestory() const;

 private:
  void ExcuteCustomAction() override;
  void SelectedNpcCallBack(bool accepted) override;

  Ref<SceneObject> robotTemplate;
};

/// Hands out a task of the floor, and its reward once it is done.
class MissionNpc : public BaseDungeonNpc {
 public:
  static void Describe(Type<MissionNpc>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ExcuteCustomAction() override;
  void SelectedNpcCallBack(bool accepted) override;

  const data::RewardNpcItemData* Rewarding() const;
  bool RandomMission();
  void OnMissionComplete();
  void ClaimReward();

  std::shared_ptr<screens::ConditionItemModel> conditionModel;
  std::string missionName, missionID;
};

/// Grants a random buff, or drops a treasure box, once.
class CreatorNpc : public BaseDungeonNpc {
 public:
  static void Describe(Type<CreatorNpc>& type);

 private:
  void ExcuteCustomAction() override;
  void SelectedNpcCallBack(bool accepted) override;

  std::vector<Ref<SceneObject>> buffConfigs;
  bool useTreasureBox = false;
};

}  // namespace dungeon
