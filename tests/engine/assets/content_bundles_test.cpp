/*
 * Loads text assets through the bundle index, first from the shipped directory and then from a
 * local web server. A test opens an address, which runs the start routine to its end, and then
 * asks for assets; both go through a helper that steps the engine until the routine is done. The
 * bundles object is a singleton, so a second Open replaces the address and index of the first.
 */
#include "engine/assets/content_bundles.h"

#include <thread>

#include "engine/assets/content.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace engine {
namespace {

class ContentBundlesTest : public EngineTest {
 protected:
  bool Open(const std::string& address) {
    bundles.SetBaseAddress(address);
    Finish(bundles.Start());
    return bundles.IsIndexLoaded();
  }

  std::optional<std::string> Load(const std::string& bundle, const std::string& asset) {
    const std::shared_ptr<BundleRequest> request = bundles.LoadText(bundle, asset);
    // No request is made for an asset that the index does not list; a listed one whose file is
    // missing gives a request without text.
    if (!request) return std::nullopt;
    Finish(Await(request));
    return request->Text();
  }

  ContentBundles& bundles = ContentBundles::Instance();

 private:
  // Taking the pointer by value keeps the request alive in the coroutine while it is suspended.
  static Routine Await(std::shared_ptr<BundleRequest> request) { co_await request->Done(); }

  void Finish(Routine routine) {
    const RoutineHandle handle = Spawn("{}")->AddComponent<Component>()->StartRoutine(std::move(routine));
    // The routine has to be still waiting here, so loading may not finish within the call that
    // starts it.
    EXPECT_TRUE(handle.IsRunning());
    for (; handle.IsRunning(); std::this_thread::yield()) Step();
  }
};

TEST_F(ContentBundlesTest, TheShippedBundlesHoldTheTables) {
  ASSERT_TRUE(Open(ContentBundles::ShippedFilesDirectory() + "/AssetBundles/"));
  EXPECT_EQ(Load("data/common", "DropData"), Content::Read("tables/Data/Common/DropData.json").value());
}

TEST_F(ContentBundlesTest, AServerIsTrustedOnlyAsFarAsItsIndexAndItsFilesGo) {
  const WebServer server({{"/v100/Version.json", R"({"bundles": {"data": ["Drops", "Lost"]}})"},
                          {"/v100/data/Drops.json", "patched"},
                          {"/v100/data/Unlisted.json", "stray"},
                          {"/portal/Version.json", "<html>Sign in</html>"}});
  // The address works with or without a final slash.
  ASSERT_TRUE(Open(server.Url("/v100")));
  EXPECT_EQ(Load("data", "Drops"), "patched");
  EXPECT_EQ(Load("data", "Lost"), std::nullopt);
  EXPECT_EQ(Load("data", "Unlisted"), std::nullopt);

  EXPECT_FALSE(Open(server.Url("/v101/")));
  EXPECT_FALSE(Open(server.Url("/portal/")));
  // After a failed start nothing of the earlier index may remain in use.
  EXPECT_EQ(Load("data", "Drops"), std::nullopt);
}

}  // namespace
}  // namespace engine
