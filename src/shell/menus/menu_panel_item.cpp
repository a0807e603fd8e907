/*
 * Binds a panel's exit command by its path and runs it on request. OnStart adds a binding to the
 * data context found from ContextPoint, the command arrives through SetCommand, and OnDestroy
 * takes the binding out again. BackKeyListener works from the other end: it passes the key's
 * release to ScreenManagerEx, which picks the panel to leave.
 */
#include "shell/menus/menu_panel_item.h"

#include "engine/input/input.h"
#include "foundation/binding/bindings/binding.h"
#include "foundation/binding/bindings/binding_check.h"
#include "foundation/binding/bindings/binding_utility.h"
#include "shell/menus/screen_manager_ex.h"

namespace shell {

REGISTER_TYPE(MenuPanelItem, Component);
REGISTER_TYPE(BackKeyListener, Component);

void MenuPanelItem::Describe(Type<MenuPanelItem>& type) {
  using T = MenuPanelItem;
  type.Fields<&T::supportPhysicExit, &T::contextPoint, &T::exitCommandPath>();
  type.MainField<&T::exitCommandPath>();
  type.Setters<&T::SetCommand>();
  type.Methods<&T::OnPhysicExit>();
}

void MenuPanelItem::OnStart() {
  if (exitCommandPath.empty()) return;
  dataContext = BindingUtility::FindDataContext(ContextPoint());
  if (!dataContext) return Log::Error(&ContextPoint(), "Failed to find DataContext");

  BindingOptions options;
  options.flags = ControlFlags::ResetTargetValue;
  binding = std::make_shared<Binding>(exitCommandPath, this, "Command", options);
  dataContext->AddBinding(binding);
}

void MenuPanelItem::OnDestroy() {
  // The context is null if the path was empty or the search failed, and then no binding was added.
  if (dataContext) dataContext->RemoveBinding(binding);
}

void MenuPanelItem::OnCheckContent() {
  const TypeInfo* sourceType = exitCommandPath.empty() ? nullptr : BindingCheck::SourceTypeAt(ContextPoint());
  if (sourceType) BindingCheck::FindProperty(*sourceType, exitCommandPath, this);
}

void MenuPanelItem::OnPhysicExit() {
  // The local copy keeps the command alive if running it replaces the member. It is tested before
  // the binding, which stays null until OnStart has found a context.
  if (const std::shared_ptr<ICommand> exit = command; exit && binding->IsBound()) exit->ExecuteIfAble();
}

void BackKeyListener::OnFrame() {
  if (Input::WasBackReleased()) ScreenManagerEx::Instance()->OnExecutePhysicExit();
}

}  // namespace shell
