/*
 * Draws a sprite as one quad: works out its size and placement, leaves it out when the view does
 * not see its box, and otherwise writes its four corners to the list. Without a sprite it neither
 * draws nor prepares anything.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/ui/sprites/sprite.h"

namespace engine {
namespace {

constexpr float kPixelsPerMetre = 100;

}  // namespace

REGISTER_TYPE(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Fields<&SpriteRenderer::sprite, &SpriteRenderer::color, &SpriteRenderer::size, &SpriteRenderer::facesCamera>();
  type.Setters<&SpriteRenderer::SetSprite, &SpriteRenderer::SetColor>();
}

void SpriteRenderer::Prepare(const Preparation& preparation) const {
  if (sprite) preparation.use(sprite->GetTexture());
}

// The quad goes straight into the list, which a batch of its own would only be copied into.
void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  // By default 50 by 200 pixels become 0.5 by 2 metres, before the object's scale.
  const Vec2 extent = size.value_or(sprite->Size() / kPixelsPerMetre);
  // Facing the camera replaces only the rotation; position and scale still come from the object.
  const Mat4 toWorld =
      facesCamera ? Compose(Self().Position(), list.GetView().rotation, Self().WorldScale()) : Self().LocalToWorld();
  if (!list.Sees(Transformed({{}, {extent / 2.0f, 0}}, toWorld))) return;
  const std::shared_ptr<const Texture>& texture = sprite->GetTexture();
  const Rect uv = sprite->UvOn(*texture);
  // Points run from 0 to 1, so taking off a half centres the quad on the object.
  const auto corner = [&](Vec2 point) {
    return BatchVertex{toWorld * Vec4((point - 0.5f) * extent, 0, 1), Sprite::UvAt(uv, point), color};
  };
  list.BeginQuads(texture, SharedMaterial(), OwnValues(), std::nullopt, sortingOrder);
  list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  list.EndQuads();
}

}  // namespace engine
