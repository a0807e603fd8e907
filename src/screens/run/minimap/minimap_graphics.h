#pragma once

#include <array>
#include <vector>

#include "engine/ui/graphics/graphic.h"
#include "foundation/namespaces.h"

namespace engine {
class RectTransform;
}

namespace screens {

/// A point of the floor on the minimap: the ground plane becomes the map's plane, about the base point.
inline Vec3 ToMinimap(Vec3 world, Vec3 basePoint, float scale) {
  const Vec3 v = (world - basePoint) * scale;
  return {v.x, v.z, 0};
}

/// Fills the outline of every room and connecting area of the floor, coloured by what the hero knows of it.
class VerticesDrawingGraphic : public Graphic {
 public:
  static void Describe(Type<VerticesDrawingGraphic>& type);

  /// Builds every polygon anew.
  void PrepareVertices();
  /// Moves the polygons after the base point or the zoom has changed.
  void UpdateVertices();
  void UpdateRoomEnemyDeadFlag();

  float scale = 3;
  const std::vector<std::vector<Vec3>>& Polygons() const { return meshList; }
  int CurrentRoomIndex() const { return currentRoomIndex; }
  /// Min x, min y, max x, max y of the revealed polygons.
  Vec4 RevealedBounds() const { return size; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void BuildMesh(MeshBuilder& mesh) override;
  /// Writes every polygon's points and flags; `fresh` makes the arrays and reads the dead flags too.
  void Trace(bool fresh);
  void Widen(Vec3 point);
  void FitContent();

  Color currentRoomColor{0.94f, 0.78f, 0.42f, 0.9f};
  Color invisibleRoom{0, 0, 0, 0};
  Color clearEnemySuccessRoom{0.36f, 0.62f, 0.5f, 0.35f};
  bool autoPrepareData = false;
  Ref<RectTransform> content;
  Ref<SceneObject> pivot;
  Vec2 contentSizeInflate{};

  std::vector<std::vector<Vec3>> meshList;
  int currentRoomIndex = -1;
  std::vector<bool> visibleRoomFlag, roomEnemyDeadFlag;
  Vec4 size{};
  bool initialized = false;
};

/// Draws the rooms' walls, their doors and the corridors as thick lines.
class LineDrawingGraphic : public Graphic {
 public:
  using Quad = std::array<Vec3, 4>;

  static void Describe(Type<LineDrawingGraphic>& type);

  void PrepareVertices();
  void UpdateVertices();

  float scale = 3;
  float lineWidth = 1;
  const std::vector<Quad>& Quads() const { return meshList; }

 private:
  enum class Ends { Inward, Outward };

  void OnWake() override;
  void BuildMesh(MeshBuilder& mesh) override;
  void Trace(bool fresh);
  Quad Segment(Vec3 from, Vec3 to, Vec3 basePoint, Ends ends) const;

  bool autoPrepareData = false;
  Color invisibleRoom{0, 0, 0, 0};

  std::vector<Quad> meshList;
  std::vector<bool> visibleRoomFlag;
  Vec3 forwardOffset{}, halfRightHeadOffset{}, rightHeadOffset{};
};

}  // namespace screens
