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

/// On a display model: draws it black while the player has not found the thing. A template may store the renderers to
/// darken, each with its own materials, and the materials that darken them; one that stores none has them taken from
/// its renderers when it is first darkened. Its sprites take a black tint, so a flat mark is a silhouette too.
class HandbookModel : public Component {
 public:
  static void Describe(Type<HandbookModel>& type);

  /// Takes note of the renderers at and below this object with their materials, and darkens each with
  /// `blackMaterial`: the black list ends as long as the last renderer's own.
  void Init();
  void SetBlackMaterial(bool black);

 private:
  struct MaterialConfig {
    static void Describe(Type<MaterialConfig>& type);

    Ref<MeshRenderer> meshRenderer;
    std::vector<std::shared_ptr<Material>> originalMaterial;
  };

  struct SpriteConfig {
    Ref<SpriteRenderer> spriteRenderer;
    Color originalColor;
  };

  std::shared_ptr<Material> blackMaterial;
  std::vector<MaterialConfig> configs;
  std::vector<std::shared_ptr<Material>> blackMaterials;
  std::vector<SpriteConfig> sprites;
  bool spritesNoted = false;
};

}  // namespace data
