#include "server/saves/save_notices.h"

#include "foundation/logging/logger.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/localization/localization.h"
#include "shell/startup/game_start_view_model.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace server {
namespace {

const EngineLogger logger(typeid(SaveNotices));

/// A tutorial step dims the screen above every box.
bool IsTeaching() {
  const Ref<shell::GameTutorialManager> tutorial = shell::GameTutorialManager::Instance();
  return tutorial && tutorial->CurrentTutorialStep();
}

}  // namespace

void SaveNotices::TellSetAside(const std::string& folder) {
  Add({"Saves.UnreadableTitle", "Saves.Unreadable", folder});
}

void SaveNotices::TellCannotSave(const std::string& reason) {
  Add({"Saves.CannotSaveTitle", "Saves.CannotSave", reason});
}

void SaveNotices::Add(Notice notice) {
  logger.Error("{0}: {1}", notice.messageKey, notice.detail);
  waiting.push_back(std::move(notice));
}

/// One at a time, each once no other box is open. A notice stays until the player has answered it: a box that a scene
/// change or a screen closed first is shown again.
void SaveNotices::ShowWaiting() {
  if (shownOn && shownOn->CurrentOpenMSG() == shell::ScreenPanelsContainer::GeneralMessageBox) return;
  shownOn = nullptr;
  if (waiting.empty() || shell::GameStartViewModel::Existing() || IsTeaching()) return;
  const Ref<shell::MessageBoxManager> boxes = shell::MessageBoxManager::Existing();
  if (!boxes || !boxes->CurrentOpenMSG().empty()) return;
  const Notice& notice = waiting.front();
  shownOn = boxes;
  boxes->Open(shell::ScreenPanelsContainer::GeneralMessageBox,
              {.titleText = shell::Localize(notice.titleKey),
               .messageText = fmt::format(fmt::runtime(shell::Localize(notice.messageKey)), notice.detail),
               .yesText = shell::Localize("Box.Yes"),
               .resultCallback = {boxes.Get(), [this, boxes] {
                                    waiting.pop_front();
                                    shownOn = nullptr;
                                    boxes->Close(shell::ScreenPanelsContainer::GeneralMessageBox, false);
                                  }}});
}

}  // namespace server
