#pragma once

#include <memory>
#include <string>

#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/data_context.h"

namespace shell {

/// The way out of a panel: the command that the back key and its close button run.
class MenuPanelItem : public Component {
 public:
  static void Describe(Type<MenuPanelItem>& type);

  bool SupportPhysicExit() const { return supportPhysicExit; }
  void OnPhysicExit();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnCheckContent() override;

  SceneObject& ContextPoint() const { return contextPoint ? *contextPoint : Self(); }
  void SetCommand(std::shared_ptr<ICommand> value) { command = std::move(value); }

  bool supportPhysicExit = true;
  /// Where the search for the command's data context begins; the panel itself when left out.
  Ref<SceneObject> contextPoint;
  std::string exitCommandPath;

  std::shared_ptr<IBinding> binding;
  Ref<IDataContext> dataContext;
  std::shared_ptr<ICommand> command;
};

/// Hands the back key to the menus, in a scene where no screen does so.
class BackKeyListener : public Component {
 private:
  void OnFrame() override;
};

}  // namespace shell
