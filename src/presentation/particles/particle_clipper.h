#pragma once

#include <memory>
#include <vector>

#include "foundation/singletons.h"

namespace engine {
class Material;
class RectMask;
class Renderer;
}  // namespace engine

namespace presentation {

/// Keeps one copy of each effect material for each mask, since the mask's rectangle is a value of the material.
class ParticleClipperManager : public Component, public SceneSingleton<ParticleClipperManager> {
 public:
  /// Makes one when the scene has none.
  static Ref<ParticleClipperManager> Instance();

  /// Swaps the renderer's material for that mask's copy of it.
  void RegisterClipper(const Ref<RectMask>& owner, Renderer& render);
  /// Those that have the copy keep it.
  void UnRegisterClipper(const Ref<RectMask>& owner, const std::shared_ptr<Material>& material);

 private:
  struct KeyPair {
    bool operator==(const KeyPair&) const = default;

    Ref<RectMask> owner;
    std::shared_ptr<Material> material;
  };
  struct Copy {
    KeyPair key;
    std::shared_ptr<Material> material;
  };

  std::vector<Copy> copies;
};

/// Cuts the effect beside it at the nearest mask above, like the rest of a scrolling list.
class ParticleClipper : public Component {
 public:
  static void Describe(Type<ParticleClipper>& type);

 private:
  void OnStart() override;
  void OnLateFrame() override { Cull(); }
  void OnDestroy() override;
  void Cull();

  /// Where the search for the mask begins, if not here.
  Ref<SceneObject> overridePivot;
  Ref<RectMask> mask;
  Ref<Renderer> render;
  std::shared_ptr<Material> defaultMaterial;
  Ref<ParticleClipperManager> pcm;
};

}  // namespace presentation
