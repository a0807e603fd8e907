#pragma once

#include <vector>

#include "dungeon/drops/item_look.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace dungeon {

/// An item's icon afloat in a glow of its grade's colour, on the floor or over a merchant's stand.
class ItemDisplay : public Component {
 public:
  static void Describe(Type<ItemDisplay>& type);

  void Show(const ItemLook& look) const;

 private:
  Ref<SpriteRenderer> icon;
  std::vector<Ref<Renderer>> glows;
};

}  // namespace dungeon
