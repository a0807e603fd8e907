#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Material;
}  // namespace engine

namespace presentation {

/// Drains the colour from the picture of the camera beside it, and lets it back in a growing circle.
class ScreenGrayEffect : public Component {
 public:
  static void Describe(Type<ScreenGrayEffect>& type);

  void Init();
  /// Then `blend` is to go from 0 to 1.
  void ChangeToGray();
  /// Then `blend` is to go from -1 to 1, and the component to be disabled.
  void ResumeColor() { currentMaterial = circleMaterial; }

  /// At 0 the picture is untouched.
  float blend = 0;

 private:
  void OnLateFrame() override;
  void OnDisable() override { Show(nullptr); }
  void Show(std::shared_ptr<Material> effect);

  std::shared_ptr<Material> material;
  std::shared_ptr<Material> circleMaterial;
  std::shared_ptr<Material> currentMaterial;
};

}  // namespace presentation
