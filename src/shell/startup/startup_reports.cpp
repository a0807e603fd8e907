/*
 * Passes messages from the start-up steps to the title screen and the message box, so that a step
 * needs to know neither. Without a title screen the status line is dropped and both notice
 * functions return false.
 */
#include "shell/startup/startup_reports.h"

#include "data/texts/localization.h"
#include "engine/engine.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/startup/game_start_view_model.h"

namespace shell {

void ShowStartupStatus(std::string text) {
  if (const auto title = GameStartViewModel::Existing()) title->SetActionDesc(std::move(text));
}

bool ShowStartupNotice() {
  const auto title = GameStartViewModel::Existing();
  if (title) title->OpenNoticePanel();
  return title != nullptr;
}

bool StartupNoticeShown() {
  const auto title = GameStartViewModel::Existing();
  return title && title->enterNotice;
}

void ShowStartupFailure(Object& step, const std::string& messageBoxName, std::string title, std::string message) {
  // Quitting hangs on the box's answer alone: a result other than Yes leaves the game running, and
  // the step that failed has to stay unfinished by itself.
  const auto quitOnYes = [](MessageBoxResult result) {
    if (result == MessageBoxResult::Yes) Engine::Current().Quit();
  };
  MessageBoxManager::Instance()->Open(messageBoxName, {.titleText = std::move(title),
                                                       .messageText = std::move(message),
                                                       .yesText = data::Localize("Box.Yes"),
                                                       .resultCallback = {&step, quitOnYes}});
}

}  // namespace shell
