/*
 * Fetches pages from a test server and checks that breaking a limit, a missing page or a scheme
 * other than the web's ends in failure.
 */
#include "engine/system/download.h"

#include <gtest/gtest.h>

#include "support/web_server.h"

namespace engine {
namespace {

// Polls until the download ends. An empty page gives "", which stays distinct from "failed".
std::string Outcome(const std::string& url, DownloadLimits limits = {}) {
  const Download download(url, limits);
  while (!download.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return download.Succeeded() ? std::string(download.Contents()) : "failed";
}

TEST(Download, FetchesWithinItsLimitsAndOnlyFromTheWeb) {
  const WebServer server({{"/page", "hello"}, {"/empty", ""}});
  EXPECT_EQ(Outcome(server.Url("/page"), {.bytes = 5}), "hello");
  EXPECT_EQ(Outcome(server.Url("/empty")), "");
  // The limit is inclusive: "hello" has 5 bytes, so 5 passes above and 4 fails.
  EXPECT_EQ(Outcome(server.Url("/page"), {.bytes = 4}), "failed");
  EXPECT_EQ(Outcome(server.Url("/missing")), "failed");
  EXPECT_EQ(Outcome(server.Url("/stall"), {.seconds = 0.05f}), "failed");
  EXPECT_EQ(Outcome("file:///dev/null"), "failed");
}

TEST(Download, DestroyingItDoesNotWaitForTheServer) {
  const WebServer server({});
  // With an hour allowed, a destructor that waited for the reply would visibly hang.
  const Download download(server.Url("/stall"), {.seconds = 3600});
  EXPECT_FALSE(download.IsDone());
}

}  // namespace
}  // namespace engine
