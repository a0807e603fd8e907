#pragma once

#include <string>

#include "foundation/binding/model/bindable.h"

namespace shell {

/// A screen for trying the advertisements: a rewarded video, and the two kinds of interstitial.
class AdvertisementTest : public BindableBehaviour {
 public:
  static void Describe(Type<AdvertisementTest>& type);

  const std::string& Info() const { return info; }
  bool IsReady() const;

  void ShowRewardedVideo();
  void ShowStaticInterstitial();
  void ShowInterstitialVideo();

 private:
  void OnFrame() override;
  void SetInfo(std::string value) { SetProperty(info, std::move(value), "Info"); }

  std::string info;
  bool wasReady = false;
};

}  // namespace shell
