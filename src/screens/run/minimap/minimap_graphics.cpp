/*
 * Traces the floor's rooms, areas and lines from the dungeon run into flat minimap shapes and
 * draws them as filled polygons and thick lines. In both graphics a finished floor triggers a full
 * Trace, and a moved base point or a new scale triggers a lighter one through UpdateVertices.
 * Trace stores points and visibility flags side by side under one index and marks the mesh dirty.
 * BuildMesh then works from those stored arrays alone, without asking the run again.
 */
#include "screens/run/minimap/minimap_graphics.h"

#include "dungeon/floor/room_minimap_data.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/ui/canvas/rect_transform.h"
#include "presentation/meshes/wyrmvale_triangulator.h"

namespace screens {
namespace {

using dungeon::DungeonRoomManager;

// The polygons lie in the map's plane, so the triangulation drops the depth.
constexpr int kDepthAxis = 2;
// A segment whose ends lie this far apart or less across is drawn upright.
constexpr float kHorizontalSpan = 1;

// The vertex index is passed by reference and runs on through all shapes of one mesh, so callers
// set it to 0 once per mesh, not once per polygon.
void Fill(int& vertexIndex, std::span<const Vec3> points, MeshBuilder& mesh, Color color) {
  presentation::WyrmvaleTriangulator::FillUIVertexHelper(vertexIndex, points, kDepthAxis, mesh, color);
}

/// Runs `trace` and logs what it throws, so that the map keeps what it had.
template <class F>
void Guarded(const char* what, F&& trace) {
  // Only exceptions derived from std::exception stop here; others pass on to the caller.
  try {
    trace();
  } catch (const std::exception& error) {
    Log::Error("The minimap could not {0}: {1}", what, error.what());
  }
}

}  // namespace

REGISTER_TYPE(VerticesDrawingGraphic, Graphic);
REGISTER_TYPE(LineDrawingGraphic, Graphic);

void VerticesDrawingGraphic::Describe(Type<VerticesDrawingGraphic>& type) {
  using T = VerticesDrawingGraphic;
  type.Fields<&T::scale, &T::currentRoomColor, &T::invisibleRoom, &T::clearEnemySuccessRoom, &T::autoPrepareData>();
  type.Fields<&T::content, &T::pivot, &T::contentSizeInflate>();
  type.Methods<&T::PrepareVertices, &T::UpdateVertices, &T::UpdateRoomEnemyDeadFlag>();
}

void VerticesDrawingGraphic::OnWake() {
  const auto run = DungeonRoomManager::Existing();
  if (!run) return;
  run->DungeonBuildDone.Add(this, &VerticesDrawingGraphic::PrepareVertices);
  run->BasePointUpdate.Add(this, &VerticesDrawingGraphic::UpdateVertices);
  run->CurrentRoomEnemyAllDead.Add(this, &VerticesDrawingGraphic::UpdateRoomEnemyDeadFlag);
  // A graphic that wakes after the floor was finished has missed DungeonBuildDone, so it builds at
  // once.
  if (autoPrepareData || run->dungeonBuilt) PrepareVertices();
}

void VerticesDrawingGraphic::OnEnable() {
  // Scrolling back to the origin waits until a first build has been asked for.
  if (content && initialized) content->SetAnchoredPosition({});
}

void VerticesDrawingGraphic::PrepareVertices() {
  if (!DungeonRoomManager::Existing()) return;
  // Set before the trace, so that even after a build that throws, later base point moves still get
  // through UpdateVertices.
  initialized = true;
  Guarded("build its rooms", [this] { Trace(true); });
}

void VerticesDrawingGraphic::UpdateVertices() {
  if (!initialized) return;
  Guarded("move its rooms", [this] { Trace(false); });
}

void VerticesDrawingGraphic::UpdateRoomEnemyDeadFlag() {
  const auto run = DungeonRoomManager::Existing();
  if (!run) return;
  // Both sizes bound the loop, because the rooms can change before the flags are rebuilt. Flags
  // are only raised here, and the areas' entries behind the rooms stay as they are.
  for (size_t i = 0; i < run->rooms.size() && i < roomEnemyDeadFlag.size(); ++i) {
    if (run->rooms[i] && run->rooms[i]->enemyAllDead) roomEnemyDeadFlag[i] = true;
  }
  MarkMeshDirty();
}

void VerticesDrawingGraphic::Trace(bool fresh) {
  const DungeonRoomManager& run = *DungeonRoomManager::Instance();
  const Vec3 basePoint = run.minimapBasePoint;
  // Rooms take the first indices and areas follow: with 5 rooms and 3 areas there are 8 entries,
  // and the second area is entry 6.
  const size_t count = run.rooms.size() + run.areaDataList.size();
  // The run moves the base point while it lays out a new floor, before that floor is announced as built.
  fresh = fresh || meshList.size() != count;
  if (fresh) {
    meshList.assign(count, {});
    visibleRoomFlag.assign(count, false);
    roomEnemyDeadFlag.assign(count, false);
  }
  // The bounds restart from zero, so they take in the map's origin even when no revealed polygon
  // touches it.
  size = {};
  currentRoomIndex = -1;
  const auto trace = [&](size_t index, bool visible, auto&& worldPoints) {
    visibleRoomFlag[index] = visible;
    std::vector<Vec3>& polygon = meshList[index];
    polygon.resize(worldPoints.size());
    for (size_t k = 0; k < worldPoints.size(); ++k) {
      polygon[k] = ToMinimap(worldPoints[k], basePoint, scale);
      // Hidden polygons are stored but do not stretch the bounds, so the content's size follows
      // what has been revealed.
      if (visible) Widen(polygon[k]);
    }
  };
  for (size_t i = 0; i < run.rooms.size(); ++i) {
    const dungeon::RoomDataContainer& room = *run.rooms[i];
    if (run.CurrentRoom() == run.rooms[i]) currentRoomIndex = static_cast<int>(i);
    // On a mere move the flags stay as UpdateRoomEnemyDeadFlag left them.
    if (fresh) roomEnemyDeadFlag[i] = room.enemyAllDead;
    // A room without minimap data stores an empty outline, which keeps the later indices in step
    // and is skipped when drawing.
    std::vector<Vec3> outline;
    if (room.minimapData) {
      const SceneObject& space = room.minimapData->Self();
      // Room points are local to the minimap object and are brought into world space first; area
      // vertices are used as they stand.
      for (const Vec3 point : room.minimapData->PlanePoints()) outline.push_back(space.TransformPoint(point));
    }
    trace(i, room.VisibleOnMap(), outline);
  }
  for (size_t k = 0; k < run.areaDataList.size(); ++k) {
    const dungeon::AreaData& area = run.areaDataList[k];
    trace(run.rooms.size() + k, area.VisibleOnMap(), area.vertexList);
  }
  FitContent();
  MarkMeshDirty();
}

// Starting from zero, the points (10, 5) and (30, 20) give the bounds (0, 0, 30, 20), not (10, 5,
// 30, 20).
void VerticesDrawingGraphic::Widen(Vec3 point) {
  size.x = std::min(size.x, point.x);
  size.y = std::min(size.y, point.y);
  size.z = std::max(size.z, point.x);
  size.w = std::max(size.w, point.y);
}

// Sizes the content to the bounds and shifts the pivot by their negated midpoint, which centres
// them. Bounds of (-40, -10, 20, 50) give 60 by 60 before the inflation, and a pivot at (10, -20).
void VerticesDrawingGraphic::FitContent() {
  if (!content) return;
  content->SetSizeDelta(
      {std::abs(size.z - size.x) + contentSizeInflate.x, std::abs(size.w - size.y) + contentSizeInflate.y});
  if (pivot) pivot->SetLocalPosition({-(size.x + size.z) / 2, -(size.y + size.w) / 2, 0});
}

void VerticesDrawingGraphic::BuildMesh(MeshBuilder& mesh) {
  if (meshList.empty()) return;
  int vertexIndex = 0;
  for (size_t i = 0; i < meshList.size(); ++i) {
    const std::vector<Vec3>& polygon = meshList[i];
    // Fewer than three points enclose no area.
    if (polygon.size() <= 2) continue;
    const bool current = static_cast<int>(i) == currentRoomIndex;
    // The current room's colour wins over visibility, so the hero's room shows even while it is
    // not marked visible.
    const Color color = current ? currentRoomColor : visibleRoomFlag[i] ? GetColor() : invisibleRoom;
    Fill(vertexIndex, polygon, mesh, color);
    // A cleared room is laid over once more, in its own colour.
    if (roomEnemyDeadFlag[i]) Fill(vertexIndex, polygon, mesh, clearEnemySuccessRoom);
  }
}

void LineDrawingGraphic::Describe(Type<LineDrawingGraphic>& type) {
  using T = LineDrawingGraphic;
  type.Fields<&T::scale, &T::lineWidth, &T::autoPrepareData, &T::invisibleRoom>();
  type.Methods<&T::PrepareVertices, &T::UpdateVertices>();
}

void LineDrawingGraphic::OnWake() {
  forwardOffset = {0, 0, lineWidth};
  halfRightHeadOffset = {-0.5f * lineWidth, 0, 0};
  rightHeadOffset = {lineWidth, 0, 0};
  const auto run = DungeonRoomManager::Existing();
  if (!run) return;
  run->DungeonBuildDone.Add(this, &LineDrawingGraphic::PrepareVertices);
  run->BasePointUpdate.Add(this, &LineDrawingGraphic::UpdateVertices);
  if (autoPrepareData || run->dungeonBuilt) PrepareVertices();
}

void LineDrawingGraphic::PrepareVertices() {
  if (!DungeonRoomManager::Existing()) return;
  Guarded("build its lines", [this] { Trace(true); });
}

void LineDrawingGraphic::UpdateVertices() {
  // Without quads there is nothing to move; the first ones come from PrepareVertices.
  if (meshList.empty()) return;
  Guarded("move its lines", [this] { Trace(false); });
}

void LineDrawingGraphic::Trace(bool fresh) {
  const DungeonRoomManager& run = *DungeonRoomManager::Instance();
  // As for the rooms: a floor that is new since the last build is built afresh.
  size_t count = run.lineDataList.size();
  for (const Ref<dungeon::RoomDataContainer>& room : run.rooms) {
    // This count has to follow the same condition as the loop that makes the quads. Otherwise the
    // sizes would never match and every move would pass for a new floor.
    if (room->minimapData) count += room->minimapData->GetLineData().size();
  }
  fresh = fresh || meshList.size() != count;
  const Vec3 basePoint = run.minimapBasePoint;
  // The quads are gathered aside and moved in at the end, so an exception halfway leaves the old
  // lines and flags whole.
  std::vector<Quad> quads;
  std::vector<bool> flags;
  for (const Ref<dungeon::RoomDataContainer>& room : run.rooms) {
    if (!room->minimapData) continue;
    const SceneObject& space = room->minimapData->Self();
    const bool visible = room->VisibleOnMap();
    for (const auto& line : room->minimapData->GetLineData()) {
      const Vec3 from = space.TransformPoint(line.startPosition), to = space.TransformPoint(line.endPosition);
      quads.push_back(Segment(from, to, basePoint, Ends::Inward));
      flags.push_back(visible);
    }
  }
  // Corridors reach half a line beyond their ends when first built, so that they meet the rooms' walls.
  const Ends corridorEnds = fresh ? Ends::Outward : Ends::Inward;
  for (const dungeon::LineData& line : run.lineDataList) {
    quads.push_back(Segment(line.startPoint, line.endPoint, basePoint, corridorEnds));
    flags.push_back(line.VisibleOnMap());
  }
  meshList = std::move(quads);
  visibleRoomFlag = std::move(flags);
  MarkMeshDirty();
}

LineDrawingGraphic::Quad LineDrawingGraphic::Segment(Vec3 from, Vec3 to, Vec3 basePoint, Ends ends) const {
  // Measured in world units before scaling, so zooming never turns a horizontal line into an
  // upright one.
  const float dx = to.x - from.x;
  const Vec3 a = (from - basePoint) * scale, e = (to - basePoint) * scale;
  Quad quad;
  if (std::abs(dx) > kHorizontalSpan) {
    const Vec3 half{0.5f * lineWidth, 0, 0};
    const float towardEnd = dx > 0 ? 1.0f : -1.0f;
    const Vec3 e1 = ends == Ends::Inward ? -halfRightHeadOffset * towardEnd : -half * towardEnd;
    const Vec3 e2 = ends == Ends::Inward ? halfRightHeadOffset * towardEnd : half * towardEnd;
    quad = {a - forwardOffset + e1, a + forwardOffset + e1, e + forwardOffset + e2, e - forwardOffset + e2};
  } else {
    quad = {a - rightHeadOffset, a + rightHeadOffset, e + rightHeadOffset, e - rightHeadOffset};
  }
  // The offsets above are laid out on the ground plane, so depth becomes the map's y only after
  // they are applied.
  for (Vec3& corner : quad) corner = {corner.x, corner.z, 0};
  return quad;
}

void LineDrawingGraphic::BuildMesh(MeshBuilder& mesh) {
  int vertexIndex = 0;
  for (size_t i = 0; i < meshList.size(); ++i) {
    // Lines not yet visible are still filled, in invisibleRoom, whose default is fully
    // transparent.
    Fill(vertexIndex, meshList[i], mesh, visibleRoomFlag[i] ? GetColor() : invisibleRoom);
  }
}

}  // namespace screens
