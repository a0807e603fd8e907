/*
 * Turns a mesh into one run of bytes and back. The order is a header with magic, layout and
 * sources, then the joints, four counts, the packed vertices and the packed index steps; Write and
 * Read must agree on it step by step. The header comes first so that ReadSources can stop there
 * without unpacking anything. Read checks joints, counts and indices before it hands out a mesh,
 * and gives nothing at the first one that does not fit.
 */
#include "engine/assets/mesh_file.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/system/compression.h"

namespace engine {
namespace {

// Numbers are stored as the device holds them; every device that the game is made for is little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kMagic = "WVMESH";

// The vertices are stored as the game holds them, so that they unpack straight into their place.
static_assert(sizeof(Vertex) == sizeof(Vec3) * 2 + sizeof(Color) + sizeof(Vec2) + sizeof(int) + sizeof(float) &&
                  offsetof(Vertex, glow) == sizeof(Vertex) - sizeof(float),
              "A change to the vertex changes the file: raise MeshFile::kLayout");

/// The indices are packed as the differences between neighbours, which leaves long runs of like bytes.
std::vector<uint32_t> Steps(const std::vector<uint32_t>& indices) {
  // The indices 0, 1, 2, 0, 2, 3 become 0, 1, 1, -2, 2, 1. A step down wraps around as an unsigned
  // number, and the running sum in Read wraps back to the same index.
  std::vector<uint32_t> steps(indices.size());
  uint32_t previous = 0;
  for (size_t i = 0; i < indices.size(); ++i) steps[i] = indices[i] - std::exchange(previous, indices[i]);
  return steps;
}

template <class T>
Bytes Packed(const std::vector<T>& values) {
  return Lz4::CompressSmallest({reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(T)});
}

/// A block grows at most 255-fold as it unpacks, so counts beyond that are damage, not a reason to take the memory.
template <class T>
bool Unpack(std::string_view block, std::vector<T>& values, size_t count) {
  // A block of 10 bytes may claim up to 2566 bytes, so 641 indices pass and 642 do not.
  if (count * sizeof(T) > size_t{255} * block.size() + 16) return false;
  values.resize(count);
  return Lz4::DecompressInto(AsBytes(block), {reinterpret_cast<uint8_t*>(values.data()), count * sizeof(T)});
}

class Writer {
 public:
  template <class T>
  void Put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void PutText(std::string_view text) {
    Put(static_cast<uint32_t>(text.size()));
    out.append(text);
  }
  void PutRaw(std::string_view bytes) { out.append(bytes); }
  std::string& Out() { return out; }

 private:
  std::string out;
};

/// Refuses to read past the end: a damaged file ends the reading, never the game.
class Reader {
 public:
  explicit Reader(std::string_view in) : in(in) {}

  template <class T>
  bool Get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (in.size() < sizeof value) return false;
    // Copied rather than cast, because texts of any length come before the numbers and can leave
    // them unaligned.
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
  }
  // After a failure the size may already be consumed, so a caller must stop reading at the first
  // false.
  bool GetText(std::string& text) {
    uint32_t size = 0;
    if (!Get(size) || in.size() < size) return false;
    text.assign(in.substr(0, size));
    in.remove_prefix(size);
    return true;
  }
  bool GetRaw(size_t size, std::string_view& bytes) {
    if (in.size() < size) return false;
    bytes = in.substr(0, size);
    in.remove_prefix(size);
    return true;
  }
  bool AtEnd() const { return in.empty(); }

 private:
  std::string_view in;
};

std::optional<std::vector<MeshFile::Source>> ReadHeader(Reader& reader) {
  std::string_view magic;
  uint32_t layout = 0, count = 0;
  // Nothing after the layout number is read until it matches, since the meaning of the rest
  // depends on it.
  if (!reader.GetRaw(kMagic.size(), magic) || magic != kMagic || !reader.Get(layout) || layout != MeshFile::kLayout ||
      !reader.Get(count)) {
    return std::nullopt;
  }
  std::vector<MeshFile::Source> sources(count);
  for (MeshFile::Source& source : sources) {
    if (!reader.GetText(source.file) || !reader.Get(source.digest)) return std::nullopt;
  }
  return sources;
}

}  // namespace

std::string MeshFile::Write(const Mesh& mesh, std::span<const Source> sources) {
  Writer writer;
  writer.PutRaw(kMagic);
  writer.Put(MeshFile::kLayout);
  writer.Put(static_cast<uint32_t>(sources.size()));
  for (const Source& source : sources) {
    writer.PutText(source.file);
    writer.Put(source.digest);
  }
  writer.Put(static_cast<uint32_t>(mesh.Joints().size()));
  for (const Mesh::Joint& joint : mesh.Joints()) {
    writer.PutText(joint.name);
    writer.Put(joint.inverseBindPose);
  }

  // Packed before the counts are written, since Read needs the packed sizes ahead of the blocks to
  // cut them apart.
  const Bytes vertices = Packed(mesh.Vertices());
  const Bytes steps = Packed(Steps(mesh.Indices()));
  writer.Put(static_cast<uint32_t>(mesh.Vertices().size()));
  writer.Put(static_cast<uint32_t>(mesh.Indices().size()));
  writer.Put(static_cast<uint32_t>(vertices.size()));
  writer.Put(static_cast<uint32_t>(steps.size()));
  writer.PutRaw(AsText(vertices));
  writer.PutRaw(AsText(steps));
  return std::move(writer.Out());
}

std::optional<std::vector<MeshFile::Source>> MeshFile::ReadSources(std::string_view file) {
  Reader reader(file);
  return ReadHeader(reader);
}

std::optional<Mesh> MeshFile::Read(std::string_view file) {
  Reader reader(file);
  if (!ReadHeader(reader)) return std::nullopt;
  uint32_t jointCount = 0;
  // Checked before the vector is sized, so that a damaged count cannot ask for a huge one.
  if (!reader.Get(jointCount) || jointCount > Mesh::kMaxJoints) return std::nullopt;
  std::vector<Mesh::Joint> joints(jointCount);
  for (Mesh::Joint& joint : joints) {
    if (!reader.GetText(joint.name) || !reader.Get(joint.inverseBindPose)) return std::nullopt;
  }
  uint32_t vertexCount = 0, indexCount = 0, vertexBytes = 0, indexBytes = 0;
  std::string_view packedVertices, packedSteps;
  // The two blocks must end exactly where the file does, and the indices must make whole
  // triangles.
  if (!reader.Get(vertexCount) || !reader.Get(indexCount) || !reader.Get(vertexBytes) || !reader.Get(indexBytes) ||
      !reader.GetRaw(vertexBytes, packedVertices) || !reader.GetRaw(indexBytes, packedSteps) || !reader.AtEnd() ||
      indexCount % 3 != 0) {
    return std::nullopt;
  }
  Mesh mesh;
  std::vector<Vertex>& vertices = mesh.EditVertices();
  std::vector<uint32_t>& indices = mesh.EditIndices();
  if (!Unpack(packedVertices, vertices, vertexCount) || !Unpack(packedSteps, indices, indexCount)) return std::nullopt;
  uint32_t index = 0;
  for (uint32_t& corner : indices) {
    index += corner;
    // Tested at each step, so that every index in the finished mesh names a vertex; without
    // vertices even index 0 is refused.
    if (index >= vertexCount) return std::nullopt;
    corner = index;
  }
  // Joint 0 is allowed even when there are no joints, since that is what ModelBuilder gives the
  // vertices of a model without a skeleton.
  const auto isUnknownJoint = [&](const Vertex& vertex) {
    return vertex.joint != 0 && (vertex.joint < 0 || std::cmp_greater_equal(vertex.joint, joints.size()));
  };
  if (std::ranges::any_of(vertices, isUnknownJoint)) return std::nullopt;
  mesh.SetJoints(std::move(joints));
  return mesh;
}

bool MeshFile::Same(const Mesh& a, const Mesh& b) {
  const auto sameJoint = [](const Mesh::Joint& x, const Mesh::Joint& y) {
    return x.name == y.name && std::memcmp(&x.inverseBindPose, &y.inverseBindPose, sizeof(Mat4)) == 0;
  };
  const std::vector<Vertex>&va = a.Vertices(), &vb = b.Vertices();
  // Bytes are compared, so 0 and -0 differ while a NaN equals its own copy. The assertion on the
  // size of Vertex rules out padding between its fields, whose stray bytes would spoil this, and
  // the test for empty keeps null pointers away from memcmp.
  return std::ranges::equal(a.Joints(), b.Joints(), sameJoint) && a.Indices() == b.Indices() &&
         va.size() == vb.size() && (va.empty() || std::memcmp(va.data(), vb.data(), va.size() * sizeof(Vertex)) == 0);
}

}  // namespace engine
