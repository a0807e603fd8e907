/*
 * Shows the content of the settings box while the box is open and hides it once closed, by
 * handlers registered with MessageBoxManager.
 */
#include "screens/meta/title/game_setting_view_model.h"

#include "foundation/binding/model/command.h"
#include "shell/boxes/message_box_manager.h"

namespace screens {

REGISTER_TYPE(GameSettingViewModel, BindableBehaviour);

void GameSettingViewModel::Describe(Type<GameSettingViewModel>& type) {
  DeclareSource(type);
  DeclareCommands<&GameSettingViewModel::Exit>(type);
  type.Getters<&GameSettingViewModel::EnableContent>();
}

void GameSettingViewModel::OnStart() {
  // The first handler is for opening, the second for closing; swapped, the content would show only
  // while the box is away.
  shell::MessageBoxManager::Instance()->RegisterStateEvent(shell::ScreenPanelsContainer::SettingMessageBox,
                                                           {this, [this] { SetEnableContent(true); }},
                                                           {this, [this] { SetEnableContent(false); }});
}

// By name: after a change of quality, the current box is a toast.
void GameSettingViewModel::Exit() {
  shell::MessageBoxManager::Instance()->Close(shell::ScreenPanelsContainer::SettingMessageBox, true);
}

}  // namespace screens
