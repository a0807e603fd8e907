#pragma once

#include <cstdint>

#include "data/config/economy_enums.h"
#include "engine/core/flags.h"
#include "platform/ads/ads_result.h"

/// Advertisements as screens see them: by their category in the table.
namespace platform::AdvertisementHelper {

bool CheckVideoADAvailable(data::AdCategory type);
/// False, and the callback is never called, when the category has no row. A failure may be reported inside the call.
/// After the callback, a finished video is reported to the server's rules, which grant the row's rewards.
bool ShowVideoAD(data::AdCategory type, AdsCallback callback);
/// False while the category's offer counts down, and when it has none.
bool CheckAdStateAvailable(data::AdCategory type);

/// The screens that may want a banner. It shows while any of them does and no video plays.
enum class OpenBannerType : uint32_t { GarageMenu = 1, PowerUpMenu = 2 };
FLAG_OPERATORS(OpenBannerType);

void OpenBanner();
void CloseBanner();
void OpenBannerWithState(OpenBannerType type);
void CloseBannerWithState(OpenBannerType type);
void ClearBannerState();
void CloseBannerOnShowVedioAd();
void ResetBannerEndShowVedioAd();

}  // namespace platform::AdvertisementHelper
