/*
 * Downloads configurations from a local web server and checks which of them replace the current
 * one, then checks how often a notice may be shown. Fetch() points the master server at the local
 * one, runs a download task to its end and returns the live configuration, so a rejected file
 * shows as values that did not change.
 */
#include "client/remote_config/download_config_task.h"

#include "client/remote_config/master_server.h"
#include "client/remote_config/notice_board_metadata.h"
#include "engine/system/files.h"
#include "foundation/logging/logger.h"
#include "game_support/game_test.h"
#include "support/web_server.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RemoteConfigTest : public GameTest {
 protected:
  RemoteConfigTest() { EngineLogger::Configure(EngineLogger::LogLevel::Warn, "DownloadConfigTask"); }
  ~RemoteConfigTest() override { EngineLogger::Configure(); }

  // The result refers to the shared configuration, so a later fetch shows through an earlier
  // result. The loop sleeps in real time between frames because the web server answers in real
  // time.
  const MasterServer::Config& Fetch(std::string_view uri, float timeout = 20) {
    MasterServer::Instance()->cdnUrl = web.Url();
    const auto task =
        Spawn(fmt::format(R"({{"DownloadConfigTask": {{"configUri": "{}", "timeoutSeconds": {}}}}})", uri, timeout))
            ->GetComponent<DownloadConfigTask>();
    for (task->StartTask(); !task->IsDone(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return MasterServer::Instance()->currentConfig;
  }

  WebServer web{{
      {"/good",
       R"({"enableGameServer": true, "gameServer": "10.0.0.1", "gameServerPort": 7, "patchVersions": [1, 2]})"},
      {"/broken", R"({"enableGameServer": true, "gameServerPort": "many"})"},
      {"/empty", ""},
      {"/null", "null"},
  }};
};

TEST_F(RemoteConfigTest, WithoutAContentServerTheStartUpDoesNotWait) {
  const auto task = Spawn(R"({"DownloadConfigTask": {}})")->GetComponent<DownloadConfigTask>();
  task->StartTask();
  // No frame has run since StartTask(), so the task must finish within that call when no content
  // server is set.
  EXPECT_TRUE(task->IsDone());
}

TEST_F(RemoteConfigTest, OnlyAGoodFileReplacesTheConfiguration) {
  // The file turns enableGameServer on before its bad port is met. The flag staying off shows that
  // a file is taken whole or not at all.
  EXPECT_FALSE(Fetch("broken").enableGameServer);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid config.")));
  for (const char* uri : {"null", "empty", "missing"}) EXPECT_FALSE(Fetch(uri).enableGameServer) << uri;
  EXPECT_FALSE(Fetch("stall", 0.2f).enableGameServer);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Invalid config."), HasSubstr("Failed to download config."),
                                          HasSubstr("Failed to download config.")));

  // Comes last, since from here on enableGameServer is true and the checks for false above would
  // fail.
  const MasterServer::Config& config = Fetch("good");
  EXPECT_TRUE(config.enableGameServer);
  EXPECT_EQ(config.gameServer, "10.0.0.1");
  EXPECT_THAT(config.patchVersions, ElementsAre(1, 2));
}

TEST_F(RemoteConfigTest, TheNoticeIsShownAsItsPushTypeSays) {
  using enum NoticePushType;
  // Plays three starts and writes x for a notice shown and - for one held back.
  const auto threeStarts = [](NoticePushType type, int64_t version) {
    std::string shown;
    for (int start = 0; start < 3; ++start) shown += NoticeBoardMetadata::ClaimShowing(type, version) ? 'x' : '-';
    return shown;
  };
  const std::string path = settings.dataDirectory + "/NoticeBoardMetadata.json";
  EXPECT_EQ(threeStarts(None, 1), "---");
  // A type that shows nothing must not leave a record on disk either.
  EXPECT_FALSE(Files::Read(path));
  EXPECT_EQ(threeStarts(EnterGame, 1), "xxx");
  EXPECT_EQ(threeStarts(FirstEnterGame, 2), "xx-");
  EXPECT_EQ(threeStarts(EveryDay, 3), "x--");
  // Same version, one day later: the daily notice is due once more.
  Relaunch(TimeSpan::FromDays(1));
  EXPECT_EQ(threeStarts(EveryDay, 3), "x--");

  EngineLogger::Configure();
  Files::WriteAtomically(path, "damaged");
  // Without the damage this would give "---", since today's showing was already claimed. An
  // unreadable record is reported and counts as no record.
  EXPECT_EQ(threeStarts(EveryDay, 3), "x--");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("NoticeBoardMetadata.json")));
}

}  // namespace
}  // namespace client
