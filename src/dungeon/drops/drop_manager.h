#pragma once

#include <string>
#include <vector>

#include "data/config/item_enums.h"
#include "foundation/singletons.h"

namespace dungeon {

class BlueprintDropItem;

/// Holds the templates of all loot, drops what has no source of its own, and remembers the floor's runes.
class DropManager : public Component, public SceneSingleton<DropManager> {
 public:
  static void Describe(Type<DropManager>& type);

  /// One that has yet to be told what it is.
  Ref<BlueprintDropItem> NewPickup(Vec3 position) const;
  /// Puts down something that the run's bag already knows by `instanceID`, or something new with instance 0.
  void DropItem(const std::string& itemID, data::ItemType type, int instanceID, Vec3 position) const;
  void DropTreasureBox(Vec3 position) const { RaiseBox(dropConfigID, position); }
  void DropChallengeTreasureBox(Vec3 position) const { RaiseBox(challengeDrop, position); }

  /// Only runes are remembered, so that none drops twice on one floor.
  void AddDropItem(const std::string& itemID, data::ItemType type);
  bool HadDropped(std::string_view itemID) const { return std::ranges::count(droppedItemList, itemID) > 0; }
  void ClearDropItem() { droppedItemList.clear(); }

  Ref<SceneObject> commonDropTemplate;
  Ref<SceneObject> soulTemplate;
  /// The chest that a boss leaves.
  Ref<SceneObject> goldTreasure;

 private:
  void RaiseBox(const std::vector<std::string>& dropRows, Vec3 position) const;

  Ref<SceneObject> treasureTemplate;
  std::vector<std::string> dropConfigID;
  std::vector<std::string> challengeDrop;
  std::vector<std::string> droppedItemList;
};

}  // namespace dungeon
