#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Fades, locks or lets the pointer through everything on and below its object.
class CanvasGroup final : public UiElement {
 public:
  static void Describe(Type<CanvasGroup>& type);
  /// Whether no group on or above `object` has locked it.
  static bool AllowsInteraction(const SceneObject& object);

  float Alpha() const { return alpha; }
  void SetAlpha(float value);
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksPointer() const { return blocksPointer; }
  void SetBlocksPointer(bool value) { blocksPointer = value; }

  void Affect(CanvasState& state) override;

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

}  // namespace engine
