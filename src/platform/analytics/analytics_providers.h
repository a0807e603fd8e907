#pragma once

#include "foundation/singletons.h"
#include "platform/analytics/analytics_provider.h"

namespace platform {

/// Hands events to the device layer's analytics service; a record's fields become text attributes.
class MobileAnalyticsProvider final : public Component,
                                      public IAnalyticsProvider,
                                      public PersistentSingleton<MobileAnalyticsProvider> {
 public:
  void SetUserLevel(int level) override;
  void BuyItem(const std::string& item, int number, double price) override;
  void UseItem(const std::string& item, int number, double price) override;
  void BonusCoin(double coin, int source) override;
  void BonusItem(const std::string& item, int number, double price, int source) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level, const std::string& score) override;
  void FailLevel(const std::string& level, const std::string& score) override;
  void SendEvent(const Value& event) override;
  void SendStandardEvent(const Value& event) override { SendEvent(event); }

 private:
  void OnWake() override;
};

/// Writes events to the engine's own log, for a build without an analytics service.
class EngineAnalyticsProvider final : public IAnalyticsProvider {
 public:
  void SendEvent(const Value& event) override;
  void StartLevel(const std::string& level) override;
  void CompleteLevel(const std::string& level, int starNumber);
  using IAnalyticsProvider::FailLevel;
  void FailLevel(const std::string& level);
  void Buy(const std::string& item);
  void Use(const std::string& item);
};

}  // namespace platform
