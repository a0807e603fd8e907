/*
 * Builds the walkable mesh of a flat floor at height 0 from solids, one square tile at a time.
 * Baker first sorts solids into the squares they touch, as ground or as obstacles, and then Fill
 * turns each square into Detour data or copies it from the previous bake. Building a square goes
 * from outlines to cells, regions, contours and polygons. The contents and data of the squares are
 * kept in BakedTiles, which the next bake compares with its own. A step that fails throws through
 * Require.
 */
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/navigation/detour_mesh.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.1f;
// A square is 64 * 0.25 = 16 units wide.
constexpr int kTileCells = 64;
constexpr float kTileSize = kTileCells * kCellSize;
// Polygon references pack the tile and the polygon number into one integer, so a higher limit
// leaves fewer bits for tiles.
constexpr int kMaxTilePolygons = 1024;
/// A solid whose top is within this of the floor's level is ground. Characters walk over about as much.
constexpr float kStepHeight = 0.12f;
constexpr int kOutlineCorners = 16;
// Three cells of 0.1 make 0.3. Solids overhead are judged by the agent's height in AddObstacle
// instead, since only ground enters the heightfield.
constexpr int kHeadroomCells = 3;
// Both areas count cells of 0.0625 square units: 8 cells are 0.5, and 400 are 25.
constexpr int kSmallestIslandCells = 8;
constexpr int kMergedRegionCells = 400;
constexpr float kEdgeErrorCells = 1.1f;
constexpr float kLinkSnapDistance = 1;
// A dtQueryFilter lets through only polygons that share a flag with its include mask, so a polygon
// with flags 0 could not be walked on.
constexpr unsigned short kWalkableFlag = 1;

/// A convex polygon on the floor.
using Outline = std::vector<Vec3>;

/// What lies on one square of the floor.
struct Tile {
  // Exact and dependent on order: the same outlines listed in another order count as a change and
  // cost a rebuild, not a wrong mesh.
  bool operator==(const Tile&) const = default;

  std::vector<Outline> ground;
  std::vector<Outline> obstacles;
};
using TileIndex = std::pair<int, int>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

// Takes the farthest point in 16 directions and flattens it to the floor. The half step keeps the
// directions off the axes, where two corners of an upright box would tie; such a box without a
// radius gets four directions for each corner, and comes out with four points.
Outline OutlineOf(const Volume& volume) {
  Outline outline;
  for (int corner = 0; corner < kOutlineCorners; ++corner) {
    const float angle = 2 * kPi * (corner + 0.5f) / kOutlineCorners;
    const Vec3 point = Flat(volume.Support({std::sin(angle), 0, std::cos(angle)}));
    // Neighbouring directions often give the same point, and the last may come round to the first.
    // The first point is always kept, so an outline is never empty, which taking the address of
    // its first corner relies on.
    if (outline.empty() || (point != outline.back() && point != outline.front())) outline.push_back(point);
  }
  return outline;
}

// Compares the ends exactly and in order, so reordered links make all squares be built anew.
bool SameLinks(std::span<const OffMeshLink> a, std::span<const OffMeshLink> b) {
  return std::ranges::equal(
      a, b, [](const OffMeshLink& x, const OffMeshLink& y) { return x.start == y.start && x.end == y.end; });
}

}  // namespace

/// A square is built from its own contents, the links and the agent's size alone: where all of them are as they were,
/// the square's Detour data is copied instead of being built again. So a stall set up in one room costs the squares
/// under it, and not the floor.
struct BakedTile {
  Tile contents;
  /// Empty where the square holds no polygon.
  std::vector<unsigned char> data;
};
// The agent's size and the links are stored once because they go into each square; a change in one
// of them rules out reuse for the whole floor.
struct BakedTiles {
  float agentRadius = 0;
  float agentHeight = 0;
  std::vector<OffMeshLink> links;
  std::map<TileIndex, BakedTile> tiles;
  /// How many of them this bake built itself.
  int built = 0;
};

namespace {

/// Bakes square by square, so that the emptiness between rooms costs nothing.
class Baker {
 public:
  Baker(float agentRadius, float agentHeight)
      : agentRadius(agentRadius),
        agentHeight(agentHeight),
        radiusCells(Ceil(agentRadius / kCellSize)),
        borderCells(radiusCells + 3) {}

  // The top may lie up to 0.12 above or below zero: a slab that ends at 0.1 is ground, a table at
  // 0.7 is not.
  void AddGround(const Volume& solid) {
    if (std::abs(solid.WorldBounds().Max().y) > kStepHeight) return;
    const Outline outline = OutlineOf(solid);
    // This is the one place that creates squares, so where no ground comes near there is nothing
    // to build.
    for (TileIndex index : TilesUnder(solid)) tiles[index].ground.push_back(outline);
  }

  void AddObstacle(Volume solid) {
    // Measured before the solid is widened, so that the agent's radius does not count towards its
    // height.
    const Bounds bounds = solid.WorldBounds();
    // Skips what can be stepped on and what hangs high enough: for an agent 1.8 tall, a lamp whose
    // underside is at 2 blocks nothing.
    if (bounds.Max().y <= kStepHeight || bounds.Min().y >= agentHeight) return;
    // Obstacles are marked after the ground has been eroded, so they have to bring the agent's
    // radius with them. The wider solid also decides which squares it reaches.
    solid.radius += agentRadius;
    const Outline outline = OutlineOf(solid);
    for (TileIndex index : TilesUnder(solid)) {
      // Looks up without creating: an obstacle matters only where AddGround has already opened a
      // square.
      if (const auto tile = tiles.find(index); tile != tiles.end()) tile->second.obstacles.push_back(outline);
    }
  }

  /// Reuses the squares of `previous` that are unchanged; what was built goes to `baked`.
  void Fill(dtNavMesh& mesh, std::span<const OffMeshLink> links, const BakedTiles* previous, BakedTiles& baked) {
    const dtNavMeshParams layout{.tileWidth = kTileSize,
                                 .tileHeight = kTileSize,
                                 .maxTiles = std::max(int(tiles.size()), 1),
                                 .maxPolys = kMaxTilePolygons};
    Require(dtStatusSucceed(mesh.init(&layout)));
    // Reuse needs the same agent and the same links, as both are built into the data of a square.
    const bool comparable = previous && previous->agentRadius == agentRadius && previous->agentHeight == agentHeight &&
                            SameLinks(previous->links, links);
    baked = {
        .agentRadius = agentRadius, .agentHeight = agentHeight, .links = {links.begin(), links.end()}, .tiles = {}};
    for (auto& [index, tile] : tiles) {
      // When nothing is comparable, `old` is an empty iterator that must not be read; the tests
      // below check `comparable` first.
      const auto old = comparable ? previous->tiles.find(index) : std::map<TileIndex, BakedTile>::const_iterator{};
      const bool unchanged = comparable && old != previous->tiles.end() && old->second.contents == tile;
      BakedTile& square = baked.tiles[index];
      // Has to come before the move below, since Build still reads `tile`.
      square.data = unchanged ? old->second.data : Build(index, tile, links);
      baked.built += unchanged ? 0 : 1;
      square.contents = std::move(tile);
      // A square without polygons stays out of the mesh but remains in `baked`, so its emptiness
      // need not be worked out again.
      if (!square.data.empty()) AddTile(mesh, square.data);
    }
  }

 private:
  // Lists the squares a solid touches once it is widened by the border, because a square also
  // looks at the cells around it. With a border of 5 cells, 1.25 units, a box from x = 15 to 15.5
  // reaches 16.75 and so belongs to squares 0 and 1.
  std::vector<TileIndex> TilesUnder(const Volume& volume) const {
    const Bounds bounds = volume.WorldBounds();
    const Vec3 min = (bounds.Min() - borderCells * kCellSize) / kTileSize;
    const Vec3 max = (bounds.Max() + borderCells * kCellSize) / kTileSize;
    std::vector<TileIndex> indices;
    for (int x = Floor(min.x); x <= Floor(max.x); ++x) {
      for (int z = Floor(min.z); z <= Floor(max.z); ++z) indices.emplace_back(x, z);
    }
    return indices;
  }

  void FindWalkableCells(TileIndex index, const Tile& tile, rcCompactHeightfield& cells) {
    // With a radius of 0.4, radiusCells is 2 and borderCells 5, which makes 64 + 10 = 74 cells a
    // side.
    const int side = kTileCells + 2 * borderCells;
    // The ground fills the lowest layer of cells, whose top then lies at y = 0.
    const Vec3 min = Vec3(index.first, 0, index.second) * kTileSize -
                     Vec3(borderCells * kCellSize, kCellHeight, borderCells * kCellSize);
    // The field is one unit high, from -0.1 to 0.9.
    const Vec3 max = min + Vec3(side * kCellSize, 1, side * kCellSize);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, side, side, &min.x, &max.x, kCellSize, kCellHeight));
    for (const Outline& outline : tile.ground) Rasterize(outline, field);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, field, cells));
    // Erosion also eats inwards from the rim of the field. The border is three cells wider than
    // the radius, so that this loss stays outside the square and neighbouring squares still meet.
    Require(rcErodeWalkableArea(&context, radiusCells, cells));
    for (const Outline& outline : tile.obstacles) {
      // The range from -1 to 1 covers the full height of the field, so an obstacle blocks its
      // outline whatever its own height; AddObstacle has already chosen by height.
      rcMarkConvexPolyArea(&context, &outline[0].x, outline.size(), -1, 1, RC_NULL_AREA, cells);
    }
  }

  // Cuts the outline into a fan of triangles from its first corner, which works because it is
  // convex; 16 corners give 14 triangles. Fewer than three corners draw nothing.
  void Rasterize(const Outline& outline, rcHeightfield& field) {
    // Half a cell below zero is the middle of the lowest layer, away from the boundary between two
    // layers.
    const auto sunk = [&](size_t corner) { return WithY(outline[corner], -kCellHeight / 2); };
    for (size_t corner = 2; corner < outline.size(); ++corner) {
      const Vec3 a = sunk(0), b = sunk(corner - 1), c = sunk(corner);
      Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field));
    }
  }

  void TracePolygons(rcCompactHeightfield& cells, rcPolyMesh& polygons) {
    // The regions are grown from the distance field, so it must be there first.
    Require(rcBuildDistanceField(&context, cells));
    Require(rcBuildRegions(&context, cells, borderCells, kSmallestIslandCells, kMergedRegionCells));
    rcContourSet contours;
    Require(rcBuildContours(&context, cells, kEdgeErrorCells, 0, contours));
    // Without contours `polygons` stays empty, and Build then answers with no data instead of
    // failing.
    if (contours.nconts > 0) Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
  }

  /// The square's Detour data, empty where it has no floor.
  std::vector<unsigned char> Build(TileIndex index, const Tile& tile, std::span<const OffMeshLink> links) {
    rcCompactHeightfield cells;
    FindWalkableCells(index, tile, cells);
    rcPolyMesh polygons;
    TracePolygons(cells, polygons);
    return polygons.npolys > 0 ? TileData(index, polygons, links) : std::vector<unsigned char>{};
  }

  /// The mesh frees its copy of the data, and writes the links between squares into it.
  static void AddTile(dtNavMesh& mesh, const std::vector<unsigned char>& data) {
    // The mesh will release this memory through Detour's own allocator, so it must come from
    // dtAlloc.
    auto* const copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::ranges::copy(data, copy);
    const dtStatus added = mesh.addTile(copy, int(data.size()), DT_TILE_FREE_DATA, 0, nullptr);
    // A mesh that refuses a tile does not take over its data, so the copy is freed here before
    // Require throws.
    if (dtStatusFailed(added)) dtFree(copy);
    Require(dtStatusSucceed(added));
  }

  /// Every tile is offered all links, and keeps those that start on it.
  std::vector<unsigned char> TileData(TileIndex index, const rcPolyMesh& polygons,
                                      std::span<const OffMeshLink> links) const {
    std::vector<Vec3> linkEnds;
    for (const OffMeshLink& link : links) linkEnds.insert(linkEnds.end(), {Flat(link.start), Flat(link.end)});
    const std::vector<float> linkRadii(links.size(), kLinkSnapDistance);
    const std::vector<unsigned char> linkDirections(links.size(), DT_OFFMESH_CON_BIDIR);
    // Polygons and links share the two arrays below, so these need the longer length: 3 polygons
    // and 5 links take 5 entries.
    const size_t count = std::max<size_t>(polygons.npolys, links.size());
    const std::vector<unsigned short> flags(count, kWalkableFlag);
    const std::vector<unsigned char> areas(count, 0);

    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = flags.data(),
                                 .polyAreas = areas.data(),
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .offMeshConVerts = links.empty() ? nullptr : &linkEnds[0].x,
                                 .offMeshConRad = linkRadii.data(),
                                 .offMeshConFlags = flags.data(),
                                 .offMeshConAreas = areas.data(),
                                 .offMeshConDir = linkDirections.data(),
                                 .offMeshConCount = int(links.size()),
                                 .tileX = index.first,
                                 .tileY = index.second,
                                 .walkableHeight = agentHeight,
                                 .walkableRadius = agentRadius,
                                 .walkableClimb = kStepHeight,
                                 .cs = kCellSize,
                                 .ch = kCellHeight};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the block, so it goes back through dtFree once its bytes are copied.
    std::vector<unsigned char> kept(data, data + size);
    dtFree(data);
    return kept;
  }

  float agentRadius;
  float agentHeight;
  // Members are initialised in the order of declaration, and borderCells is computed from
  // radiusCells, so this one must stay ahead of it.
  int radiusCells;
  int borderCells;
  std::map<TileIndex, Tile> tiles;
  rcContext context{false};
};

}  // namespace

void DetourMesh::Bake(std::span<const Volume> solids, std::span<const OffMeshLink> links, float agentRadius,
                      float agentHeight, const DetourMesh* previous) {
  Baker baker(agentRadius, agentHeight);
  // All ground goes in before the first obstacle, because obstacles are dropped where no square
  // exists yet.
  for (const Volume& solid : solids) baker.AddGround(solid);
  for (const Volume& solid : solids) baker.AddObstacle(solid);
  auto squares = std::make_shared<BakedTiles>();
  baker.Fill(mesh, links, previous ? previous->baked.get() : nullptr, *squares);
  // Replaced only after Fill has succeeded; if it throws, the old record stays.
  baked = std::move(squares);
}

// Includes squares that turned out to have no polygons.
int NavMesh::TileCount() const { return static_cast<int>(detour->baked->tiles.size()); }
int NavMesh::BuiltTileCount() const { return detour->baked->built; }

}  // namespace engine
