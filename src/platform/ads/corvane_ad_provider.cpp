/*
 * Serves each request from one of the networks that the configuration lists for the
 * advertisement's type. The constructor picks the ad units by the device's language, stores them
 * by type and registers the network, whose close events it passes on. Later requests go through
 * ChooseProvider, which remembers its choice in currentProviderDic so that a later close or change
 * reaches the network that was used.
 */
#include "platform/ads/corvane_ad_provider.h"

#include "engine/engine.h"
#include "platform/ads/buad_provider.h"

namespace platform {
namespace {

// Goes by the system language, not by where the device is. "zh-Hans-CN" matches by its prefix and
// "zh-SG" as a whole, while "zh-TW" gets the default unit, as does a Chinese device when the list
// has no "CN" entry. The result refers into the config, which must outlive it.
const CountryAdUnit& UnitsForThisDevice(const AdProviderConfig& config) {
  const std::string language = Engine::Current().GetHost().SystemLanguage();
  const bool isSimplifiedChinese = language == "zh-CN" || language == "zh-SG" || language.starts_with("zh-Hans");
  if (!isSimplifiedChinese) return config.DefaultAdUnit;
  const auto country = std::ranges::find(config.countryAdUnits, "CN", &CountryAdUnit::CountryCode);
  return country == config.countryAdUnits.end() ? config.DefaultAdUnit : *country;
}

}  // namespace

REGISTER_TYPE(AdProviderConfig, Asset);

void AdConfigUnit::Describe(Type<AdConfigUnit>& type) {
  type.Fields<&AdConfigUnit::Name, &AdConfigUnit::adsType, &AdConfigUnit::providerList>();
}

void CountryAdUnit::Describe(Type<CountryAdUnit>& type) {
  type.Fields<&CountryAdUnit::CountryCode, &CountryAdUnit::AdUnits>();
}

void AdProviderConfig::Describe(Type<AdProviderConfig>& type) {
  using T = AdProviderConfig;
  type.Fields<&T::defaultProvider, &T::DefaultAdUnit, &T::countryAdUnits>();
}

CorvaneAdProvider::CorvaneAdProvider()
    : countryAdConfig(Assets::Load<AdProviderConfig>("Advertisement/AdProviderConfig")) {
  if (!countryAdConfig) throw std::runtime_error("The asset Advertisement/AdProviderConfig is missing");
  DidUpdateAdConfigWithLocation();
  const auto network = std::make_shared<BUADProvider>(this);
  network->CloseEvent.Add(this, &CorvaneAdProvider::OnCloseEvent);
  providerDictionary.Add(CorvaneProviderItem::TouTiao, network);
}

void CorvaneAdProvider::DidUpdateAdConfigWithLocation() {
  for (const AdConfigUnit& unit : UnitsForThisDevice(*countryAdConfig).AdUnits) {
    adConfigDictionary.Add(unit.adsType, unit);
  }
}

void CorvaneAdProvider::Show(const std::string& itemId, AdsType adsType) {
  if (adsType == AdsType::RewardedVideo) ChooseProvider(itemId, adsType).Show(itemId, adsType);
}

void CorvaneAdProvider::ShowImmediately(const std::string& itemId, AdsType adsType) {
  // The exchange is reached for banners alone, so an interstitial leaves the flag as it is. A
  // second banner request returns here until CloseImmediately clears the flag.
  if (adsType == AdsType::BannerAds && std::exchange(isShowBanner, true)) return;
  ChooseProvider(itemId, adsType).ShowImmediately(itemId, adsType);
}

void CorvaneAdProvider::CloseImmediately(const std::string& adSceneID) {
  const auto* network = currentProviderDic.Find(AdsType::BannerAds);
  if (network && std::exchange(isShowBanner, false)) (*network)->CloseImmediately(adSceneID);
}

bool CorvaneAdProvider::IsRewardVideoAvailable(const std::string& adGroupID) const {
  return IsAvailable(adGroupID, AdsType::RewardedVideo);
}

bool CorvaneAdProvider::IsAvailable(const std::string& itemId, AdsType adType) const {
  return std::ranges::any_of(adConfigDictionary.At(adType).providerList, [&](CorvaneProviderItem name) {
    return providerDictionary.At(name)->IsAvailable(itemId, adType);
  });
}

ICorvaneAdItem& CorvaneAdProvider::ChooseProvider(const std::string& itemId, AdsType adType) {
  // A reference to the map's entry, empty on the first request for a type, so the assignments
  // below also update what CloseImmediately will find.
  std::shared_ptr<ICorvaneAdItem>& current = currentProviderDic[adType];
  // If the list holds two networks and only the second has the advertisement, the first is asked
  // to load, the second becomes current, and the first is destroyed for this type if it was
  // current before.
  for (const CorvaneProviderItem name : adConfigDictionary.At(adType).providerList) {
    const std::shared_ptr<ICorvaneAdItem>& network = providerDictionary.At(name);
    if (network->IsAvailable(itemId, adType)) {
      if (current && current != network) current->DestroyAd(adType);
      current = network;
      return *current;
    }
    network->LoadAd(itemId, adType);
  }
  // The default is returned though it may have nothing loaded, so the caller still has a network
  // to ask. BUADProvider meets such a request by starting a load.
  current = providerDictionary.At(countryAdConfig->defaultProvider);
  return *current;
}

void CorvaneAdProvider::ChooseNextProviderShowImmediately(const std::string& itemId, AdsType adType) {
  if (const auto* network = currentProviderDic.Find(adType)) (*network)->DestroyAd(adType);
  // Asks the network directly, because this class's ShowImmediately would return at once while
  // isShowBanner is set.
  ChooseProvider(itemId, adType).ShowImmediately(itemId, adType);
}

}  // namespace platform
