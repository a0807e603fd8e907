/*
 * Caches a graphic's mesh in two stages: GetMesh builds it in the object's space, and
 * GetPlacedMesh puts that into the world with a tint. The build counter links the two, so a
 * rebuilt mesh is also placed again.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

REGISTER_TYPE(Graphic, UiElement);

void Graphic::Describe(Type<Graphic>& type) {
  type.Fields<&Graphic::color, &Graphic::material, &Graphic::raycastTarget>();
  type.Getters<&Graphic::GetColor, &Graphic::Alpha, &Graphic::GetMaterial, &Graphic::RaycastTarget>();
  type.Setters<&Graphic::SetColor, &Graphic::SetAlpha, &Graphic::SetMaterial, &Graphic::SetRaycastTarget>();
}

const MeshBuilder& Graphic::GetMesh() {
  Rect rect = GetRectTransform().GetRect();
  float scale = Canvas::ScaleFactor();
  if (!meshIsDirty && rect == builtRect && scale == builtScale) return mesh;
  // Cleared before the build, so that one that throws is not tried again until something changes.
  meshIsDirty = false;
  // The first build makes this 1 while placedBuild is still 0, which forces the first placement.
  ++meshBuilds;
  builtRect = rect;
  builtScale = scale;

  mesh.ClearTriangles();
  mesh.texture = nullptr;
  mesh.material = material;
  Guarded(this, [this] {
    BuildMesh(mesh);
    for (const Ref<IMeshEffect>& effect : GetComponents<IMeshEffect>()) {
      if (effect.As<Component>()->Enabled()) effect->ModifyMesh(mesh);
    }
    // A phone's GPU may index a UI mesh with 16 bits, so a larger one is refused whole rather than drawn torn.
    if (mesh.VertexCount() >= kMostVertices) {
      // Exactly 65000 vertices are refused too.
      mesh.ClearTriangles();
      throw std::length_error("Mesh can not have more than 65000 verticies");
    }
  });
  return mesh;
}

const PlacedMesh& Graphic::GetPlacedMesh(const Mat4& placement, Color tint) {
  const MeshBuilder& built = GetMesh();
  if (placedBuild != meshBuilds || placedBy != placement || placedTint != tint) {
    placed.Place(built, placement, tint);
    placedBuild = meshBuilds;
    placedBy = placement;
    placedTint = tint;
  }
  return placed;
}

}  // namespace engine
