#include "server/saves/save_notices.h"

#include "foundation/logging/logger.h"
#include "screens/meta/title/game_start_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/localization/localization.h"

namespace server {
namespace {

const EngineLogger logger(typeid(SaveNotices));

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

void SaveNotices::ShowWaiting() {
  if (waiting.empty() || screens::GameStartViewModel::Existing()) return;
  const Ref<shell::MessageBoxManager> boxes = shell::MessageBoxManager::Existing();
  if (!boxes) return;
  for (const Notice& notice : waiting) {
    boxes->PendingOpen(shell::ScreenPanelsContainer::GeneralMessageBox,
                       {.titleText = shell::Localize(notice.titleKey),
                        .messageText = fmt::format(fmt::runtime(shell::Localize(notice.messageKey)), notice.detail),
                        .yesText = shell::Localize("Box.Yes"),
                        .resultCallback = {boxes.Get(), [boxes] { boxes->CloseCurrentMessagebox(true); }}});
  }
  waiting.clear();
}

}  // namespace server
