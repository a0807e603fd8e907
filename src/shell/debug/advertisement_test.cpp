#include "shell/debug/advertisement_test.h"

#include "foundation/binding/model/command.h"
#include "platform/ads/advertisement_manager.h"

namespace shell {
namespace {

constexpr std::string_view kReward = "+20 Diamond";

}  // namespace

REGISTER_TYPE(AdvertisementTest, BindableBehaviour);

void AdvertisementTest::Describe(Type<AdvertisementTest>& type) {
  DeclareSource(type);
  type.Getters<&AdvertisementTest::Info, &AdvertisementTest::IsReady>();
  DeclareCommands<&AdvertisementTest::ShowRewardedVideo, &AdvertisementTest::ShowStaticInterstitial,
                  &AdvertisementTest::ShowInterstitialVideo>(type);
}

bool AdvertisementTest::IsReady() const { return platform::AdvertisementManager::Instance().IsReady(); }

// Readiness comes and goes with the provider's loading, which announces nothing.
void AdvertisementTest::OnFrame() {
  if (std::exchange(wasReady, IsReady()) != wasReady) NotifyPropertyChanged("IsReady");
}

void AdvertisementTest::ShowRewardedVideo() {
  platform::AdvertisementManager::Instance().Show(
      "Test", data::AdsType::RewardedVideo,
      {this, [this](platform::AdsResult result) {
         SetInfo(result == platform::AdsResult::Finished
                     ? fmt::format("<color=yellow>You got {0}</color>", kReward)
                     : fmt::format("<color=red>HandleRewarded failed: result={0}</color>", EnumName(result)));
       }});
}

// The interstitials are not shown by this build; asking for the manager is all these do.
void AdvertisementTest::ShowStaticInterstitial() { platform::AdvertisementManager::Instance(); }

void AdvertisementTest::ShowInterstitialVideo() { platform::AdvertisementManager::Instance(); }

}  // namespace shell
