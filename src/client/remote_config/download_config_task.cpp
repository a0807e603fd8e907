/*
 * Runs the download as a routine, which holds the network while it waits, puts a readable
 * configuration in force and then waits for the notice to be closed. ReadConfig turns each kind of
 * failure into a null result, so the routine has a single path on which nothing changes. The task
 * is done only at the very end, or at once when there is no content server.
 */
#include "client/remote_config/download_config_task.h"

#include "client/remote_config/master_server.h"
#include "client/remote_config/notice_board_metadata.h"
#include "client/session/network_hold_manager.h"
#include "data/texts/localization.h"
#include "engine/system/download.h"
#include "foundation/logging/logger.h"
#include "foundation/serialization/json_extension.h"
#include "foundation/states/startup_reports.h"

namespace client {
namespace {

const EngineLogger logger(typeid(DownloadConfigTask));

std::shared_ptr<MasterServer::Config> ReadConfig(const Download& download) {
  if (!download.Succeeded()) {
    logger.Warn("Failed to download config.");
  } else if (download.Contents().empty()) {
    logger.Warn("Invalid config.");
  } else {
    try {
      // A parse error must not leave this function: it would end the routine before done is set,
      // and the start-up waits for that.
      return JsonExtension::FromJson<std::shared_ptr<MasterServer::Config>>(download.Contents());
    } catch (const JsonError&) {
      logger.Error("Invalid config.");
    }
  }
  return nullptr;
}

}  // namespace

REGISTER_TYPE(DownloadConfigTask, Component, ITask);

void DownloadConfigTask::Describe(Type<DownloadConfigTask>& type) {
  type.Fields<&DownloadConfigTask::configUri, &DownloadConfigTask::timeoutSeconds>();
}

void DownloadConfigTask::StartTask() {
  const std::string& cdnUrl = MasterServer::Instance()->cdnUrl;
  // Set afresh at each start, so a task that is run again does not count as done from the last
  // time.
  done = cdnUrl.empty();
  if (done) return;
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  StartRoutine(DownloadConfig(fmt::format("{0}/{1}", cdnUrl, configUri)));
}

// The address is taken by value because the routine outlives the caller's temporary string.
Routine DownloadConfigTask::DownloadConfig(std::string address) {
  StartupReports::Instance().showStatus(data::Localize("Network.DownloadingConfig"));
  logger.Info("Download config from {0}", address);
  // By default the download is given 8 seconds and the hold 10, so the download gives up before
  // the hold expires.
  const Download download(address, {.seconds = timeoutSeconds});
  co_await Until([&download] { return download.IsDone(); });
  // Closed before the result is looked at, so that a failure, too, releases the hold, and the
  // hold's timer does not run on while the player reads the notice.
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();

  if (const auto config = ReadConfig(download)) {
    logger.Info("Download config success. config={0}", JsonExtension::ToJson(*config));
    MasterServer::Instance()->currentConfig = *config;
    if (NoticeBoardMetadata::ClaimShowing(config->noticePushType, config->noticeVersion)) co_await ShowNotice();
  }
  // Reached after a failure as well, and after the notice if one was shown.
  done = true;
}

Routine DownloadConfigTask::ShowNotice() {
  StartupReports& reports = StartupReports::Instance();
  // False means that no notice came up, so there is no closing to wait for.
  if (!reports.showNotice()) co_return;
  co_await Until([&reports] { return !reports.noticeShown(); });
}

}  // namespace client
