#include "engine/render/device/packing.h"

#include <algorithm>
#include <bit>
#include <glm/packing.hpp>

#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

/// Where a vertex lies, to half a millimetre, and the joint that it follows: vertices that share one are welded.
struct Place {
  bool operator==(const Place&) const = default;

  int x = 0, y = 0, z = 0, joint = 0;
};

Place PlaceOf(const Vertex& vertex) {
  constexpr float kStepsPerMetre = 2000;
  const Vec3 steps = vertex.position * kStepsPerMetre;
  return {Round(steps.x), Round(steps.y), Round(steps.z), vertex.joint};
}

/// Numbers the places of the vertices, by a table that holds the number of each place at a spot that its hash picks.
class Places {
 public:
  explicit Places(size_t vertices) : spots(std::bit_ceil(2 * vertices + 1), kFree), shift(64 - Log2(spots.size())) {
    places.reserve(vertices);
  }

  uint32_t NumberOf(const Place& place) {
    for (size_t spot = SpotOf(place);; spot = (spot + 1) & (spots.size() - 1)) {
      if (spots[spot] == kFree) {
        places.push_back(place);
        return spots[spot] = static_cast<uint32_t>(places.size() - 1);
      }
      if (places[spots[spot]] == place) return spots[spot];
    }
  }
  size_t Count() const { return places.size(); }

 private:
  static constexpr uint32_t kFree = ~0u;

  static int Log2(size_t power) { return std::countr_zero(power); }
  size_t SpotOf(const Place& place) const {
    uint64_t hash = static_cast<uint32_t>(place.x);
    for (const int part : {place.y, place.z, place.joint}) hash = (hash ^ static_cast<uint32_t>(part)) * 0x100000001B3;
    return static_cast<size_t>((hash * 0x9E3779B97F4A7C15) >> shift);
  }

  std::vector<uint32_t> spots;
  int shift;
  std::vector<Place> places;
};

/// For each vertex the direction shared by all vertices at its place, along which a shell swells without tearing. Each
/// place sums the normals of its corners, weighted by the corners' angles, in the order of the triangles.
std::vector<Vec3> OutwardDirections(const Mesh& mesh) {
  const std::vector<Vertex>& vertices = mesh.Vertices();
  const std::vector<uint32_t>& indices = mesh.Indices();
  // Each vertex learns its place's number once, rather than each corner searching for it.
  Places places(vertices.size());
  std::vector<uint32_t> placeOf;
  placeOf.reserve(vertices.size());
  for (const Vertex& vertex : vertices) placeOf.push_back(places.NumberOf(PlaceOf(vertex)));
  std::vector<Vec3> sums(places.Count(), Vec3(0));
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    for (size_t corner = 0; corner < 3; ++corner) {
      const auto at = [&](size_t step) { return indices[first + (corner + step) % 3]; };
      const Vertex &here = vertices[at(0)], &next = vertices[at(1)], &last = vertices[at(2)];
      sums[placeOf[at(0)]] += here.normal * Angle(next.position - here.position, last.position - here.position);
    }
  }
  std::vector<Vec3> directions;
  directions.reserve(vertices.size());
  for (const uint32_t place : placeOf) directions.push_back(Normalized(sums[place]));
  return directions;
}

}  // namespace

std::vector<PackedVertex> Pack(const Mesh& mesh, bool forOutline) {
  if (std::ranges::any_of(mesh.Indices(), [&](uint32_t index) { return index >= mesh.Vertices().size(); })) {
    throw std::out_of_range("A mesh lacks a vertex");
  }
  const std::vector<Vec3> outward = forOutline ? OutwardDirections(mesh) : std::vector<Vec3>();
  std::vector<PackedVertex> packed;
  packed.reserve(mesh.Vertices().size());
  for (const Vertex& vertex : mesh.Vertices()) {
    packed.push_back({vertex.position, vertex.uv, Pixel::From(vertex.color), glm::packSnorm4x8(Vec4(vertex.normal, 0)),
                      forOutline ? glm::packSnorm4x8(Vec4(outward[packed.size()], 0)) : 0,
                      glm::packHalf2x16({Clamp(vertex.joint, 0, Mesh::kMaxJoints - 1), vertex.glow})});
  }
  return packed;
}

// Each channel is written out, which the compiler makes far cheaper than a loop over the three; an opaque pixel, as
// most are, stays as it is.
void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    const unsigned alpha = pixel.a;
    if (alpha == 255) continue;
    const auto times = [alpha](uint8_t channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
    pixel.r = times(pixel.r);
    pixel.g = times(pixel.g);
    pixel.b = times(pixel.b);
  }
}

}  // namespace engine::gl
