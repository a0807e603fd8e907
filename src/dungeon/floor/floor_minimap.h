#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/time/timer.h"

namespace engine {
class Sprite;
}

namespace dungeon {

class RoomDataContainer;

/// Something that has an icon on the minimap.
class IMinimapItem {
 public:
  virtual ~IMinimapItem() = default;
  virtual Vec3 Position() const = 0;
  virtual std::shared_ptr<Sprite> IconSprite() const = 0;
};

/// A part of a corridor on the map, which shows once a room at either end does.
struct CorridorShape {
  bool VisibleOnMap() const;

  Ref<RoomDataContainer> leftRoom, rightRoom;
};

struct LineData : CorridorShape {
  Vec3 startPoint{}, endPoint{};
};

struct AreaData : CorridorShape {
  std::array<Vec3, 4> vertexList{};
};

/// What the run manager keeps for the map's views: the corridors' shapes, the icons, and the point in the middle.
class FloorMinimap {
 public:
  void RegisterMinimapItem(const Ref<IMinimapItem>& item);
  void UnregisterMinimapItem(const Ref<IMinimapItem>& item);
  /// All loose drops share one icon, that of the first.
  void RegisterDropItemMinmapData(const Ref<IMinimapItem>& item);
  void UnregisterDropItemMinmapData(const Ref<IMinimapItem>& item);

  /// Glides there; ignored during a glide.
  void UpdateBaseMinimapPoint(Vec3 targetPosition);
  bool EnableBasePointLerp() const { return enableBasePointLerp; }
  /// Each frame.
  void UpdateMinimapPoint();

  /// `position` lies half the corridor's width beyond its south or west end.
  void GenerateCorridorMinimap(Vec3 position, bool horizontal, float length, const CorridorShape& rooms);

  /// The current room, the base point or what is revealed has changed.
  Event<> BasePointUpdate;

  Vec3 minimapBasePoint{};
  float minimapLerpTime = 0.5f;
  /// A rune has revealed the whole floor.
  bool minimapVisible = false;
  std::vector<LineData> lineDataList;
  std::vector<AreaData> areaDataList;
  std::vector<Ref<IMinimapItem>> minimapItemList;
  /// The items that have gone since the view last removed their icons and emptied this.
  std::vector<Ref<IMinimapItem>> pendingMinimapItems;

 private:
  std::vector<Ref<IMinimapItem>> dropItemMinimapItems;
  bool enableBasePointLerp = false;
  Timer glide;
  Vec3 startMinimapPosition{}, targetMinimapPosition{};
};

}  // namespace dungeon
