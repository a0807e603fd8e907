/*
 * Draws a bar as three quads side by side: two end caps and a middle that stretches between them.
 * The mesh is built from the fields on every draw, so the setters have nothing to refresh.
 */
#include "presentation/meshes/sliced_mesh.h"

#include "engine/ui/sprites/sprite.h"

namespace presentation {

REGISTER_TYPE(SlicedMesh, Renderer);

void SlicedMesh::Describe(Type<SlicedMesh>& type) {
  using T = SlicedMesh;
  type.Fields<&T::sprite, &T::color, &T::maxWidth, &T::border, &T::width, &T::height, &T::margin, &T::fillAmount>();
  type.Getters<&T::Border, &T::Width, &T::Height, &T::Margin, &T::FillAmount>();
  type.Setters<&T::SetBorder, &T::SetWidth, &T::SetHeight, &T::SetMargin, &T::SetFillAmount>();
}

void SlicedMesh::SetFillAmount(float value) {
  // Setting the same fill again leaves a width given by SetWidth in place.
  if (std::exchange(fillAmount, value) != value) width = maxWidth * value;
}

Batch SlicedMesh::BuildMesh() const {
  // Width 1 with border 0.1 puts the columns at 0, 0.1, 0.9 and 1. A bar too narrow for both caps
  // gives half to each, and a negative width runs the columns leftwards.
  const float cap = std::min(border, std::abs(width) / 2) * (width > 0 ? 1.0f : -1.0f);
  const std::array xs{0.0f, cap, width - cap, width}, us{0.0f, margin, 1 - margin, 1.0f};
  // Vertices 0 to 3 are the bottom row, 4 to 7 the top one.
  Batch mesh{.indices = {0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3}};
  if (sprite) mesh.texture = sprite->GetTexture();
  for (const float row : {0.0f, 1.0f}) {
    for (size_t column = 0; column < xs.size(); ++column) {
      const Vec2 uv(us[column], row);
      mesh.vertices.push_back({{xs[column], row * height, 0}, sprite ? sprite->UvAt(uv) : uv, color});
    }
  }
  return mesh;
}

void SlicedMesh::Draw(DrawList& list) {
  Batch mesh = BuildMesh();
  Submit(list, mesh, Self().LocalToWorld());
}

}  // namespace presentation
