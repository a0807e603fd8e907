/*
 * Runs the calls that content wired to a button and then raises Clicked for listeners in code.
 */
#include "engine/ui/controls/button.h"

namespace engine {

void MethodCall::Describe(Type<MethodCall>& type) {
  type.Fields<&MethodCall::target, &MethodCall::method, &MethodCall::arguments>();
}

void MethodCall::Run() const {
  // A call without a target is passed over silently; one that no component answers is logged.
  if (target && !target->SendMessage(method, arguments)) Log::Error(target.Get(), "No component has {}", method);
}

bool MethodCall::HasReceiver() const {
  return target && std::ranges::any_of(target->GetComponents<Component>(), [this](const Ref<Component>& component) {
           return Instance(component.Get()).Class().FindMember(method) != nullptr;
         });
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

void Button::OnCheckContent() {
  for (const MethodCall& call : onClick) {
    // HasReceiver is also false without a target, so an empty target is reported here although Run
    // ignores it.
    if (!call.HasReceiver()) Log::Error(this, "The target of onClick has no method {}", call.method);
  }
}

}  // namespace engine
