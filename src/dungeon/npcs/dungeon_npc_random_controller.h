#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/mission_enums.h"
#include "dungeon/dungeon_item.h"
#include "dungeon/dungeon_serializer.h"
#include "dungeon/elements/fixture.h"
#include "dungeon/npcs/random_item_storage_data.h"
#include "engine/scene/component.h"

namespace dungeon {

/// A floor on which a dweller may appear: x is the main level, y the floor of it.
struct LevelCondition {
  static void Describe(Type<LevelCondition>& type);

  data::KPICompleteFunction condition = data::KPICompleteFunction::Always;
  Vec2 level{};
};

/// One dweller that a spot may hold.
struct NpcRandomConfig {
  static void Describe(Type<NpcRandomConfig>& type);

  Ref<SceneObject> npcTemplate;
  float weight = 1;
  /// The running sum of the weights, up to this one.
  float weightFlag = 0;
  /// The chance of a spot that holds this one or none.
  float random = 0;
  std::vector<LevelCondition> conditions;
};

/// A spot of a room that decides, the first time that the room is made, which dweller stands there, and keeps that
/// and the dweller's progress for the rest of the run.
class DungeonNpcRandomController : public Component,
                                   public IDungeonItem,
                                   public IDungeonElementSerializer,
                                   public IPersistentElement {
 public:
  static void Describe(Type<DungeonNpcRandomController>& type);

  void InitStorageData(const std::string& text) override;
  void RefreshStorageData() override;
  void EnterRoom() override;
  void ExitRoom() override;
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<Element>& element) override;
  std::string Serialize(const std::shared_ptr<Element>& owner) const;

  /// Whether the level conditions hold on that floor.
  static bool VerifyCondition(const std::vector<LevelCondition>& conditions, int mainLevel, int subLevel);
  /// The config that a draw of `r`, between 0.01 and the sum of the weights, picks; stores its place from 1.
  const NpcRandomConfig& RandomNpc(float r);

  const RandomItemStorageData& StorageData() const { return *storageData; }
  const Ref<SceneObject>& CreatedNpc() const { return npcObject; }

  bool singleRandom = false;
  std::vector<NpcRandomConfig> config;

 private:
  bool VerifyRandomResult();
  void InitNomalRoomTemplate();
  void InitNpcRoomTemplate();
  void Create(const Ref<SceneObject>& npcTemplate);

  std::weak_ptr<Element> owner;
  Ref<SceneObject> npcObject;
  Ref<IDungeonItem> npcItem;
  std::shared_ptr<RandomItemStorageData> storageData = std::make_shared<RandomItemStorageData>();
};

}  // namespace dungeon
