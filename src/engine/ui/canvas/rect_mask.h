#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Cuts off whatever on or below its object lies outside its rectangle, for the eye and for the pointer.
class RectMask final : public UiElement {
 public:
  void Affect(CanvasState& state) override;
};

}  // namespace engine
