/*
 * Describes the fields of the build's settings and loads them from their asset. Load throws when
 * the asset is missing, so its callers need no null check.
 */
#include "platform/device/platform_settings.h"

namespace platform {

REGISTER_TYPE(PlatformSettings, Asset);

void PlatformSettings::Describe(Type<PlatformSettings>& type) {
  using T = PlatformSettings;
  type.Fields<&T::bundleIdentifier, &T::version, &T::channelID, &T::analyticsAppKey, &T::AppId, &T::RewardVideoId,
              &T::BannerId, &T::InitInterstitialAdId>();
}

std::shared_ptr<PlatformSettings> PlatformSettings::Load() {
  auto settings = Assets::Load<PlatformSettings>("Platform/Settings");
  if (!settings) throw std::runtime_error("The asset Platform/Settings is missing");
  return settings;
}

}  // namespace platform
