/*
 * Hides its object at the start and shows it once the mission whose reward is this character has
 * been claimed, either at once from the player's missions or later through the mission's change
 * event.
 */
#include "screens/meta/hub/npc_unlock_helper.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/records/progress_records.h"

namespace screens {

REGISTER_TYPE(NpcUnlockHelper, Component);

void NpcUnlockHelper::Describe(Type<NpcUnlockHelper>& type) { type.Fields<&NpcUnlockHelper::unlockNpcID>(); }

void NpcUnlockHelper::OnStart() {
  if (Self().Active()) Self().SetActive(false);
  const auto& owned = data::BagManager::Instance().AchivementMissionItemDictionary();
  for (const auto& [id, row] : data::GameDataSet::Instance().achievementMissionDataDictionary) {
    if (row->RewardType != data::RewardType::UnlockNpc || row->UnlockNpcID != unlockNpcID) continue;
    // A mission the player has no entry for is passed over, and the object stays hidden.
    const auto mission = owned.GetOr(id);
    if (!mission) continue;
    missionMessage = mission;
    if (mission->State() == data::MissionState::Claimed) {
      Self().SetActive(true);
    } else {
      mission->PropertyChanged.Add(this, &NpcUnlockHelper::OnMissionChanged);
    }
  }
}

// The mission can outlive this component, so its handler must be taken off before the component
// goes.
void NpcUnlockHelper::OnDestroy() { StopWatching(); }

void NpcUnlockHelper::OnMissionChanged(Object&, PropertyName name) {
  // The event reports other properties and other states too; the claimed state alone counts.
  if (name != "State" || !missionMessage || missionMessage->State() != data::MissionState::Claimed) return;
  Self().SetActive(true);
  StopWatching();
}

void NpcUnlockHelper::StopWatching() {
  if (missionMessage) missionMessage->PropertyChanged.RemoveAll(this);
}

}  // namespace screens
