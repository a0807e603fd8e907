#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/singletons.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace presentation {

/// Says how the scene draws shadow volumes; a scene without it has none.
class ShadowVolumeRenderer : public Component, public SceneSingleton<ShadowVolumeRenderer> {
 public:
  enum class Backend { Stencil, OneSidedStencil, Alpha, AlphaWithoutBlendOp };

  static void Describe(Type<ShadowVolumeRenderer>& type);

  Backend backend = Backend::Stencil;
};

/// The space that an object shades, and the materials of the passes that draw it.
class ShadowVolume : public Component {
 public:
  static void Describe(Type<ShadowVolume>& type);

  /// In drawing order.
  std::vector<std::shared_ptr<Material>> MaterialsFor(ShadowVolumeRenderer::Backend backend) const;
  /// Without one from content, the mesh beside it swept away from the scene's key light to below the floor, in the
  /// object's space: made once, for an object that stands still.
  const std::shared_ptr<Mesh>& ShadowMesh();

 private:
  std::shared_ptr<Mesh> shadowMesh;
  /// The camera never gets inside it, so it needs fewer passes.
  bool isSimple = false;
  /// By the name of the pass.
  OrderedMap<std::string, std::shared_ptr<Material>> materials;
};

/// Turns the shadow volume beside it into a plain child that draws it.
class ShadowComponentToObject : public Component {
  void OnStart() override;
};

}  // namespace presentation
