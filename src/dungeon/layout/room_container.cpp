/*
 * Starts the building of a floor when a level starts, and supplies the room templates for it.
 * RoomContainer sets up the first floor and registers itself with the manager; DummyRoomContainer
 * reuses that registered container, so it has to start later. The builder calls back into
 * GetRandomRoom for its rooms, and those choices use the builder's counted draws. The record of
 * drawn templates is copied to a cache, and only the cache goes into a save.
 */
#include "dungeon/layout/room_container.h"

#include <algorithm>
#include <set>

#include "data/saves/game_storage_message.h"
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room_template.h"
#include "dungeon/rooms/dungeon_door_trigger.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "shell/level/game_play_state_controller.h"

namespace dungeon {
namespace {

RoomTemplate& Draw(const RoomContainer::Templates& templates) {
  return *templates.at(DungeonBuilder::Instance()->RandomIndex(templates.size()));
}

/// The files and fields at fault in a level whose rooms cannot be read were logged as the level was read.
bool TryBuildDungeon(Component& level, SceneObject& parent) {
  // An empty template list or a bad index throws somewhere below; here that becomes a flag and a
  // message. The flag is set on both paths, so a good floor clears an earlier failure.
  DungeonRoomManager& manager = *DungeonRoomManager::Instance();
  try {
    manager.BuildDungeon(parent);
    manager.floorBroken = false;
    return true;
  } catch (const std::exception& error) {
    manager.floorBroken = true;
    shell::GamePlayStateController::TellBroken(
        level, fmt::format("{0}: the floor cannot be built: {1}", manager.CurrentDungeonLevel(), error.what()));
    return false;
  }
}

/// Paths lead through doors, whether or not they are shut just now.
void BuildFloor(Component& level, SceneObject& parent, NavSurface& navmesh) {
  // A floor that failed gets no navigation mesh.
  if (!TryBuildDungeon(level, parent)) return;
  for (const auto& door : parent.GetComponentsInChildren<DungeonDoorTrigger>(Inactive::Include)) {
    // The exclusions must be in place before the bake, and doors on inactive objects need them
    // too.
    door->lockCollider->Self().GetOrAddComponent<NavExclusion>();
  }
  navmesh.Bake();
}

}  // namespace

REGISTER_TYPE(RoomContainer, Component);
REGISTER_TYPE(DummyRoomContainer, Component);

void RoomContainer::ConfigData::Describe(Type<ConfigData>& type) {
  using T = ConfigData;
  type.Fields<&T::sourceTemplate, &T::treasureTemplate, &T::bossTemplate, &T::businessMan, &T::itemTeleporter>();
  type.Fields<&T::checkPoint, &T::npcTemplate, &T::safeRoomTemplate, &T::bossCheckPoint>();
  type.Fields<&T::leftDoorTemplate, &T::rightDoorTemplate, &T::frontDoorTemplate>();
}

void RoomContainer::Describe(Type<RoomContainer>& type) {
  using T = RoomContainer;
  type.Fields<&T::startTemplate, &T::configs, &T::horizontalCorridor, &T::verticalCorridor>();
  type.Fields<&T::levelTeleporterTemplate, &T::bossLevelTeleporter, &T::enemyConfig, &T::npcConfig, &T::bgmAudioName>();
  type.Fields<&T::dynamicGroup, &T::navmesh, &T::tester>();
}

void RoomContainer::OnStart() {
  if (tester) return;
  DungeonRoomManager& manager = *DungeonRoomManager::Instance();
  // Draws of an earlier run are forgotten before the first new one is recorded.
  ClearData();
  SetConfigWithIndex(0);
  // CreateDungeonData reads its templates through this, so it must be set before the floor is
  // built.
  DungeonBuilder::Instance()->container = this;
  DungeonBuilder::Instance()->buildStartRoom = true;
  manager.roomTemplate = this;
  BuildFloor(*this, *dynamicGroup, *navmesh);
  Self().SetParent(manager.Self());
}

void RoomContainer::RandomConfig() { currentConfigIndex = DungeonBuilder::Instance()->RandomIndex(configs.size()); }

RoomTemplate& RoomContainer::GetRandomRoom(RoomTemplateType type) {
  const ConfigData& config = CurrentConfig();
  switch (type) {
    case RoomTemplateType::Treasure:
      return Draw(config.treasureTemplate);
    case RoomTemplateType::Boss:
      return Draw(config.bossTemplate);
    case RoomTemplateType::BusinessMan:
      return Draw(config.businessMan);
    case RoomTemplateType::ItemTeleporter:
      return Draw(config.itemTeleporter);
    case RoomTemplateType::NPC:
      return Draw(config.npcTemplate);
    case RoomTemplateType::CheckPointRoom:
      // The last floor has one fixed exit room and takes no draw for it, unlike the other floors.
      return rules.isLastFloor ? *config.bossCheckPoint : Draw(config.checkPoint);
    case RoomTemplateType::Normal:
      break;
  }
  return GetNormalRandomRoom();
}

RoomTemplate& RoomContainer::GetNormalRandomRoom() {
  ConfigData& config = configs.at(currentConfigIndex);
  const std::set<int> drawn(config.removedIndex.begin(), config.removedIndex.end());
  // The set counts repeats once: with three templates, 0, 2, 0 is two of them and the list stays.
  // Once 1 has come up as well, the next call empties it.
  if (drawn.size() >= config.sourceTemplate.size()) config.removedIndex.clear();

  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(config.sourceTemplate); ++index) {
    const int level = config.sourceTemplate[index]->spwanLevel;
    // Level 0 fits every floor, and without `spawnLevels` all templates do. With levels 1 and 2
    // allowed, templates of level 0 and 1 pass and one of level 3 does not.
    if (level == 0 || !rules.spawnLevels || std::ranges::count(*rules.spawnLevels, level) > 0)
      candidates.push_back(index);
  }
  // The draw picks a place in `candidates`, which holds template indices: from 0, 4, 7 a draw of 1
  // gives template 4. If nothing fits, RandomIndex throws.
  const int index = candidates.at(DungeonBuilder::Instance()->RandomIndex(candidates.size()));
  config.removedIndex.push_back(index);
  return *config.sourceTemplate[index];
}

void RoomContainer::SaveCurrentRemoveIndex() {
  for (ConfigData& config : configs) {
    // Draws made after this call stay out of a save until the next call.
    config.cachedRemoveIndex = config.removedIndex;
    for (const Ref<RoomTemplate>& room : config.sourceTemplate) room->SaveCacheData();
  }
}

void RoomContainer::SerializeConfigTemplate(data::GameStorageMessage& message) const {
  // Emptied first, so that writing to the same message twice does not double the entries.
  message.configsData.clear();
  message.roomTemplateData.clear();
  for (int configIndex = 0; const ConfigData& config : configs) {
    message.configsData.push_back(data::GameRoomConfigData{config.cachedRemoveIndex});
    for (int templateIndex = 0; const Ref<RoomTemplate>& room : config.sourceTemplate) {
      // Both indices are stored with the template, since loading finds it again by position.
      // Reordering configs or templates would give old data to other rooms.
      room->SerailizeTemplateIndex(message, templateIndex++, configIndex);
    }
    ++configIndex;
  }
}

void RoomContainer::DeserializeConfigTemplate(const data::GameStorageMessage& message) {
  SetConfigWithIndex(message.configIndex);
  for (const data::GameRoomTemplateData& stored : message.roomTemplateData) {
    // An index that this level does not have throws, whereas surplus entries of `configsData`
    // below are passed over.
    configs.at(stored.configIndex).sourceTemplate.at(stored.templateIndex)->DeserializeTemplateIndex(stored);
  }
  for (size_t index = 0; index < std::min(configs.size(), message.configsData.size()); ++index) {
    const auto& stored = message.configsData[index];
    // Both lists are set, so a save written before the next snapshot repeats what was loaded.
    if (stored) configs[index].cachedRemoveIndex = configs[index].removedIndex = stored->removedRoomIndex;
  }
}

void RoomContainer::ClearData() {
  for (ConfigData& config : configs) {
    config.removedIndex.clear();
    config.cachedRemoveIndex.clear();
    for (const Ref<RoomTemplate>& room : config.sourceTemplate) room->ClearData();
  }
}

void DummyRoomContainer::Describe(Type<DummyRoomContainer>& type) { type.Fields<&DummyRoomContainer::navmesh>(); }

void DummyRoomContainer::OnStart() {
  DungeonRoomManager& manager = *DungeonRoomManager::Instance();
  DungeonBuilder::Instance()->buildStartRoom = false;
  // A config is drawn only if no stored data was loaded, as the extra draw would move the count.
  if (!manager.LoadStorageData()) manager.roomTemplate->RandomConfig();
  // The container outlives its first level here, so its group is pointed at this level's object
  // before anything is built.
  manager.roomTemplate->dynamicGroup = Self();
  BuildFloor(*this, Self(), *navmesh);
}

}  // namespace dungeon
