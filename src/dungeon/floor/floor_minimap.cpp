/*
 * Keeps the corridors' strips, the list of icons and the gliding base point for the map. Loose
 * drops have a list of their own, of which just the front one is passed on to the icons.
 * UpdateBaseMinimapPoint starts a glide, and UpdateMinimapPoint then carries it on and raises
 * BasePointUpdate at each step.
 */
#include "dungeon/floor/floor_minimap.h"

#include <algorithm>

#include "dungeon/rooms/room_data_container.h"

namespace dungeon {
namespace {

constexpr float kCorridorHalfWidth = 2;

}  // namespace

bool CorridorShape::VisibleOnMap() const {
  return (leftRoom && leftRoom->VisibleOnMap()) || (rightRoom && rightRoom->VisibleOnMap());
}

void FloorMinimap::RegisterMinimapItem(const Ref<IMinimapItem>& item) {
  if (std::ranges::count(minimapItemList, item) == 0) minimapItemList.push_back(item);
}

void FloorMinimap::UnregisterMinimapItem(const Ref<IMinimapItem>& item) {
  // An item that was not listed is not queued either, so a drop without the shared icon leaves no
  // trace here.
  if (std::erase(minimapItemList, item) > 0) pendingMinimapItems.push_back(item);
}

void FloorMinimap::RegisterDropItemMinmapData(const Ref<IMinimapItem>& item) {
  if (std::ranges::count(dropItemMinimapItems, item) > 0) return;
  // Drops that went with their floor never said so.
  std::erase_if(dropItemMinimapItems, [this](const Ref<IMinimapItem>& drop) {
    if (!drop) UnregisterMinimapItem(drop);
    return !drop;
  });
  dropItemMinimapItems.push_back(item);
  // Has no effect while the front drop is already listed, but gives the icon a new holder when the
  // old front was just swept out.
  RegisterMinimapItem(dropItemMinimapItems.front());
}

void FloorMinimap::UnregisterDropItemMinmapData(const Ref<IMinimapItem>& item) {
  if (std::erase(dropItemMinimapItems, item) == 0) return;
  UnregisterMinimapItem(item);
  // With drops A and B, only A is listed; when A goes, B takes over the icon.
  if (!dropItemMinimapItems.empty()) RegisterMinimapItem(dropItemMinimapItems.front());
}

void FloorMinimap::UpdateBaseMinimapPoint(Vec3 targetPosition) {
  if (enableBasePointLerp) return;
  startMinimapPosition = minimapBasePoint;
  targetMinimapPosition = targetPosition;
  enableBasePointLerp = true;
  glide = Timer(minimapLerpTime);
}

void FloorMinimap::UpdateMinimapPoint() {
  if (!enableBasePointLerp) return;
  glide.Update();
  minimapBasePoint = glm::mix(startMinimapPosition, targetMinimapPosition, glide.NormalizedTime());
  BasePointUpdate.Raise();
  // Cleared after the event, so listeners still see a glide in its last frame, and a new target
  // they set then is ignored.
  enableBasePointLerp = !glide.IsEnd();
}

void FloorMinimap::GenerateCorridorMinimap(Vec3 position, bool horizontal, float length, const CorridorShape& rooms) {
  const float west = position.x - kCorridorHalfWidth;
  const float south = position.z - kCorridorHalfWidth;
  const float east = position.x + kCorridorHalfWidth + (horizontal ? length : 0);
  const float north = position.z + kCorridorHalfWidth + (horizontal ? 0 : length);
  const Vec3 southWest{west, 0, south}, northWest{west, 0, north}, northEast{east, 0, north}, southEast{east, 0, south};
  // Only the long sides become lines; the short ends stay open towards the rooms. A horizontal
  // corridor of length 20 at x = 0 gets lines from x = -2 to 22.
  lineDataList.push_back(horizontal ? LineData{rooms, northWest, northEast} : LineData{rooms, southWest, northWest});
  lineDataList.push_back(horizontal ? LineData{rooms, southWest, southEast} : LineData{rooms, southEast, northEast});
  areaDataList.push_back({rooms, {southWest, northWest, northEast, southEast}});
}

}  // namespace dungeon
