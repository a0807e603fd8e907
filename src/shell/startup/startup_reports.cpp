#include "shell/startup/startup_reports.h"

#include "engine/engine.h"
#include "screens/meta/title/game_start_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/localization/localization.h"

namespace shell {

void ShowStartupStatus(std::string text) {
  if (const auto title = screens::GameStartViewModel::Existing()) title->SetActionDesc(std::move(text));
}

void ShowStartupFailure(Object& step, const std::string& messageBoxName, std::string title, std::string message) {
  const auto quitOnYes = [](MessageBoxResult result) {
    if (result == MessageBoxResult::Yes) Engine::Current().Quit();
  };
  MessageBoxManager::Instance()->Open(messageBoxName, {.titleText = std::move(title),
                                                       .messageText = std::move(message),
                                                       .yesText = Localize("Box.Yes"),
                                                       .resultCallback = {&step, quitOnYes}});
}

}  // namespace shell
