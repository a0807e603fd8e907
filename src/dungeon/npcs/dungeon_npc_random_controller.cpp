/*
 * Decides which dweller stands at a spot and creates it under this object. InitStorageData loads
 * the record, then either one entry passes a yes-or-no draw or one of several is picked by weight;
 * the outcome goes into the record, so loading it again gives the same choice. Create shares that
 * record with the dweller, whose progress thereby reaches RefreshStorageData. Room events are
 * passed on to it.
 */
#include "dungeon/npcs/dungeon_npc_random_controller.h"

#include <cmath>

#include "dungeon/elements/element.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"

namespace dungeon {

using data::KPICompleteFunction;

REGISTER_TYPE(DungeonNpcRandomController, Component, IDungeonItem, IDungeonElementSerializer);

void LevelCondition::Describe(Type<LevelCondition>& type) {
  type.Fields<&LevelCondition::condition, &LevelCondition::level>();
}

void NpcRandomConfig::Describe(Type<NpcRandomConfig>& type) {
  using T = NpcRandomConfig;
  type.Fields<&T::npcTemplate, &T::weight, &T::random, &T::conditions>();
}

void DungeonNpcRandomController::Describe(Type<DungeonNpcRandomController>& type) {
  type.Fields<&DungeonNpcRandomController::singleRandom, &DungeonNpcRandomController::config>();
}

void DungeonNpcRandomController::InitStorageData(const std::string& text) {
  *storageData = RandomItemStorageData::FromText(text);
  if (config.empty()) return;
  if (singleRandom) {
    InitNomalRoomTemplate();
  } else {
    InitNpcRoomTemplate();
  }
}

void DungeonNpcRandomController::InitNomalRoomTemplate() {
  if (VerifyRandomResult()) Create(config.front().npcTemplate);
}

void DungeonNpcRandomController::InitNpcRoomTemplate() {
  const int stored = storageData->offsetIndex;
  // Places count from 1, and 0 means that nothing was drawn. With three entries a stored 3 takes
  // config[2], while a stored 4 falls through to a new draw.
  if (stored > 0 && stored <= std::ssize(config)) return Create(config[stored - 1].npcTemplate);
  float total = 0;
  for (const NpcRandomConfig& entry : config) total += entry.weight;
  // The lower bound lies above 0 because RandomNpc's first interval leaves out 0.
  Create(RandomNpc(Random::Range(0.01f, total)).npcTemplate);
}

const NpcRandomConfig& DungeonNpcRandomController::RandomNpc(float r) {
  float sum = 0;
  for (NpcRandomConfig& entry : config) entry.weightFlag = sum += entry.weight;
  storageData->offsetIndex = 0;
  float previous = 0;
  for (const NpcRandomConfig& entry : config) {
    ++storageData->offsetIndex;
    // Each entry owns the interval from the previous sum, exclusive, to its own, inclusive.
    // Weights 1, 2 and 1 give sums 1, 3 and 4, so 2.5 picks the second; a weight of 0 leaves an
    // empty interval.
    if (previous < r && r <= entry.weightFlag) return entry;
    previous = entry.weightFlag;
  }
  // Reached when r lies outside the intervals, such as above the total: the first entry stands in,
  // and its place is stored.
  storageData->offsetIndex = 1;
  return config.front();
}

bool DungeonNpcRandomController::VerifyRandomResult() {
  // An earlier verdict stands, a refusal as well, so loading a decided spot draws nothing.
  if (storageData->randomResult != RandomResult::None) return storageData->randomResult == RandomResult::True;
  const auto run = DungeonRoomManager::Existing();
  const bool allowed = !run || VerifyCondition(config.front().conditions, run->mainDungeonLevel, run->subDungeonLevel);
  const bool chosen = allowed && Random::Value() < config.front().random;
  storageData->randomResult = chosen ? RandomResult::True : RandomResult::False;
  return chosen;
}

bool DungeonNpcRandomController::VerifyCondition(const std::vector<LevelCondition>& conditions, int mainLevel,
                                                 int subLevel) {
  // An empty list holds on every floor.
  return std::ranges::all_of(conditions, [&](const LevelCondition& entry) {
    const int x = static_cast<int>(std::lround(entry.level.x));
    const int y = static_cast<int>(std::lround(entry.level.y));
    // The main level weighs first: against a level of 2, 3, floor 2, 1 comes before and floor 3, 1
    // after.
    const bool before = mainLevel < x || (mainLevel == x && subLevel < y);
    const bool same = mainLevel == x && subLevel == y;
    switch (entry.condition) {
      case KPICompleteFunction::Never:
        return false;
      case KPICompleteFunction::Less:
        return before;
      case KPICompleteFunction::LessEqual:
        return before || same;
      case KPICompleteFunction::Greater:
        return !before && !same;
      case KPICompleteFunction::GreaterEqual:
        return !before;
      case KPICompleteFunction::Equal:
        return same;
      case KPICompleteFunction::NotEqual:
        return !same;
      default:
        return true;
    }
  });
}

void DungeonNpcRandomController::Create(const Ref<SceneObject>& npcTemplate) {
  if (!npcTemplate) return;
  npcObject = Instantiate(npcTemplate, Self().Position(), Self().Rotation(), Ref<SceneObject>(Self()));
  npcItem = npcObject->GetComponent<IDungeonItem>();
  if (const auto item = npcObject->GetComponent<IRandomControllerItem>()) item->InitControllerItem(storageData);
}

void DungeonNpcRandomController::EnterRoom() {
  if (npcItem) npcItem->EnterRoom();
}

void DungeonNpcRandomController::ExitRoom() {
  if (npcItem) npcItem->ExitRoom();
}

void DungeonNpcRandomController::SetElementOwner(const std::shared_ptr<Element>& element) {
  owner = element;
  // Passed on to a dweller that exists by now, so the element has to be set after InitStorageData
  // for the dweller to get it here.
  if (npcItem) npcItem->SetElementOwner(element);
}

void DungeonNpcRandomController::RefreshStorageData() {
  if (const auto element = owner.lock()) element->jsonStorageData = storageData->ToText();
}

std::string DungeonNpcRandomController::Serialize(const std::shared_ptr<Element>& element) const {
  return element && !npcObject ? element->jsonStorageData : std::string();
}

}  // namespace dungeon
