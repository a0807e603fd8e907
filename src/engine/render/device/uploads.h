#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/device/gl.h"
#include "engine/render/identity.h"

namespace engine {
class KeptBatches;
class Mesh;
class Object;
}  // namespace engine

namespace engine::gl {

/// The device's copies of meshes and textures: made on first use, renewed when the original changes, and dropped when
/// they have not been drawn for a while or their original is gone. An original that can be made again from its source
/// lets go of its own data once the device has it; its copy is then kept for as long as the original lives, so that it
/// is not made again for nothing. What is readied ahead of its first picture is kept however long it waits to be drawn,
/// until the scene changes or the next readying leaves it out.
class Uploads {
 public:
  Uploads();

  /// An outline needs one more direction for each vertex, which is only worked out for meshes that have one.
  void Bind(const Mesh& mesh, bool forOutline);
  void Bind(const Texture& texture, int unit);
  /// What is readied after this is kept in place of what was readied before.
  void BeginReadying() { ++readyings; }
  /// Packs and uploads it now, in the form that its pictures will bind.
  void Ready(const Mesh& mesh, bool forOutline);
  void Ready(const Texture& texture, int unit);
  /// Since the last Age, so in this picture.
  int MeshesPacked() const { return meshesPacked; }
  /// Replaces the triangles of the batches.
  void Stream(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
  void BindStream() const { glBindVertexArray(stream.layout); }
  /// Uploaded again only after they have changed.
  void Bind(const std::shared_ptr<const KeptBatches>& kept);
  /// To be called once a picture.
  void Age();
  /// Lets go of every copy that its original could upload again, so that what a new main scene draws is uploaded afresh
  /// and the old scene's copies go.
  void Clear();

 private:
  struct Copy {
    /// The original's identity; 0 for a free place.
    uint64_t id = 0;
    uint64_t revision = 0;
    uint64_t lastDrawn = 0;
    bool isKeptWithOriginal = false;
    /// The readying that last asked for it; 0 for none.
    uint64_t readying = 0;
  };
  struct Geometry : Copy {
    /// For a mesh that shared pointers hold, whose copy goes with it.
    std::optional<std::weak_ptr<const Object>> original;
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    bool hasOutline = false;
  };
  struct Triangles : Copy {
    std::optional<std::weak_ptr<const KeptBatches>> original;
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
  };
  struct Picture : Copy {
    /// For a texture that shared pointers hold, whose copy goes with it.
    std::optional<std::weak_ptr<const Texture>> original;
    Image image;
  };
  /// Copies filed by the place that their original keeps in its identity, so that a draw finds its copy without a
  /// search. Only one device draws at a time; an original drawn by two in turn is copied again by each.
  template <class T>
  class Shelf {
   public:
    /// The copy of `original`, which is new, with a revision of 0, if the device had none.
    template <class Original>
    T& For(const Original& original, uint64_t device);
    void DropIf(auto shouldGo);

   private:
    template <class Original>
    T& Add(const Original& original, uint64_t device);

    std::vector<std::optional<T>> places;
    std::vector<uint32_t> free;
  };

  /// Leaves the copy's layout bound.
  Geometry& Update(const Mesh& mesh, bool forOutline);
  Picture& Update(const Texture& texture, int unit);
  void Upload(Geometry& copy, const Mesh& mesh, bool forOutline);
  void Upload(Picture& copy, const Texture& texture);
  /// For the readying under way.
  void Keep(Copy& copy) const;
  /// Whether the copy has gone unused for long, or has outlived its original.
  bool HasExpired(const auto& copy) const;

  Identity self;
  Shelf<Geometry> meshes;
  Shelf<Picture> textures;
  Shelf<Triangles> keptBatches;
  Geometry stream;
  uint64_t pictures = 0;
  uint64_t readyings = 0;
  int meshesPacked = 0;
};

}  // namespace engine::gl
