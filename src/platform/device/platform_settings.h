#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "foundation/namespaces.h"

namespace platform {

/// What this build is called, and its accounts with outside services: content/assets/Platform/Settings.json.
struct PlatformSettings : Asset {
  static void Describe(Type<PlatformSettings>& type);
  static std::shared_ptr<PlatformSettings> Load();

  std::string bundleIdentifier;
  std::string version;
  /// Through which shop the game was distributed.
  std::string channelID;
  std::string analyticsAppKey;

  // The advertisement network's ids. A slot without one is never loaded.
  std::string AppId;
  std::string RewardVideoId;
  std::string BannerId;
  std::string InitInterstitialAdId;
};

}  // namespace platform
