#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "foundation/namespaces.h"

namespace foundation {
class Binding;
}

namespace presentation {

/// An event of a button that both code and content can listen to. In content it is a list of calls.
struct ButtonPressEvent : Event<> {
  static void Describe(Type<ButtonPressEvent>& type);

  void Invoke() const;

  std::vector<MethodCall> calls;
};

/// A button that also reports the press and the release that make up a click.
class PressButton : public Button {
 public:
  static void Describe(Type<PressButton>& type);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  ButtonPressEvent onPress;
  ButtonPressEvent onPressRelease;
};

/// A button that reports everything that a pointer does on it.
class CustomButton : public PressButton {
 public:
  static void Describe(Type<CustomButton>& type);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  ButtonPressEvent onPointerEnter;
  ButtonPressEvent onPointerExit;
};

/// A button that tells a view model whether it is being held.
class HoldClickButton : public PressButton {
 public:
  static void Describe(Type<HoldClickButton>& type);

  bool ButtonHold() const { return buttonHold; }
  void SetButtonHold(bool value);
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Ref<Binding> holdBinding;

 private:
  void OnDisable() override;

  bool buttonHold = false;
};

}  // namespace presentation
