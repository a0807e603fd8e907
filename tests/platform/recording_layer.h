/*
 * Acts as the device layer in tests: posted calls and analytics events are kept as text in the
 * order they come, and direct questions are answered from two flags that a test may change at any
 * time. The object is also its own analytics SDK, so one pointer reaches both records.
 */
#pragma once

#include <fmt/format.h>

#include "platform/analytics/analytics_sdk.h"
#include "platform/device/device_layer.h"

namespace platform {

/// A phone's layer that notes what it is told and never answers by itself.
class RecordingLayer final : public DeviceLayer, private IAnalyticsSdk {
 public:
  static std::shared_ptr<RecordingLayer> Install() {
    const auto layer = std::make_shared<RecordingLayer>();
    DeviceLayer::Install(layer);
    return layer;
  }

  // Empties the list as it reads it, so each call gives only what came since the last one.
  std::vector<std::string> TakePosts() { return std::exchange(posts, {}); }

  std::vector<std::string> events;
  bool adsAreReady = true;
  bool reachable = true;

 private:
  // The same flag answers every direct call, whatever its method.
  Json Call(const JavaCall&) override { return adsAreReady; }
  // A call without arguments still shows its empty list, as in `ShowBannerAd[]`.
  void Post(JavaCall call) override { posts.push_back(call.method + Json(call.arguments).Dump()); }
  bool IsInternetReachable() const override { return reachable; }
  IAnalyticsSdk& Analytics() override { return *this; }
  IGameServices& GameServices() override { throw std::logic_error("No game services"); }

  void Start(const std::string&, const std::string&, bool) override {}
  void SendEvent(const std::string& name, const EventAttributes& attributes) override {
    events.push_back(name);
    for (const auto& [key, text] : attributes) events.back() += fmt::format(" {}={}", key, text);
  }
  void Measure(const std::string& measure, const EventAttributes& attributes) override {
    SendEvent(measure, attributes);
  }

  std::vector<std::string> posts;
};

}  // namespace platform
