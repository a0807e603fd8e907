#include "engine/render/static_geometry.h"

#include <algorithm>
#include <compare>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kSquareSize = 8;
/// How far outside the view something can stand and still cast its shadow into it.
constexpr float kShadowReach = 3;
constexpr int kPicturesKept = 600;
/// Floors lie at 0: a triangle wholly below this casts a shadow too short to show, so the shadow pass skips it.
constexpr float kLowestCaster = 0.08f;

int SquareOf(float coordinate) { return Floor(coordinate / kSquareSize); }

template <class T>
uint64_t Mix(uint64_t hash, const T& value) {
  const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
  return (hash ^ std::hash<std::string_view>()(bytes)) * 0x9E3779B97F4A7C15 + 1;
}

/// What a merged square is made of, held weakly, so that the square can be made again from it.
struct Placed {
  std::weak_ptr<const Mesh> mesh;
  Mat4 toWorld{1};
  Bounds bounds;
};

/// The triangles of the piece whose centres lie in the square, still in the piece's own space.
Mesh Cut(const Mesh& mesh, const Placed& piece, int x, int z) {
  constexpr uint32_t kNotCopied = ~0u;
  const std::vector<Vertex>& vertices = mesh.Vertices();
  const std::vector<uint32_t>& indices = mesh.Indices();
  std::vector<uint32_t> copies(vertices.size(), kNotCopied);
  Mesh cut;
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    const auto corners = std::span(indices).subspan(first, 3);
    Vec3 sum{};
    for (const uint32_t corner : corners) sum += vertices.at(corner).position;
    // Rounding must not push a centre out of the bounds, into a square that does not list the piece.
    const Vec3 center = piece.bounds.ClosestPoint(piece.toWorld * Vec4(sum / 3.0f, 1));
    if (SquareOf(center.x) != x || SquareOf(center.z) != z) continue;
    for (const uint32_t corner : corners) {
      if (copies[corner] == kNotCopied) copies[corner] = cut.AddVertex(vertices[corner]);
      cut.EditIndices().push_back(copies[corner]);
    }
  }
  return cut;
}

/// Moves the triangles that can cast a shadow ahead of those that lie flat on the floor, keeping the order within each,
/// and tells how many indices the casters take.
size_t PutCastersFirst(Mesh& mesh) {
  const std::vector<Vertex>& vertices = mesh.Vertices();
  std::vector<uint32_t> casters, flat;
  const std::vector<uint32_t>& indices = mesh.Indices();
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    const auto corners = std::span(indices).subspan(first, 3);
    const bool casts =
        std::ranges::any_of(corners, [&](uint32_t corner) { return vertices.at(corner).position.y > kLowestCaster; });
    (casts ? casters : flat).insert((casts ? casters : flat).end(), corners.begin(), corners.end());
  }
  const size_t casting = casters.size();
  casters.insert(casters.end(), flat.begin(), flat.end());
  mesh.EditIndices() = std::move(casters);
  return casting;
}

/// The pieces' triangles in the square, in the world's space, and how many indices cast shadows.
std::pair<Mesh, size_t> MergeSquare(std::span<const Placed> pieces, int x, int z) {
  Mesh merged;
  for (const Placed& piece : pieces) {
    if (const std::shared_ptr<const Mesh> mesh = piece.mesh.lock())
      merged.Append(Cut(*mesh, piece, x, z), piece.toWorld);
  }
  const size_t casting = PutCastersFirst(merged);
  merged.Trim();
  return {std::move(merged), casting};
}

}  // namespace

std::span<const MeshDraw> StaticGeometry::Merge(std::span<const MeshDraw> pieces, const View& view) {
  merged.clear();
  // Only the world's camera sees static pieces; the others and the overlay must not undo its arrangement each picture.
  if (pieces.empty()) return {};
  Arrange(pieces);
  const Frustum frustum(view.worldToClip);
  nearView.resize(pieces.size());
  for (size_t index = 0; index < pieces.size(); ++index) {
    nearView[index] = frustum.Sees({pieces[index].bounds.center, pieces[index].bounds.extents + kShadowReach});
  }
  for (const Layout& layout : layouts) {
    if (std::ranges::none_of(layout.pieces, [&](size_t index) { return nearView[index]; })) continue;
    Square& square = squares[layout.fingerprint];
    if (!square.merged.mesh) {
      square.merged = Build(layout, pieces);
      for (const size_t index : layout.pieces) square.pieces.emplace_back(pieces[index].mesh);
    }
    square.idlePictures = 0;
    if (square.merged.mesh->TriangleCount() > 0) merged.push_back(square.merged);
  }
  return merged;
}

void StaticGeometry::Arrange(std::span<const MeshDraw> pieces) {
  const auto describe = [](const MeshDraw& piece) {
    return Piece{.mesh = piece.mesh->Id(),
                 .revision = piece.mesh->Revision(),
                 .material = piece.material->Id(),
                 .castsShadow = piece.castsShadow,
                 .toWorld = piece.toWorld,
                 .center = piece.bounds.center,
                 .extents = piece.bounds.extents};
  };
  if (std::ranges::equal(arranged, pieces, {}, {}, describe)) return;
  arranged.clear();
  std::ranges::transform(pieces, std::back_inserter(arranged), describe);
  std::map<Place, std::vector<size_t>> places;
  for (size_t index = 0; index < pieces.size(); ++index) {
    const MeshDraw& piece = pieces[index];
    const Vec3 min = piece.bounds.Min(), max = piece.bounds.Max();
    for (int x = SquareOf(min.x); x <= SquareOf(max.x); ++x) {
      for (int z = SquareOf(min.z); z <= SquareOf(max.z); ++z) {
        places[{piece.material->Id(), piece.castsShadow, x, z}].push_back(index);
      }
    }
  }
  layouts.clear();
  for (auto& [place, contents] : places) {
    layouts.push_back({place, std::move(contents)});
    layouts.back().fingerprint = Fingerprint(layouts.back(), pieces);
  }
}

uint64_t StaticGeometry::Fingerprint(const Layout& layout, std::span<const MeshDraw> pieces) {
  const Place& place = layout.place;
  uint64_t hash = Mix(Mix(Mix(Mix(0, place.material), place.castsShadow), place.x), place.z);
  for (const size_t index : layout.pieces) {
    const MeshDraw& piece = pieces[index];
    hash = Mix(Mix(Mix(hash, piece.mesh->Id()), piece.mesh->Revision()), piece.toWorld);
  }
  return hash;
}

MeshDraw StaticGeometry::Build(const Layout& layout, std::span<const MeshDraw> pieces) {
  std::vector<Placed> placed;
  for (const size_t index : layout.pieces) {
    placed.push_back({pieces[index].mesh, pieces[index].toWorld, pieces[index].bounds});
  }
  const int x = layout.place.x, z = layout.place.z;
  auto [merged, casting] = MergeSquare(placed, x, z);
  auto mesh = std::make_shared<Mesh>(std::move(merged));
  // A square holds a copy of its pieces; once the device has it, the pieces are what hold it in main memory.
  mesh->SetSource([placed = std::move(placed), x, z] { return MergeSquare(placed, x, z).first; });
  return {.mesh = mesh,
          .material = pieces[layout.pieces.front()].material,
          .bounds = mesh->LocalBounds(),
          .castsShadow = layout.place.castsShadow,
          .castingIndices = casting};
}

// A square drawn in the last picture was made of that picture's pieces, so its pieces are only looked at once it is
// idle: one that has gone since is found a picture later.
void StaticGeometry::Age() {
  merged.clear();
  for (auto entry = squares.begin(); entry != squares.end();) {
    Square& square = entry->second;
    const bool wasDrawn = square.idlePictures++ == 0;
    const bool isLost = !wasDrawn && std::ranges::any_of(square.pieces, &std::weak_ptr<const Mesh>::expired);
    entry = square.idlePictures > kPicturesKept || isLost ? squares.erase(entry) : std::next(entry);
  }
}

}  // namespace engine
