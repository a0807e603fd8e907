#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// A call that content wires up: a reflected method of the components on `target`.
struct MethodCall {
  static void Describe(Type<MethodCall>& type);
  void Run() const;
  bool HasReceiver() const;

  Ref<SceneObject> target;
  std::string method;
  std::vector<Value> arguments;
};

/// A control that is clicked.
class Button : public Selectable {
 public:
  static void Describe(Type<Button>& type);

  /// Does nothing while the button is not usable.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Event<> Clicked;

 private:
  void OnCheckContent() override;

  std::vector<MethodCall> onClick;
};

}  // namespace engine
