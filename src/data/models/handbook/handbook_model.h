#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace data {

/// On a display model: draws it black while the player has not found the thing. Its meshes take the black material and
/// its sprites a black tint, so a flat mark is a silhouette too.
class HandbookModel : public Component {
 public:
  static void Describe(Type<HandbookModel>& type);

  /// Takes note of the renderers at and below this object, and of their own materials and tints.
  void Init();
  void SetBlackMaterial(bool black);

 private:
  struct MaterialConfig {
    Ref<MeshRenderer> meshRenderer;
    std::shared_ptr<Material> originalMaterial;
  };

  struct SpriteConfig {
    Ref<SpriteRenderer> spriteRenderer;
    Color originalColor;
  };

  std::shared_ptr<Material> blackMaterial;
  std::vector<MaterialConfig> configs;
  std::vector<SpriteConfig> sprites;
};

}  // namespace data
