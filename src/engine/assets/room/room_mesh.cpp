/*
 * Builds the meshes of a room and of the walls that close its doorways. RoomMason goes from spot
 * to spot, asks the plan which shapes belong there, builds them as a small piece in the room's
 * space and appends the triangles that the camera can see. Floor vertices are darkened on the way
 * by the walls that WallMap finds around them. Choices by chance are drawn from the room's seed,
 * the spot and a layer, so they do not depend on the order of laying. Finish moves the mesh out
 * and therefore comes last.
 */
#include "engine/assets/room/room_mesh.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/assets/model/model_builder.h"

namespace engine {
namespace {

using Spot = RoomPlan::Spot;

constexpr float kFloorTop = 0.06f;
constexpr int kShadeReach = 2;
constexpr int kShadeSide = 2 * kShadeReach + 1;
constexpr float kShadePerWallCell = 0.2f;
constexpr float kDarkestFloor = 0.5f;
constexpr std::array<Spot, 4> kSlabCells{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// Each layer draws its own noise at a spot, so that a tile's turn says nothing about the scatter
// on it. Seed leaves room for eight of them.
enum Layer { kGround, kScatter, kWall, kProp, kSlabChoice };

// True for normals that point neither up, nor south, nor squarely east or west. A north face (0,
// 0, 1) and an underside (0, -1, 0) are dropped, while an east face (1, 0, 0) stays.
bool FacesAway(Vec3 normal) { return normal.y < 0.01f && normal.z > -0.01f && std::abs(normal.x) < 0.99f; }

/// For each spot of a plan, and of a margin around it as wide as the floor's shade reaches, which spots around it are
/// walls: the floor under every vertex asks. Bit (row + reach) * side + column + reach stands for the spot that many
/// rows and columns away, so that the bits run as the rows and columns do.
class WallMap {
 public:
  explicit WallMap(const RoomPlan& plan) : plan(plan) {
    for (const std::string& line : plan.Source().grid) columns = std::max(columns, static_cast<int>(line.size()));
    columns += 2 * kShadeReach;
    rows = static_cast<int>(plan.Source().grid.size()) + 2 * kShadeReach;
    around.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows), kUnread);
  }

  /// Read when first asked: a doorway's mesh asks of few spots.
  uint32_t WallsAround(Spot spot) {
    // The margin moves the indices: spot -2 is the first column or row of the map.
    const Spot inMap = spot + kShadeReach;
    // Freely placed shapes may lie beyond the margin; such spots are worked out on every call and
    // not stored.
    if (inMap.x < 0 || inMap.x >= columns || inMap.y < 0 || inMap.y >= rows) return Gather(spot);
    uint32_t& walls = around[inMap.y * columns + inMap.x];
    if (walls == kUnread) walls = Gather(spot);
    return walls;
  }

  // Bit 0 gives (-2, -2), the south-west corner, and bit 12 gives (0, 0), the spot itself.
  static Spot Offset(int bit) { return Spot{bit % kShadeSide, bit / kShadeSide} - kShadeReach; }

 private:
  uint32_t Gather(Spot spot) const {
    uint32_t walls = 0;
    for (int bit = 0; bit < kShadeSide * kShadeSide; ++bit) {
      if (plan.IsWall(spot + Offset(bit))) walls |= 1u << bit;
    }
    return walls;
  }

  /// No spot has this many neighbours.
  static constexpr uint32_t kUnread = ~0u;

  const RoomPlan& plan;
  int columns = 0, rows = 0;
  std::vector<uint32_t> around;
};

/// Lays a room's cells into a mesh.
class RoomMason {
 public:
  explicit RoomMason(const RoomPlan& plan) : plan(plan), walls(plan) {
    setting.palette.Override(plan.Source().palette);
  }

  // The spot must have a cell, as those of Spots() do. The plan gives wall cells no floor, so a
  // cell gets a floor or a wall, not both.
  void LayCell(Spot spot) {
    const Room::Cell& cell = *plan.CellAt(spot);
    if (const Room::Floor* floor = plan.FloorAt(spot)) LayFloor(*floor, spot);
    if (!cell.wall.empty()) LayWall(cell.wall, spot, plan.IsPost(spot));
    Lay(cell.shapes, plan.Position(spot), plan.Facing(spot), Seed(spot, kProp));
  }

  void LayWall(const std::string& name, Spot spot, bool post) {
    const auto& shapes = WallForm(plan.Source().walls.At(name), spot, post);
    Lay(shapes, plan.Position(spot), plan.Facing(spot), Seed(spot, kWall));
  }

  // Positions and yaw are in the room's space. Only the transform and the seed change between
  // pieces; the palette stays as the constructor set it.
  void Lay(const std::vector<ModelPart>& shapes, Vec3 position, float yaw, uint32_t seed) {
    if (shapes.empty()) return;
    setting.transform = Compose(position, Yaw(yaw), Vec3{1});
    setting.seed = seed;
    ModelBuilder builder;
    builder.Add(shapes, setting);
    AppendVisible(builder.Finish());
  }

  Mesh Finish() {
    mesh.Trim();
    return std::move(mesh);
  }

 private:
  // Multiplying by 8 keeps the layers of neighbouring seeds apart: seed 3 uses 24 to 28, seed 4
  // begins at 32.
  uint32_t Seed(Spot spot, Layer layer) const {
    return static_cast<uint32_t>(Noise(plan.Source().seed * 8 + layer, spot.x, spot.y) * (1 << 24));
  }

  // Being low comes before being a post, and a kit without posts or side walls falls back to its
  // plain low or tall form. A wall that faces east or west, at 90 degrees either way, runs north.
  const std::vector<ModelPart>& WallForm(const Room::Wall& wall, Spot spot, bool post) const {
    if (plan.HidesFloor(spot)) return post && !wall.lowPost.empty() ? wall.lowPost : wall.low;
    if (post && !wall.tallPost.empty()) return wall.tallPost;
    const bool runsNorth = Round(std::abs(plan.Facing(spot))) == 90;
    return runsNorth && !wall.tallSide.empty() ? wall.tallSide : wall.tall;
  }

  void LayFloor(const Room::Floor& floor, Spot spot) {
    const float yaw = 90.0f * static_cast<float>(Seed(spot, kGround) % 4);
    // The south-west cell of the two by two block that holds the spot: (5, 2) belongs to (4, 2).
    // All four cells arrive at the same corner and so at the same answer from HasSlab, and the
    // corner's own cell lays the slab for them. Since blocks start at even columns and rows, slabs
    // cannot overlap.
    const Spot slab = spot / 2 * 2;
    if (!HasSlab(floor, slab)) {
      Lay(floor.tile, plan.Position(spot), yaw, Seed(spot, kGround));
    } else if (spot == slab) {
      Lay(floor.slab, plan.Center({slab, {2, 2}}), yaw, Seed(spot, kGround));
    }
    if (!plan.CellAt(spot)->shapes.empty() || plan.IsDoorway(spot)) return;
    Lay(plan.TouchesWall(spot) ? floor.edge : floor.scatter, plan.Position(spot), plan.Facing(spot),
        Seed(spot, kScatter));
  }

  bool HasSlab(const Room::Floor& floor, Spot corner) const {
    // Compares addresses, so all four cells must have the very same floor entry; a wall, a blank
    // or the grid's end gives null and rules the slab out.
    return Noise(Seed(corner, kSlabChoice), 0) < floor.slabShare &&
           std::ranges::all_of(kSlabCells, [&](Spot offset) { return plan.FloorAt(corner + offset) == &floor; });
  }

  // Copies a vertex when the first kept triangle asks for it, so vertices used by dropped
  // triangles alone stay out and shared ones stay shared.
  void AppendVisible(const Mesh& piece) {
    const std::vector<Vertex>& vertices = piece.Vertices();
    copies.assign(vertices.size(), std::nullopt);
    const auto copyOf = [&](uint32_t index) {
      if (!copies[index]) copies[index] = mesh.AddVertex(Shaded(vertices[index]));
      return *copies[index];
    };
    const auto& indices = piece.Indices();
    for (size_t i = 0; i < indices.size(); i += 3) {
      const auto corner = [&](size_t offset) { return vertices[indices[i + offset]].position; };
      if (FacesAway(glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0))))) continue;
      const std::array triangle{copyOf(indices[i]), copyOf(indices[i + 1]), copyOf(indices[i + 2])};
      mesh.AddTriangle(triangle[0], triangle[1], triangle[2]);
    }
  }

  /// Each wall cell nearby takes some light from the floor, so corners are darker than edges.
  Vertex Shaded(Vertex vertex) {
    if (vertex.position.y > kFloorTop || vertex.glow > 0) return vertex;
    // Adding the origin undoes what Position subtracts, so cell centres lie at whole numbers
    // again.
    const Vec2 point = Vec2{vertex.position.x, vertex.position.z} + plan.Source().origin;
    const Spot nearest{Round(point.x), Round(point.y)};
    float tone = 1;
    // Clears the lowest set bit each time, so the loop runs once per wall and not once per spot.
    for (uint32_t walled = walls.WallsAround(nearest); walled != 0; walled &= walled - 1) {
      const Spot spot = nearest + WallMap::Offset(std::countr_zero(walled));
      // A wall whose centre is 0.5 away has a weight of 0.8 and leaves 0.84 of the light; two such
      // walls leave about 0.71. At 2.5 the weight reaches 0.
      tone *= 1 - kShadePerWallCell * InverseLerp(kShadeReach + 0.5f, 0, glm::distance(point, Vec2(spot)));
    }
    vertex.color = Brightened(vertex.color, std::max(tone, kDarkestFloor));
    return vertex;
  }

  const RoomPlan& plan;
  WallMap walls;
  ModelBuilder::Setting setting;
  Mesh mesh;
  /// Where each vertex of the piece being appended went, kept between pieces for its memory.
  std::vector<std::optional<uint32_t>> copies;
};

}  // namespace

Mesh BuildRoomMesh(const RoomPlan& plan) {
  RoomMason mason(plan);
  for (Spot spot : plan.Spots()) mason.LayCell(spot);
  mason.Lay(plan.Source().shapes, {}, 0, plan.Source().seed);
  return mason.Finish();
}

// Expects a block from Doorways(), since every cell in it must exist and name a wall. The cells
// are walked row by row from the south-west, and none of them is laid as a post.
Mesh BuildDoorwayMesh(const RoomPlan& plan, const RoomPlan::Block& doorway) {
  RoomMason mason(plan);
  for (int index = 0; index < doorway.size.x * doorway.size.y; ++index) {
    const Spot spot = doorway.first + Spot{index % doorway.size.x, index / doorway.size.x};
    mason.LayWall(plan.CellAt(spot)->doorway, spot, false);
  }
  return mason.Finish();
}

}  // namespace engine
