#pragma once

#include "dungeon/dungeon_serializer.h"
#include "dungeon/elements/fixture.h"
#include "dungeon/npcs/random_item_storage_data.h"

namespace engine {
class Animator;
}

namespace dungeon {

class DropController;

/// A stranger with a story to tell once: using it opens a dungeon event, whose gains fall from its drop controller.
class DungeonEventNpc : public Fixture, public IDungeonElementSerializer, public IRandomControllerItem {
 public:
  static void Describe(Type<DungeonEventNpc>& type);

  void ExcuteAction() override;
  void InitControllerItem(const std::shared_ptr<RandomItemStorageData>& shared) override { storageData = shared; }
  bool IsUsed() const { return storageData->missionResult == data::MissionResult::AlreadyClaimed; }

  /// When it stands in a room by itself, without a spot that chose it.
  void InitStorageData(const std::string& text) override { *storageData = RandomItemStorageData::FromText(text); }
  void RefreshStorageData() override;

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<DropController> dropController;
  /// Greets the hero who comes near, and dozes when left alone.
  Ref<Animator> animator;
  /// Heard as he begins his story.
  std::string voiceAudioName;
  std::shared_ptr<RandomItemStorageData> storageData = std::make_shared<RandomItemStorageData>();
};

}  // namespace dungeon
