#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace data {

/// On a display model: draws it black while the player has not found the thing.
class HandbookModel : public Component {
 public:
  static void Describe(Type<HandbookModel>& type);

  /// Takes note of the renderers at and below this object, and of their own materials.
  void Init();
  void SetBlackMaterial(bool black);

 private:
  struct MaterialConfig {
    Ref<MeshRenderer> meshRenderer;
    std::shared_ptr<Material> originalMaterial;
  };

  std::shared_ptr<Material> blackMaterial;
  std::vector<MaterialConfig> configs;
};

}  // namespace data
