/*
 * Moves the hero's icon and the item icons to their places on the minimap each late update, then
 * shifts the run's base point when the hero nears the edge. Icons are made the first time an item
 * is seen, kept in a dictionary, and destroyed once the run lists the item as pending.
 */
#include "screens/run/minimap/minimap_player_controller.h"

#include "dungeon/run/dungeon_room_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"

namespace screens {
namespace {

// Behind the room and line graphics, which come first under the content.
constexpr int kIconSiblingIndex = 2;

}  // namespace

REGISTER_TYPE(MinimapPlayerController, Component);

void MinimapPlayerController::Describe(Type<MinimapPlayerController>& type) {
  using T = MinimapPlayerController;
  type.Fields<&T::scale, &T::moveRange, &T::playerIcon, &T::mapItemTemplate, &T::content>();
}

// The scale has to match that of the room and line graphics, or the icons drift off the rooms.
// With scale 3, a hero 10 units along x from the base point lands at x 30.
Vec3 MinimapPlayerController::MapPoint(Vec3 world, Vec3 basePoint) const {
  const Vec3 v = (world - basePoint) * scale;
  return {v.x, v.z, 0};
}

void MinimapPlayerController::OnLateUpdate() {
  // The map box's copy sleeps with its box.
  if (!Self().IsActiveInHierarchy()) return;
  const auto run = dungeon::DungeonRoomManager::Existing();
  if (!run || !run->player) return;
  const Vec3 basePoint = run->minimapBasePoint;
  const Vec3 playerOnMap = MapPoint(run->player->Position(), basePoint);
  if (playerIcon) playerIcon->SetLocalPosition(playerOnMap);
  PlaceItemIcons(basePoint);
  // Scrolling comes last, so all icons of this frame are placed against the same base point.
  ScrollWithPlayer(playerOnMap);
}

void MinimapPlayerController::PlaceItemIcons(Vec3 basePoint) {
  dungeon::DungeonRoomManager& run = *dungeon::DungeonRoomManager::Instance();
  for (const Ref<dungeon::IMinimapItem>& item : run.minimapItemList) {
    if (!item) continue;
    Ref<Image>* icon = minimapItemDictionary.Find(item);
    if (!icon) {
      const Ref<SceneObject> made = Instantiate(mapItemTemplate, content);
      made->SetSiblingIndex(kIconSiblingIndex);
      const Ref<Image> image = made->GetComponent<Image>();
      image->SetSprite(item->IconSprite());
      icon = &minimapItemDictionary.Add(item, image);
    }
    // The entry can outlive its image, so the reference is checked before use.
    if (*icon) (*icon)->Self().SetLocalPosition(MapPoint(item->Position(), basePoint));
  }
  for (const Ref<dungeon::IMinimapItem>& gone : run.pendingMinimapItems) {
    const Ref<Image>* icon = minimapItemDictionary.Find(gone);
    if (!icon) continue;
    if (*icon) Destroy((*icon)->Self());
    minimapItemDictionary.Remove(gone);
  }
}

void MinimapPlayerController::ScrollWithPlayer(Vec3 playerOnMap) {
  dungeon::DungeonRoomManager& run = *dungeon::DungeonRoomManager::Instance();
  // No further step is asked for while the base point is still being eased.
  if (run.EnableBasePointLerp()) return;
  Vec3 target = run.minimapBasePoint;
  // The range is in map units, so it is divided by the scale to give a world step. With a range of
  // 40 and scale 3, a hero at x 41 moves the base point by about 13.3 and ends up near x 1.
  if (playerOnMap.x < -moveRange.x) target.x -= moveRange.x / scale;
  if (playerOnMap.x > moveRange.x) target.x += moveRange.x / scale;
  if (playerOnMap.y < -moveRange.y) target.z -= moveRange.y / scale;
  if (playerOnMap.y > moveRange.y) target.z += moveRange.y / scale;
  if (target != run.minimapBasePoint) run.UpdateBaseMinimapPoint(target);
}

}  // namespace screens
