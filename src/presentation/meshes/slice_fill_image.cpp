/*
 * Builds the mesh of a bordered sprite as a grid of three by three cells. Four lines are found
 * along each axis, the fill then moves the lines of one axis, and the cells that still have an
 * area become rectangles. Texture coordinates come from the uncut borders, so a shortened band
 * shows its whole strip, squeezed.
 */
#include "presentation/meshes/slice_fill_image.h"

namespace presentation {
namespace {

constexpr float kLeastFill = 0.001f;

/// The four lines of the grid along one axis.
using Lines = std::array<float, 4>;

// Borders too wide for the length shrink in proportion: 20 and 30 on a length of 40 become 16 and
// 24, which leaves no middle.
Lines SliceLines(float start, float length, float low, float high) {
  const float shrink = low + high > length && low + high != 0 ? length / (low + high) : 1;
  return {start, start + low * shrink, start + length - high * shrink, start + length};
}

// Lines at 0, 20, 70 and 100 become 0, 20, 20 and 50 at half fill. At a tenth they become 0, 10,
// 10 and 40, since the end cap keeps its width.
void MoveEndCap(Lines& lines, float fill) {
  const float end = Lerp(lines[0], lines[3], fill), cap = lines[3] - lines[2];
  lines[1] = std::min(lines[1], end);
  lines[2] = std::max(lines[1], end - cap);
  lines[3] = lines[2] + cap;
}

// Lines beyond the edge land on it: 0, 20, 70 and 100 at half fill become 0, 20, 50 and 50, or 50,
// 50, 70 and 100 from the far end.
void Cut(Lines& lines, float fill, bool fromFarEnd) {
  const float edge = Lerp(lines[0], lines[3], fromFarEnd ? 1 - fill : fill);
  for (float& line : lines) line = fromFarEnd ? std::max(line, edge) : std::min(line, edge);
}

}  // namespace

REGISTER_TYPE(SliceFillImage, Image);
REGISTER_TYPE(NonDrawingGraphic, Graphic);

void SliceFillImage::BuildMesh(MeshBuilder& mesh) {
  const std::shared_ptr<Sprite>& shown = ShownSprite();
  if (!shown || FillAmount() < kLeastFill) return;
  mesh.texture = shown->GetTexture();
  const Rect rect = GetRectTransform().GetRect();
  if (!shown->HasBorder())
    return mesh.AddRect(rect.Min(), rect.Max(), GetColor(), shown->UvAt({0, 0}), shown->UvAt({1, 1}));

  const Vec4 border = shown->Border();
  Lines xs = SliceLines(rect.x, rect.width, border.x * BorderScale(), border.z * BorderScale());
  Lines ys = SliceLines(rect.y, rect.height, border.y * BorderScale(), border.w * BorderScale());
  if (GetFillMethod() == FillMethod::Vertical) Cut(ys, FillAmount(), ReverseFill());
  if (GetFillMethod() == FillMethod::Horizontal)
    ReverseFill() ? Cut(xs, FillAmount(), true) : MoveEndCap(xs, FillAmount());

  // These points lie on the picture's diagonal; a cell's corner takes its u from one and its v
  // from another.
  const std::array uvs{shown->UvAt({0, 0}), shown->UvAt(Vec2(border.x, border.y) / shown->Size()),
                       shown->UvAt(1.0f - Vec2(border.z, border.w) / shown->Size()), shown->UvAt({1, 1})};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      // Lines that a cut has brought together hold the same value, so an exact comparison finds
      // them.
      if (xs[x] == xs[x + 1] || ys[y] == ys[y + 1] || (x == 1 && y == 1 && !FillCenter())) continue;
      mesh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, GetColor(), {uvs[x].x, uvs[y].y},
                   {uvs[x + 1].x, uvs[y + 1].y});
    }
  }
}

}  // namespace presentation
