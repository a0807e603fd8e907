/*
 * Puts an ItemLook on screen by setting the icon's sprite and tinting the glow renderers.
 */
#include "dungeon/drops/item_display.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/sprites/sprite.h"
#include "presentation/color/fx_color_manager.h"

namespace dungeon {

REGISTER_TYPE(ItemDisplay, Component);

void ItemDisplay::Describe(Type<ItemDisplay>& type) { type.Fields<&ItemDisplay::icon, &ItemDisplay::glows>(); }

void ItemDisplay::Show(const ItemLook& look) const {
  icon->SetSprite(look.iconName.empty() ? nullptr : Sprite::Find(look.iconName));
  const auto colors = presentation::FxColorManager::Instance();
  // A missing manager or an unknown key leaves no config, and the glows then turn white instead of
  // keeping the previous item's colour.
  const auto config = colors ? colors->GetConfig(look.colorKey) : std::nullopt;
  for (const Ref<Renderer>& glow : glows) glow->SetTint(config ? config->colorA : kWhite);
}

}  // namespace dungeon
