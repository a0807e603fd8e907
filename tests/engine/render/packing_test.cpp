/*
 * Checks the packing of meshes and pixels against slow, plainly written references. SlowPack
 * builds the bytes that Pack must give, taking outline directions from SlowOutwardDirections.
 * TwoBoxes makes the mesh for the hard cases, and the constants for single corners rest on the
 * order in which it adds vertices. Premultiply is held against a rounded division.
 */
#include "engine/render/device/packing.h"

#include <cstring>
#include <glm/packing.hpp>
#include <map>
#include <tuple>

#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine::gl {
namespace {

/// The outline's directions as first written: every place looked up in an ordered map of exactly rounded steps.
std::vector<Vec3> SlowOutwardDirections(const Mesh& mesh) {
  const std::vector<Vertex>& vertices = mesh.Vertices();
  const std::vector<uint32_t>& indices = mesh.Indices();
  std::map<std::tuple<int, int, int, int>, Vec3> sums;
  const auto placeOf = [&](uint32_t index) {
    const Vec3 steps = vertices[index].position * 2000.0f;
    const auto step = [](float value) { return Truncate(std::nearbyint(static_cast<double>(value))); };
    return std::tuple(step(steps.x), step(steps.y), step(steps.z), vertices[index].joint);
  };
  // Adding to first, rather than subtracting from the size, keeps an empty mesh from wrapping
  // round, and one or two indices left over make no triangle.
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t here = indices[first + corner], next = indices[first + (corner + 1) % 3],
                     last = indices[first + (corner + 2) % 3];
      const Vec3 at = vertices[here].position;
      // Weighing by the corner's angle makes the way a quad is split not count: a corner on the
      // diagonal gets 45 degrees from each of two triangles, one off it 90 from one. A place met
      // first starts at zero, as the map value-initialises it.
      sums[placeOf(here)] += vertices[here].normal * Angle(vertices[next].position - at, vertices[last].position - at);
    }
  }
  std::vector<Vec3> directions;
  for (uint32_t index = 0; index < vertices.size(); ++index) directions.push_back(Normalized(sums[placeOf(index)]));
  return directions;
}

std::vector<PackedVertex> SlowPack(const Mesh& mesh, bool forOutline) {
  const std::vector<Vec3> outward = forOutline ? SlowOutwardDirections(mesh) : std::vector<Vec3>();
  std::vector<PackedVertex> packed;
  for (const Vertex& vertex : mesh.Vertices()) {
    // The list's size before the push is the index of this vertex, which is how its direction is
    // found. The joint is clamped only here; the weld above keys on the joint as the mesh holds
    // it.
    packed.push_back({vertex.position, vertex.uv, Pixel::From(vertex.color), glm::packSnorm4x8(Vec4(vertex.normal, 0)),
                      forOutline ? glm::packSnorm4x8(Vec4(outward[packed.size()], 0)) : 0,
                      glm::packHalf2x16({Clamp(vertex.joint, 0, Mesh::kMaxJoints - 1), vertex.glow})});
  }
  return packed;
}

/// Corners of the first box's face towards -x; the face towards +x touches the second box.
constexpr uint32_t kNudged = 0, kMoved = 3, kTouching = 4;

bool SameBytes(const std::vector<PackedVertex>& a, const std::vector<PackedVertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(PackedVertex)) == 0;
}

/// Two boxes of split faces side by side, each on a joint of its own, so that the corners where they touch are at one
/// place on two joints. One corner is moved by less than the weld's step, and another by more.
std::shared_ptr<Mesh> TwoBoxes(bool moved = true) {
  const auto mesh = std::make_shared<Mesh>();
  for (const int joint : {1, 60}) {
    const Vec3 offset(joint == 1 ? 0 : 0.6f, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
      for (float side : {-1.0f, 1.0f}) {
        Vec3 normal{};
        normal[axis] = side;
        // Cycling the components gives a direction at right angles to the normal: for (1, 0, 0), u
        // is (0, 0, 1) and v is (0, -1, 0).
        const Vec3 u = Vec3(normal.y, normal.z, normal.x), v = glm::cross(normal, u);
        // Read before the corners are added, so that the face's indices start at its own four
        // vertices. The first box's face towards -x thus has 0 to 3, and the one towards +x 4 to
        // 7.
        const auto first = static_cast<uint32_t>(mesh->Vertices().size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
          mesh->AddVertex({.position = (normal + u * corner.x + v * corner.y) * 0.3f + offset,
                           .normal = normal,
                           .color = Color(0.5f + 0.1f * axis, side * 0.25f + 0.5f, 0.333f, 1),
                           .uv = corner,
                           .joint = joint,
                           .glow = 0.25f * axis});
        }
        mesh->EditIndices().insert(mesh->EditIndices().end(),
                                   {first, first + 1, first + 2, first, first + 2, first + 3});
      }
    }
  }
  if (!moved) return mesh;
  // A step of the weld is 1/2000, or 0.0005. This moves x from -600 to -599.8 steps, which still
  // rounds to -600, while the next line moves y from -600 to -599.2, which rounds to -599.
  mesh->EditVertices()[kNudged].position += Vec3(0.0001f, 0, 0);
  mesh->EditVertices()[kMoved].position += Vec3(0, 0.0004f, 0);
  return mesh;
}

using PackingTest = EngineTest;

TEST_F(PackingTest, PackingMatchesTheSlowWeldOnSharedPlacesAndJointsAndOnShippedCreatures) {
  const std::shared_ptr<Mesh> boxes = TwoBoxes();
  // Partners are sought by exactly equal positions, which the two moved corners no longer have, so
  // the search needs the boxes as they were; the indices are the same in both.
  const std::vector<Vertex> unmoved = TwoBoxes(false)->Vertices();
  const std::vector<PackedVertex> packed = Pack(*boxes, true);
  // Each corner of a box is shared by three faces.
  const auto sharing = [&](uint32_t index, bool sameJoint) {
    std::vector<uint32_t> found;
    for (uint32_t other = 0; other < unmoved.size(); ++other) {
      const bool jointMatches = (unmoved[other].joint == unmoved[index].joint) == sameJoint;
      if (other != index && jointMatches && unmoved[other].position == unmoved[index].position) found.push_back(other);
    }
    return found;
  };
  ASSERT_EQ(sharing(kNudged, true).size(), 2u);
  for (const uint32_t other : sharing(kNudged, true)) EXPECT_EQ(packed[kNudged].outward, packed[other].outward);
  ASSERT_EQ(sharing(kTouching, false).size(), 3u);
  for (const uint32_t other : sharing(kTouching, false)) EXPECT_NE(packed[kTouching].outward, packed[other].outward);
  ASSERT_EQ(sharing(kMoved, true).size(), 2u);
  for (const uint32_t other : sharing(kMoved, true)) EXPECT_NE(packed[kMoved].outward, packed[other].outward);
  for (const auto& mesh : {boxes, Assets::Load<Mesh>("Enemy/Slime"), Assets::Load<Mesh>("Hero/Knight")}) {
    ASSERT_TRUE(mesh);
    for (const bool forOutline : {false, true}) {
      EXPECT_TRUE(SameBytes(Pack(*mesh, forOutline), SlowPack(*mesh, forOutline)))
          << mesh->Path() << (forOutline ? " outlined" : " plain");
    }
  }
}

TEST_F(PackingTest, AMeshThatNamesAMissingVertexIsRefused) {
  Mesh mesh;
  mesh.AddVertex({});
  // Only vertex 0 exists, so the last index is one too high. Adding it is not refused; Pack must
  // notice, even without an outline.
  mesh.AddTriangle(0, 0, 1);
  EXPECT_THROW(Pack(mesh, false), std::out_of_range);
}

TEST(Premultiply, TakesEachChannelToTheNearestStepOfItsShareOfAlpha) {
  std::vector<Pixel> pixels;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int channel = 0; channel < 256; ++channel) {
      const auto step = static_cast<uint8_t>(channel);
      pixels.push_back({step, static_cast<uint8_t>(255 - step), step, static_cast<uint8_t>(alpha)});
    }
  }
  const std::vector<Pixel> original = pixels;
  Premultiply(pixels);
  for (size_t index = 0; index < pixels.size(); ++index) {
    const Pixel& before = original[index];
    // As 255 is odd, a share never falls halfway between two steps, so the nearest is unambiguous:
    // 200 at alpha 128 is 100.39, hence 100.
    const auto share = [&](uint8_t channel) { return std::lround(channel * before.a / 255.0); };
    const Pixel& after = pixels[index];
    ASSERT_EQ(after.r, share(before.r)) << int(before.r) << " at alpha " << int(before.a);
    ASSERT_EQ(after.g, share(before.g)) << int(before.g) << " at alpha " << int(before.a);
    ASSERT_EQ(after.b, share(before.b)) << int(before.b) << " at alpha " << int(before.a);
    ASSERT_EQ(after.a, before.a);
  }
}

}  // namespace
}  // namespace engine::gl
