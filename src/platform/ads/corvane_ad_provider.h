#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "platform/ads/ad_provider.h"

namespace platform {

enum class CorvaneProviderItem { Admob, TouTiao, Mopub };

/// The networks that may serve one type of advertisement, the preferred one first.
struct AdConfigUnit {
  static void Describe(Type<AdConfigUnit>& type);

  std::string Name;
  AdsType adsType = AdsType::None;
  std::vector<CorvaneProviderItem> providerList;
};

/// One country's unit for each type.
struct CountryAdUnit {
  static void Describe(Type<CountryAdUnit>& type);

  std::string CountryCode;
  std::vector<AdConfigUnit> AdUnits;
};

/// Which networks serve where: content/assets/Advertisement/AdProviderConfig.json.
struct AdProviderConfig : Asset {
  static void Describe(Type<AdProviderConfig>& type);

  /// Is asked when no listed network has the advertisement.
  CorvaneProviderItem defaultProvider = CorvaneProviderItem::TouTiao;
  CountryAdUnit DefaultAdUnit;
  std::vector<CountryAdUnit> countryAdUnits;
};

/// One advertisement network.
class ICorvaneAdItem {
 public:
  virtual ~ICorvaneAdItem() = default;

  virtual bool IsReady() const = 0;
  virtual void Show(const std::string& itemId, AdsType adsType) = 0;
  virtual bool IsAvailable(const std::string& itemId, AdsType adsType) const = 0;
  virtual void ShowImmediately(const std::string& itemId, AdsType adsType) = 0;
  virtual void CloseImmediately(const std::string& itemId) = 0;
  virtual void StartAd(AdsType adType) = 0;
  virtual void LoadAd(const std::string& itemId, AdsType adType) = 0;
  virtual void DestroyAd(AdsType adType) = 0;

  Event<AdsResult> CloseEvent;
};

/// Picks a network for each request: the first of the country's list that has the advertisement loaded.
class CorvaneAdProvider final : public Object, public IAdProvider {
 public:
  CorvaneAdProvider();

  bool IsReady() const override { return true; }
  void Show(const std::string& itemId, AdsType adsType) override;
  void ShowImmediately(const std::string& itemId, AdsType adsType) override;
  void CloseImmediately(const std::string& adSceneID) override;
  bool IsRewardVideoAvailable(const std::string& adGroupID) const override;

  /// For a network whose banner has failed to load.
  void ChooseNextProviderShowImmediately(const std::string& itemId, AdsType adType);

 private:
  void DidUpdateAdConfigWithLocation();
  bool IsAvailable(const std::string& itemId, AdsType adType) const;
  /// Those that it passes over are asked to load.
  ICorvaneAdItem& ChooseProvider(const std::string& itemId, AdsType adType);
  void OnCloseEvent(AdsResult result) { CloseEvent.Raise(result); }

  bool isShowBanner = false;
  std::shared_ptr<AdProviderConfig> countryAdConfig;
  OrderedMap<AdsType, AdConfigUnit> adConfigDictionary;
  OrderedMap<CorvaneProviderItem, std::shared_ptr<ICorvaneAdItem>> providerDictionary;
  /// The network last chosen for each type.
  OrderedMap<AdsType, std::shared_ptr<ICorvaneAdItem>> currentProviderDic;
};

}  // namespace platform
