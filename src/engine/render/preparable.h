#pragma once

#include <memory>

#include "engine/core/function_ref.h"

namespace engine {

class Texture;
struct MeshDraw;

/// What is asked of a part of the picture that is prepared.
struct Preparation {
  /// Takes a texture that it will draw: what the device lacks of it is uploaded now.
  FunctionRef<void(const std::shared_ptr<const Texture>&)> use;
  /// Takes a mesh that it will draw, with the material and values that it will draw with: the device packs it now.
  FunctionRef<void(const MeshDraw&)> useMesh;
  /// Whether the caller knows that what is hidden now will be shown soon, such as a panel that opens with the floor.
  bool hiddenToo = false;
};

/// A part of the picture that reads something slow when it is first drawn, such as the atlas page of its sprite or the
/// packing of its mesh.
class IPreparable {
 public:
  virtual ~IPreparable() = default;

  /// Reads it now: a floor prepares everything that it holds while it loads, so that its first pictures do not wait.
  virtual void Prepare(const Preparation& preparation) const = 0;
};

}  // namespace engine
