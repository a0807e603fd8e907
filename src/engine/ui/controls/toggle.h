#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// A check box, a switch or, below a ToggleGroup, a tab.
class Toggle : public Selectable {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> ValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowState();

  bool isOn = false;
  Ref<SceneObject> shownWhenOn;
  Ref<SceneObject> shownWhenOff;
};

/// Of the toggles below it at most one is on, and a click does not switch that one off.
class ToggleGroup final : public Component {};

}  // namespace engine
