#pragma once

#include "engine/ui/canvas/fade.h"
#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/graphics/batcher.h"
#include "engine/ui/graphics/mesh_builder.h"

namespace engine {

/// Something that a canvas draws and a pointer can hit. By itself it draws nothing; a class with a mesh of its own
/// overrides BuildMesh.
class Graphic : public UiElement {
 public:
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }
  /// Multiplies the colour without touching it; for the reactions of controls.
  Color Tint() const { return tint.Current(); }
  bool TintIsFading() const { return tint.IsMoving(); }
  void FadeTint(Color target, float realSeconds) {
    if (tint.To(target, realSeconds)) NoteChange();
  }
  /// Null is the plain one.
  const std::shared_ptr<Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<Material> value) { Change(material, std::move(value)); }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  /// Built only when a picture is made, and only after a change.
  const MeshBuilder& GetMesh();
  /// The mesh as its canvas places it, worked out again only when the mesh, the placement or the tint has changed:
  /// most of a screen stands still from one picture to the next.
  const PlacedMesh& GetPlacedMesh(const Mat4& placement, Color tint);
  void MarkMeshDirty() {
    meshIsDirty = true;
    NoteChange();
  }

 protected:
  static constexpr int kMostVertices = 65000;

  /// Fills an empty mesh, and sets its texture.
  virtual void BuildMesh(MeshBuilder&) {}

  /// Stores a setting that the mesh depends on, and tells whether it differed.
  template <class T>
  bool Change(T& setting, T value) {
    if (setting == value) return false;
    setting = std::move(value);
    MarkMeshDirty();
    return true;
  }

 private:
  Color color;
  std::shared_ptr<Material> material;
  bool raycastTarget = true;
  Fade<Color> tint{kWhite};
  MeshBuilder mesh;
  bool meshIsDirty = true;
  /// Counts the builds of the mesh.
  uint64_t meshBuilds = 0;
  PlacedMesh placed;
  /// What `placed` was worked out from.
  uint64_t placedBuild = 0;
  Mat4 placedBy{0};
  Color placedTint;
  Rect builtRect;
  float builtScale = 0;
};

}  // namespace engine
