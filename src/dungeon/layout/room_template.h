#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/values/grid.h"

namespace data {
struct GameRoomTemplateData;
struct GameStorageMessage;
}  // namespace data

namespace dungeon {

/// A room as the layout sees it, and the variants of which each use instantiates the next.
class RoomTemplate : public Component {
 public:
  static void Describe(Type<RoomTemplate>& type);

  /// Null without variants.
  Ref<SceneObject> CreateRoomInstance(SceneObject& parent, Vec3 position);
  /// Takes the next variant, and the draws for it, without making anything.
  Ref<SceneObject> SimulateCreateRoom();

  /// Remembers the rotation as a floor begins, which is what a stored run needs to build that floor again.
  void SaveCacheData() { cachedSequence = indexSequence; }
  void SerailizeTemplateIndex(data::GameStorageMessage& message, int templateIndex, int configIndex) const;
  void DeserializeTemplateIndex(const data::GameRoomTemplateData& stored);
  void ClearData();

  IntSize size;
  /// On the outline, at most one to a side.
  std::vector<Point> doorList;
  std::vector<Ref<SceneObject>> roomContainer;
  /// 0 suits every floor.
  int spwanLevel = 0;

 private:
  void DrawRotation();

  std::vector<int> indexSequence;
  std::vector<int> cachedSequence;
};

}  // namespace dungeon
