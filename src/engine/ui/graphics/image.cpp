/*
 * Builds the mesh of a sprite or a plain rectangle in one of three ways. BuildMesh fits the
 * picture into the rectangle, then draws a sector for a partial radial fill, nine slices for a
 * sprite with a border, or else a single quad. Points within the picture are fractions from 0 to
 * 1, which serve for both positions and texture coordinates.
 */
#include "engine/ui/graphics/image.h"

namespace engine {

REGISTER_TYPE(Image, Graphic);

void Image::Describe(Type<Image>& type) {
  type.Fields<&Image::sprite, &Image::preserveAspect, &Image::fillAmount, &Image::fillMethod, &Image::reverseFill,
              &Image::fillCenter, &Image::borderScale>();
  type.MainField<&Image::sprite>();
  type.Getters<&Image::GetSprite, &Image::FillAmount>();
  type.Setters<&Image::SetSprite, &Image::SetFillAmount>();
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
  // Has to come before the move below, which empties value. The flag tells an image whose sprite
  // was taken away, which draws nothing, from one that never had a sprite, which draws a plain
  // rectangle.
  Change(blank, !value);
  if (Change(sprite, std::move(value))) Layout::MarkDirty(Self());
}

void Image::SetNativeSize() {
  if (ShownSprite()) GetRectTransform().SetSize(ShownSprite()->Size());
}

float Image::ContentSize(Axis axis) {
  // A sprite with a border stretches to any size, so it asks for none.
  return sprite && !sprite->HasBorder() ? sprite->Size()[static_cast<int>(axis)] : 0;
}

void Image::BuildMesh(MeshBuilder& mesh) {
  const std::shared_ptr<Sprite>& shown = ShownSprite();
  Rect rect = PictureRect();
  if ((blank && !shown) || fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) return;
  if (shown) mesh.texture = shown->GetTexture();
  // A full radial fill goes on below, where a border is still sliced; a partial one ignores the
  // border.
  if (fillMethod == FillMethod::Radial && fillAmount < 1) return AddSector(mesh, rect);

  Rect part = FilledPart();
  // At a fill of 0.25, a rectangle 200 wide keeps its left 50, or the right 50 when reversed. A
  // plain sprite is cut off there, as its texture coordinates use the same fractions; a sliced one
  // is drawn whole in the smaller rectangle.
  Rect filled = Rect::FromCorners(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
  if (shown && shown->HasBorder()) return AddSlices(mesh, filled);
  mesh.AddRect(filled.Min(), filled.Max(), GetColor(), UvAt(part.Min()), UvAt(part.Max()));
}

Rect Image::PictureRect() {
  Rect rect = GetRectTransform().GetRect();
  if (!preserveAspect || !ShownSprite()) return rect;
  // The smaller ratio wins, so the picture fits both ways: a 50 by 50 sprite in 200 by 100 has
  // ratios 4 and 2 and becomes 100 by 100, centred.
  Vec2 ratio = rect.Size() / ShownSprite()->Size();
  Vec2 half = ShownSprite()->Size() * std::min(ratio.x, ratio.y) / 2.0f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart() const {
  float start = reverseFill ? 1 - fillAmount : 0;
  return fillMethod == FillMethod::Vertical ? Rect{0, start, 1, fillAmount} : Rect{start, 0, fillAmount, 1};
}

// A panel that is not open may stay shut all floor, and its pages are large: they are read when it opens, unless it is
// known to open soon.
void Image::Prepare(const Preparation& preparation) const {
  if (ShownSprite() && (preparation.hiddenToo || Self().IsActiveInHierarchy())) {
    preparation.use(ShownSprite()->GetTexture());
  }
}

Vec2 Image::UvAt(Vec2 point) const { return ShownSprite() ? ShownSprite()->UvAt(point) : point; }

void Image::AddSlices(MeshBuilder& mesh, Rect rect) const {
  Vec4 border = ShownSprite()->Border();
  Vec2 low{border.x, border.y}, high{border.z, border.w}, size = ShownSprite()->Size();
  // Borders that do not fit shrink together.
  Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 0.001f));
  // The grid lines of the nine parts. Borders of 10 and 10 in a width of 10 get scale 0.5, so the
  // lines fall at 0, 5, 5 and 10 and the middle column is skipped as empty.
  std::array points{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
  // A middle that is too large is cropped: squeezed, it would be drawn from a blurred mipmap.
  Vec2 crop = glm::max(size - low - high - (points[2] - points[1]) / borderScale, 0.0f) / 2.0f;
  // For a sprite 100 wide with borders of 10 and a middle drawn 40 wide at scale 1, crop is 20 and
  // the middle shows 0.3 to 0.7 of the texture.
  std::array from{UvAt({0, 0}), UvAt((low + crop) / size), UvAt(1.0f - high / size)};
  std::array to{UvAt(low / size), UvAt(1.0f - (high + crop) / size), UvAt({1, 1})};
  for (int x = 0; x < 3; x++) {
    for (int y = 0; y < 3; y++) {
      bool isEmpty = points[x].x >= points[x + 1].x || points[y].y >= points[y + 1].y;
      if (isEmpty || (x == 1 && y == 1 && !fillCenter)) continue;
      mesh.AddRect({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}, GetColor(), {from[x].x, from[y].y},
                   {to[x].x, to[y].y});
    }
  }
}

void Image::AddSector(MeshBuilder& mesh, Rect rect) const {
  auto addPoint = [&](Vec2 point) { mesh.AddVertex({rect.Min() + point * rect.Size(), 0}, GetColor(), UvAt(point)); };
  auto addEdgePoint = [&](float turn) {
    Vec2 direction{std::sin(turn * 2 * kPi) * (reverseFill ? -1 : 1), std::cos(turn * 2 * kPi)};
    // Dividing by the larger part pushes the point from the circle out to the edge of the square:
    // an eighth of a turn lands on the corner (1, 1).
    addPoint(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Steps of an eighth of a turn meet every corner of the rectangle.
  constexpr float kStep = 0.125f;
  // The centre must be vertex 0, which each triangle below starts from, so the mesh has to be
  // empty on entry.
  addPoint(Vec2(0.5f));
  addEdgePoint(0);
  // A fill of 0.3 takes edge points at 0, 0.125, 0.25 and 0.3, which make three triangles.
  for (float turn = 0; turn < fillAmount; turn += kStep) {
    addEdgePoint(std::min(turn + kStep, fillAmount));
    mesh.AddTriangle(0, mesh.VertexCount() - 2, mesh.VertexCount() - 1);
  }
}

}  // namespace engine
