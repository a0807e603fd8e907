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
  /// The merged form of those pieces that are in or near the view.
  std::vector<MeshDraw> Merge(std::span<const MeshDraw> pieces, const View& view);
  /// To be called once a picture; forgets the squares that have long been out of sight.
  void Age();

 private:
  struct Square {
    MeshDraw merged;
    std::vector<std::weak_ptr<const Mesh>> pieces;
    int idlePictures = 0;
  };

  /// By a hash of their place and of all that is in them.
  std::map<uint64_t, Square> squares;
};

}  // namespace engine
