/*
 * Declares the minimap's zoom stepper, whose single step index is applied to the two graphics and
 * the player controller.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Button;
}

namespace screens {

class LineDrawingGraphic;
class MinimapPlayerController;
class VerticesDrawingGraphic;

/// Steps the minimap's zoom through its list of scales with two buttons.
class MinimapScaleController : public Component {
 public:
  static void Describe(Type<MinimapScaleController>& type);

  void AddSize();
  void DecreaseSize();
  int StepIndex() const { return startSizeIndex; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void ApplyStep();

  std::vector<float> scaleContainer{2, 3, 4};
  Ref<Button> addButton, decreaseButton;
  // An index into scaleContainer, not a scale: the default 1 picks 3, which is also the default
  // scale of the graphics.
  int initIndex = 1;
  Ref<VerticesDrawingGraphic> zoomArea;
  Ref<LineDrawingGraphic> zoomLine;
  // Looked up among the children on enable if left unset.
  Ref<MinimapPlayerController> player;
  int startSizeIndex = 0;
};

}  // namespace screens
