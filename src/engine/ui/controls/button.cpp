#include "engine/ui/controls/button.h"

namespace engine {

void MethodCall::Describe(Type<MethodCall>& type) {
  type.Fields<&MethodCall::target, &MethodCall::method, &MethodCall::arguments>();
}

void MethodCall::Run() const {
  if (target && !target->SendMessage(method, arguments)) Log::Error(target.Get(), "No component has {}", method);
}

REGISTER_TYPE(Button, Selectable);

void Button::Describe(Type<Button>& type) {
  type.Fields<&Button::onClick>();
  type.Methods<&Button::Click>();
}

void Button::Click() {
  if (!IsUsable()) return;
  for (const MethodCall& call : onClick) call.Run();
  Clicked.Raise();
}

}  // namespace engine
