#pragma once

#include <string>

#include "data/config/economy_enums.h"
#include "engine/core/event.h"
#include "platform/ads/ads_result.h"

namespace platform {

using data::AdsType;

/// A source of advertisements, as the AdvertisementManager sees it.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual bool IsReady() const = 0;
  /// Starts a video, whose end comes as the CloseEvent.
  virtual void Show(const std::string& adGroupID, AdsType adsType) = 0;
  /// For banners and interstitials.
  virtual void ShowImmediately(const std::string& adGroupID, AdsType adsType) = 0;
  virtual void CloseImmediately(const std::string& adSceneID) = 0;
  virtual bool IsRewardVideoAvailable(const std::string& adGroupID) const = 0;

  /// An advertisement has ended, or has failed to load.
  Event<AdsResult> CloseEvent;
};

/// Rewards at once, without showing anything.
class DummyProvider final : public IAdProvider {
 public:
  bool IsReady() const override { return true; }
  void Show(const std::string&, AdsType) override { CloseEvent.Raise(AdsResult::Finished); }
  void ShowImmediately(const std::string&, AdsType) override {}
  void CloseImmediately(const std::string&) override {}
  bool IsRewardVideoAvailable(const std::string&) const override { return true; }
};

}  // namespace platform
