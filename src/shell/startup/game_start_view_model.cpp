/*
 * Serves the title screen's commands and fetches the text for the notice box. OpenNoticePanel
 * opens the box first and lets DownloadNotice run behind it, and the text reaches the bindings
 * through SetProperty when the download ends. `noticeText` also records that a fetch has taken
 * place, since a failure leaves its message there.
 */
#include "shell/startup/game_start_view_model.h"

#include "client/remote_config/master_server.h"
#include "data/texts/localization.h"
#include "engine/system/download.h"
#include "foundation/binding/model/command.h"
#include "foundation/serialization/json_extension.h"
#include "shell/boxes/message_box_manager.h"

namespace shell {
namespace {

std::string FailureText() { return data::Localize("Title.NewsFailed"); }

/// The notice's file.
struct NoticeConfig {
  static void Describe(Type<NoticeConfig>& type) { type.Fields<&NoticeConfig::title, &NoticeConfig::content>(); }

  std::string title;
  std::string content;
};

// Empty contents, an absent notice and malformed JSON all give the failure text, so the JSON error
// does not reach the routine that waits for the download.
std::string ReadNotice(const Download& download) {
  if (!download.Succeeded()) Log::Warning("Failed to download config.");
  if (download.Contents().empty()) return FailureText();
  try {
    const auto notice = JsonExtension::FromJson<std::optional<NoticeConfig>>(download.Contents());
    return notice ? notice->content : FailureText();
  } catch (const JsonError&) {
    Log::Error("Invalid NoticeConfig.");
    return FailureText();
  }
}

}  // namespace

REGISTER_TYPE(GameStartViewModel, BindableBehaviour);

void GameStartViewModel::Describe(Type<GameStartViewModel>& type) {
  using T = GameStartViewModel;
  DeclareSource(type);
  DeclareCommand<&T::OpenSettings>(type, "SettingCommand");
  DeclareCommand<&T::OpenNoticePanel>(type, "NoticeCommand");
  DeclareCommand<&T::ExitCurrentPanel>(type, "ExitCommand");
  type.Fields<&T::noticeUri>();
  type.Getters<&T::ActionDesc, &T::NoticeText>();
}

void GameStartViewModel::OpenSettings() {
  MessageBoxManager::Instance()->Open(ScreenPanelsContainer::SettingMessageBox);
}

void GameStartViewModel::OpenNoticePanel() {
  enterNotice = true;
  MessageBoxManager::Instance()->Open("NoticeMessageBox");
  // Without a content server there is no notice to fetch, and the box shows only its welcome.
  if (client::MasterServer::Instance()->cdnUrl.empty()) return;
  // An empty text alone does not show that nothing was started: the box may be closed and reopened
  // during the download. The second test keeps that from starting another one.
  if (noticeText.empty() && !loadingData.IsRunning()) loadingData = StartRoutine(DownloadNotice());
}

void GameStartViewModel::ExitCurrentPanel() {
  enterNotice = false;
  MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
}

Routine GameStartViewModel::DownloadNotice() {
  const Download download(fmt::format("{0}/{1}", client::MasterServer::Instance()->cdnUrl, noticeUri));
  // `download` lives in the routine's frame, so it outlasts the wait and the condition can hold it
  // by reference.
  co_await Until([&download] { return download.IsDone(); });
  SetProperty(noticeText, ReadNotice(download), "NoticeText");
}

}  // namespace shell
