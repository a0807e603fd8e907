#include "engine/render/renderers/blob_shadow.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderers/soft_dot.h"

namespace engine {
namespace {

/// Below the marks that are drawn on the ground.
constexpr int kShadowOrder = -100;
/// Clears the uneven tops of floor tiles.
constexpr float kLift = 0.03f;
/// The dot is faint long before its rim.
constexpr float kPenumbra = 1.7f;
constexpr float kGoneAtHeight = 6;

}  // namespace

REGISTER_TYPE(BlobShadow, Drawable);

void BlobShadow::Describe(Type<BlobShadow>& type) {
  type.Fields<&BlobShadow::radius, &BlobShadow::opacity>();
  type.MainField<&BlobShadow::radius>();
}

BlobShadow::BlobShadow() { sortingOrder = kShadowOrder; }

void BlobShadow::Draw(DrawList& list) {
  const Vec3 position = Self().Position(), center = WithY(position, kLift);
  const float reach = radius * kPenumbra * std::abs(Self().WorldScale().x);
  if (!list.Sees({center, Vec3(reach)})) return;
  const Color color = kBlack.WithAlpha(opacity * (1 - Clamp01(std::abs(position.y) / kGoneAtHeight)));
  const auto corner = [&](float x, float z) {
    return BatchVertex{center + Vec3(x, 0, z) * reach, Vec2(x, z) * 0.5f + 0.5f, color};
  };
  list.BeginQuads(SoftDot().GetTexture(), nullptr, nullptr, std::nullopt, sortingOrder);
  list.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
  list.EndQuads();
}

}  // namespace engine
