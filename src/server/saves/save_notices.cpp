/*
 * Logs and queues notices, then offers the front one to a board until it is answered.
 */
#include "server/saves/save_notices.h"

#include "foundation/logging/logger.h"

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

void SaveNotices::ShowWaiting(IBoard& board) {
  // A box closed unanswered leaves its notice at the front, so the code below offers it again.
  if (shownOn && shownOn->ShowsNotice()) return;
  shownOn = nullptr;
  if (waiting.empty()) return;
  // Add only appends, so the front is still the notice shown. The callback holds this object,
  // which must outlive the box.
  const auto answered = [this] {
    waiting.pop_front();
    shownOn = nullptr;
  };
  if (board.ShowNotice(waiting.front(), answered)) shownOn = &board;
}

}  // namespace server
