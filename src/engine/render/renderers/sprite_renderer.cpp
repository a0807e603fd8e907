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

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  const Vec2 extent = size.value_or(sprite->Size() / kPixelsPerMetre);
  const Mat4 toWorld =
      facesCamera ? Compose(Self().Position(), list.GetView().rotation, Self().WorldScale()) : Self().LocalToWorld();
  if (!list.Sees(Transformed({{}, {extent / 2.0f, 0}}, toWorld))) return;
  const auto corner = [&](Vec2 point) { return BatchVertex{{(point - 0.5f) * extent, 0}, sprite->UvAt(point), color}; };
  Batch batch{.texture = sprite->GetTexture()};
  batch.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  Submit(list, batch, toWorld);
}

}  // namespace engine
