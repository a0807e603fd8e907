/*
 * Tries up to two addresses for the content bundles, and counts the step as done once an index has
 * loaded. OpenBundles begins with the patch address, if PatchAddress gives one, and falls back on
 * the shipped directory. TryAddress does the work for both and answers through `isDone`. When
 * neither address works, the player gets a failure box and the step stays unfinished.
 */
#include "shell/startup/check_patch_task.h"

#include "client/remote_config/master_server.h"
#include "data/texts/localization.h"
#include "engine/assets/content_bundles.h"
#include "engine/engine.h"
#include "shell/startup/startup_reports.h"

namespace shell {

REGISTER_TYPE(CheckPatchTask, Component, ITask);

void CheckPatchTask::Describe(Type<CheckPatchTask>& type) {
  using T = CheckPatchTask;
  type.Fields<&T::bundleUri, &T::currentPatchVersion, &T::messageBoxName, &T::enableDebug>();
}

Routine CheckPatchTask::OpenBundles() {
  ShowStartupStatus(data::Localize("Startup.Checking"));
  if (const std::optional<std::string> address = PatchAddress()) {
    co_await TryAddress(*address);
    if (isDone) co_return;
    Trace("Failed to download server AssetBundles, use local instead.");
    // Both attempts share one ContentBundles instance, so it is reset before it gets the shipped
    // address.
    ContentBundles::Instance().Reset();
  }
  co_await TryAddress(fmt::format("{0}/AssetBundles/", ContentBundles::ShippedFilesDirectory()));
  if (isDone) co_return;
  Trace("Failed to load local AssetBundle.");
  ShowStartupFailure(*this, messageBoxName, data::Localize("Startup.DataErrorTitle"),
                     data::Localize("Startup.BundlesBroken"));
}

Routine CheckPatchTask::TryAddress(std::string address) {
  Trace(fmt::format("Initialize Manager. url={0}", address));
  ContentBundles& bundles = ContentBundles::Instance();
  bundles.SetBaseAddress(std::move(address));
  co_await bundles.Start();
  isDone = bundles.IsIndexLoaded();
  if (isDone) Trace("AssetBundle initialized.");
}

std::optional<std::string> CheckPatchTask::PatchAddress() const {
  const client::MasterServer& master = *client::MasterServer::Instance();
  const client::MasterServer::Config& config = master.currentConfig;
  // The patch counts as offered only if the patch server is enabled and lists this very version.
  // With version 100 in the list, the address ends in "/v100/".
  const bool isOffered = config.enablePatchServer && std::ranges::count(config.patchVersions, currentPatchVersion);
  if (!isOffered || !Engine::Current().GetHost().IsInternetReachable()) return std::nullopt;
  return fmt::format("{0}/{1}/v{2}/", master.cdnUrl, bundleUri, currentPatchVersion);
}

void CheckPatchTask::Trace(std::string_view line) const {
  if (enableDebug) Log::Info("{0}", line);
}

}  // namespace shell
