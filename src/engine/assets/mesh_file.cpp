#include "engine/assets/mesh_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/system/compression.h"

namespace engine {
namespace {

// Numbers are stored as the device holds them; every device that the game is made for is little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kMagic = "WVMESH";
/// Raise it when the layout changes; older files are then built again rather than read.
constexpr uint32_t kLayout = 1;

/// The triangles are packed a member at a time (all positions, then all normals, and so on) and the indices as the
/// differences between neighbours, which leaves long runs of like bytes for the compression. This is their size before
/// it.
size_t PlainSize(size_t vertices, size_t indices) {
  return vertices * (sizeof(Vec3) * 2 + sizeof(Color) + sizeof(Vec2) + sizeof(int) + sizeof(float)) +
         indices * sizeof(uint32_t);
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
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
  }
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

template <class Member>
void PutColumn(std::string& plain, const std::vector<Vertex>& vertices, Member Vertex::*member) {
  for (const Vertex& vertex : vertices) {
    plain.append(reinterpret_cast<const char*>(&(vertex.*member)), sizeof(Member));
  }
}

template <class Member>
const char* GetColumn(const char* plain, std::vector<Vertex>& vertices, Member Vertex::*member) {
  for (Vertex& vertex : vertices) {
    std::memcpy(&(vertex.*member), plain, sizeof(Member));
    plain += sizeof(Member);
  }
  return plain;
}

std::optional<std::vector<MeshFile::Source>> ReadHeader(Reader& reader) {
  std::string_view magic;
  uint32_t layout = 0, count = 0;
  if (!reader.GetRaw(kMagic.size(), magic) || magic != kMagic || !reader.Get(layout) || layout != kLayout ||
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
  writer.Put(kLayout);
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

  const std::vector<Vertex>& vertices = mesh.Vertices();
  const std::vector<uint32_t>& indices = mesh.Indices();
  std::string plain;
  plain.reserve(PlainSize(vertices.size(), indices.size()));
  PutColumn(plain, vertices, &Vertex::position);
  PutColumn(plain, vertices, &Vertex::normal);
  PutColumn(plain, vertices, &Vertex::color);
  PutColumn(plain, vertices, &Vertex::uv);
  PutColumn(plain, vertices, &Vertex::joint);
  PutColumn(plain, vertices, &Vertex::glow);
  uint32_t previous = 0;
  for (const uint32_t index : indices) {
    const uint32_t step = index - previous;
    plain.append(reinterpret_cast<const char*>(&step), sizeof step);
    previous = index;
  }
  const Bytes packed = Lz4::Compress(AsBytes(plain));
  writer.Put(static_cast<uint32_t>(vertices.size()));
  writer.Put(static_cast<uint32_t>(indices.size()));
  writer.Put(static_cast<uint32_t>(packed.size()));
  writer.PutRaw(AsText(packed));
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
  if (!reader.Get(jointCount) || jointCount > Mesh::kMaxJoints) return std::nullopt;
  std::vector<Mesh::Joint> joints(jointCount);
  for (Mesh::Joint& joint : joints) {
    if (!reader.GetText(joint.name) || !reader.Get(joint.inverseBindPose)) return std::nullopt;
  }
  uint32_t vertexCount = 0, indexCount = 0, packedSize = 0;
  std::string_view packed;
  if (!reader.Get(vertexCount) || !reader.Get(indexCount) || !reader.Get(packedSize) ||
      !reader.GetRaw(packedSize, packed) || !reader.AtEnd() || indexCount % 3 != 0) {
    return std::nullopt;
  }
  // A block grows at most 255-fold as it unpacks, so counts beyond that are damage, not a reason to take the memory.
  const size_t plainSize = PlainSize(vertexCount, indexCount);
  if (plainSize > size_t{255} * packed.size() + 16) return std::nullopt;
  const std::optional<Bytes> plain = Lz4::Decompress(AsBytes(packed), plainSize);
  if (!plain) return std::nullopt;

  Mesh mesh;
  std::vector<Vertex>& vertices = mesh.EditVertices();
  vertices.resize(vertexCount);
  const char* at = reinterpret_cast<const char*>(plain->data());
  at = GetColumn(at, vertices, &Vertex::position);
  at = GetColumn(at, vertices, &Vertex::normal);
  at = GetColumn(at, vertices, &Vertex::color);
  at = GetColumn(at, vertices, &Vertex::uv);
  at = GetColumn(at, vertices, &Vertex::joint);
  at = GetColumn(at, vertices, &Vertex::glow);
  std::vector<uint32_t>& indices = mesh.EditIndices();
  indices.resize(indexCount);
  uint32_t index = 0;
  for (uint32_t& corner : indices) {
    uint32_t step = 0;
    std::memcpy(&step, at, sizeof step);
    at += sizeof step;
    index += step;
    if (index >= vertexCount) return std::nullopt;
    corner = index;
  }
  for (const Vertex& vertex : vertices) {
    if (vertex.joint < 0 || (vertex.joint > 0 && static_cast<size_t>(vertex.joint) >= joints.size()))
      return std::nullopt;
  }
  mesh.SetJoints(std::move(joints));
  return mesh;
}

// Vertices are compared as bytes, which holds only while they have no padding.
static_assert(sizeof(Vertex) == sizeof(Vec3) * 2 + sizeof(Color) + sizeof(Vec2) + sizeof(int) + sizeof(float));

bool MeshFile::Same(const Mesh& a, const Mesh& b) {
  const auto sameJoint = [](const Mesh::Joint& x, const Mesh::Joint& y) {
    return x.name == y.name && std::memcmp(&x.inverseBindPose, &y.inverseBindPose, sizeof(Mat4)) == 0;
  };
  const std::vector<Vertex>&va = a.Vertices(), &vb = b.Vertices();
  return std::ranges::equal(a.Joints(), b.Joints(), sameJoint) && a.Indices() == b.Indices() &&
         va.size() == vb.size() && std::memcmp(va.data(), vb.data(), va.size() * sizeof(Vertex)) == 0;
}

}  // namespace engine
