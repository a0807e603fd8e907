#pragma once

#include "engine/ui/canvas/fade.h"
#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Has its object fade in and grow to its size whenever it is switched on.
class EaseIn final : public UiElement {
 public:
  static void Describe(Type<EaseIn>& type);

  void Affect(CanvasState& state) override;
  bool IsEasing() const override { return progress.IsMoving(); }

 private:
  void OnEnable() override;

  float seconds = 0.18f;
  float startScale = 0.92f;
  Fade<float> progress{1};
};

}  // namespace engine
