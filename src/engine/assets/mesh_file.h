#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// A mesh as the content bake keeps it, so that a floor or the hub reads its meshes instead of building them: the
/// triangles whole, packed, and the content files that they were built from, each with the digest of its text. A mesh
/// whose sources have changed since the bake is built again.
namespace MeshFile {

/// Raise it when the layout changes: files of another layout are built again rather than read, and baked anew.
inline constexpr uint32_t kLayout = 2;

struct Source {
  bool operator==(const Source&) const = default;

  /// Below the content folder: "models/Palette.json".
  std::string file;
  uint64_t digest = 0;
};

std::string Write(const Mesh& mesh, std::span<const Source> sources);
/// Nothing when the file is damaged.
std::optional<std::vector<Source>> ReadSources(std::string_view file);
/// Nothing when the file is damaged.
std::optional<Mesh> Read(std::string_view file);

/// The same joints, and vertices and indices bit for bit.
bool Same(const Mesh& a, const Mesh& b);

}  // namespace MeshFile

}  // namespace engine
