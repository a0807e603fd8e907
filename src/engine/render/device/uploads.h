#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/batch.h"
#include "engine/render/device/gl.h"

namespace engine {
class Mesh;
class Object;
}  // namespace engine

namespace engine::gl {

/// The device's copies of meshes and textures: made on first use, renewed when the original changes, and dropped when
/// they have not been drawn for a while or their original is gone. An original that can be made again from its source
/// lets go of its own data once the device has it; its copy is then kept for as long as the original lives, so that it
/// is not made again for nothing.
class Uploads {
 public:
  Uploads();

  /// An outline needs one more direction for each vertex, which is only worked out for meshes that have one.
  void Bind(const Mesh& mesh, bool forOutline);
  void Bind(const Texture& texture, int unit);
  /// Replaces the triangles of the batches.
  void Stream(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
  void BindStream() const { glBindVertexArray(stream.layout); }
  /// To be called once a picture.
  void Age();
  /// Lets go of every copy that its original could upload again, so that what a new main scene draws is uploaded afresh
  /// and the old scene's copies go.
  void Clear();

 private:
  struct Geometry {
    /// For a mesh that shared pointers hold, whose copy goes with it.
    std::optional<std::weak_ptr<const Object>> original;
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    uint64_t revision = 0;
    bool hasOutline = false;
    int idlePictures = 0;
    bool isKeptWithOriginal = false;
  };
  struct Picture {
    /// For a texture that shared pointers hold, whose copy goes with it.
    std::optional<std::weak_ptr<const Texture>> original;
    Image image;
    uint64_t revision = 0;
    int idlePictures = 0;
    bool isKeptWithOriginal = false;
  };

  std::unordered_map<uint64_t, Geometry> meshes;
  std::unordered_map<uint64_t, Picture> textures;
  Geometry stream;
};

}  // namespace engine::gl
