#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Image;
}
namespace dungeon {
class IMinimapItem;
}

namespace screens {

/// Places the hero's and the items' icons on the minimap, and scrolls the map once the hero's icon leaves the middle.
class MinimapPlayerController : public Component {
 public:
  static void Describe(Type<MinimapPlayerController>& type);

  /// After every frame, from the in-run interface's root.
  void OnLateUpdate();
  int IconCount() const { return static_cast<int>(minimapItemDictionary.Count()); }

  float scale = 3;

 private:
  Vec3 MapPoint(Vec3 world, Vec3 basePoint) const;
  void PlaceItemIcons(Vec3 basePoint);
  void ScrollWithPlayer(Vec3 playerOnMap);

  /// Half the width and height, in minimap units, of where the hero's icon moves before the map scrolls.
  Vec2 moveRange{40, 30};
  Ref<SceneObject> playerIcon;
  Ref<SceneObject> mapItemTemplate;
  Ref<SceneObject> content;
  OrderedMap<Ref<dungeon::IMinimapItem>, Ref<Image>> minimapItemDictionary;
};

}  // namespace screens
