#pragma once

#include <map>

#include "engine/render/draw_list.h"

namespace engine {

/// Merges static meshes into one mesh for each material and square of the floor plan, so that a room costs a few draw
/// calls and is culled and lit piece by piece. A square is built when it comes near the view, and again when anything
/// in it has moved, come or gone: nothing has to be announced. A square whose pieces are gone is forgotten, since it
/// can never be drawn again.
class StaticGeometry {
 public:
  /// The merged form of those pieces that are in or near the view, until the next Merge or Age.
  std::span<const MeshDraw> Merge(std::span<const MeshDraw> pieces, const View& view);
  /// To be called once a picture; forgets the squares that have long been out of sight.
  void Age();

 private:
  struct Square {
    MeshDraw merged;
    std::vector<std::weak_ptr<const Mesh>> pieces;
    int idlePictures = 0;
  };
  /// A square of the plan, and what is merged there.
  struct Place {
    auto operator<=>(const Place&) const = default;

    uint64_t material = 0;
    bool castsShadow = false;
    int x = 0, z = 0;
  };
  /// A place as the pieces of the last picture fill it.
  struct Layout {
    Place place;
    std::vector<size_t> pieces;
    uint64_t fingerprint = 0;
  };
  /// What decides the places that a piece lies in and what they hold.
  struct Piece {
    bool operator==(const Piece&) const = default;

    uint64_t mesh = 0;
    uint64_t revision = 0;
    uint64_t material = 0;
    bool castsShadow = false;
    Mat4 toWorld{1};
    Vec3 center{}, extents{};
  };

  /// The pieces come anew with each picture, but they are sorted into places again only when they have changed.
  void Arrange(std::span<const MeshDraw> pieces);
  static MeshDraw Build(const Layout& layout, std::span<const MeshDraw> pieces);
  static uint64_t Fingerprint(const Layout& layout, std::span<const MeshDraw> pieces);

  /// By a hash of their place and of all that is in them.
  std::map<uint64_t, Square> squares;
  std::vector<Piece> arranged;
  std::vector<Layout> layouts;
  /// For each piece of the picture, whether it can be seen or cast a shadow into sight; kept for its memory.
  std::vector<uint8_t> nearView;
  /// What Merge last gave; kept for its memory.
  std::vector<MeshDraw> merged;
};

}  // namespace engine
