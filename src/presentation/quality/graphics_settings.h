#pragma once

#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/quality/quality_level.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace presentation {

/// Follows the quality level whenever a pool lends its object, and with `autoApply` also when it wakes.
class GraphicsSetting : public Component, public IGraphicsSetting {
 public:
  static void Describe(Type<GraphicsSetting>& type);

 private:
  void OnWake() override;

  bool autoApply = true;
};

/// Gives a renderer the material that is listed for the level, if one is.
class MaterialSetting : public GraphicsSetting {
 public:
  static void Describe(Type<MaterialSetting>& type);

  void SetSetting(QualityLevel setting) override;

 private:
  Ref<Renderer> currentRenderer;
  OrderedMap<QualityLevel, std::shared_ptr<Material>> configs;
};

/// Hides the parts of an effect that are listed for the level, and shows those that are listed only for others.
class ParticleSetting : public GraphicsSetting {
 public:
  static void Describe(Type<ParticleSetting>& type);

  void SetSetting(QualityLevel setting) override;

 private:
  OrderedMap<QualityLevel, std::vector<Ref<SceneObject>>> configs;
};

}  // namespace presentation
