/*
 * Sends game events out as a name with text attributes, either to the device layer's analytics
 * service or to the engine's log. The mobile provider passes its typed calls on as measures and
 * its records as events. The engine provider first wraps its calls in Analytic records, so they
 * all pass through its SendEvent. Both take a record's name from EventName and its fields from
 * AttributesOf. The service is started when the mobile component wakes.
 */
#include "platform/analytics/analytics_providers.h"

#include <fmt/ranges.h>

#include "platform/analytics/analytics_sdk.h"
#include "platform/analytics/events.h"
#include "platform/device/device_layer.h"
#include "platform/device/platform_settings.h"

namespace platform {
namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

// The service is looked up at each use and never kept here.
IAnalyticsSdk& Sdk() { return DeviceLayer::Current().Analytics(); }

// Attributes follow the order of the record's described members. A value that holds no record
// gives an empty list.
EventAttributes AttributesOf(const Value& event) {
  EventAttributes attributes;
  if (const Instance& record = event.GetInstance()) {
    for (const Member& field : record.Class().Members())
      attributes.emplace_back(field.name, field.Get(event).ToString());
  }
  return attributes;
}

EventAttributes Goods(const std::string& item, int number, double price) {
  return {{"item", item}, {"number", fmt::to_string(number)}, {"price", fmt::to_string(price)}};
}

}  // namespace

REGISTER_TYPE(MobileAnalyticsProvider, Component);

// Takes what follows the last colon: "platform::Analytic::KilledBoss" becomes "KilledBoss".
// Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name stays. A value that
// is no record, such as a plain string, serves as the name itself.
std::string EventName(const Value& event) {
  const Instance& record = event.GetInstance();
  if (!record) return event.ToString();
  const std::string& fullName = record.Class().FullName();
  return fullName.substr(fullName.rfind(':') + 1);
}

void MobileAnalyticsProvider::OnWake() {
  Sdk().Start(PlatformSettings::Load()->analyticsAppKey, "Corvane", kIsDebugBuild);
}

void MobileAnalyticsProvider::SendEvent(const Value& event) {
  // A null value is dropped here, before a name is asked of it.
  if (!event.IsNull()) Sdk().SendEvent(EventName(event), AttributesOf(event));
}

void MobileAnalyticsProvider::SetUserLevel(int level) {
  Sdk().Measure("SetUserLevel", {{"level", fmt::to_string(level)}});
}

void MobileAnalyticsProvider::BuyItem(const std::string& item, int number, double price) {
  Sdk().Measure("BuyItem", Goods(item, number, price));
}

void MobileAnalyticsProvider::UseItem(const std::string& item, int number, double price) {
  Sdk().Measure("UseItem", Goods(item, number, price));
}

void MobileAnalyticsProvider::BonusCoin(double coin, int source) {
  Sdk().Measure("BonusCoin", {{"coin", fmt::to_string(coin)}, {"source", fmt::to_string(source)}});
}

void MobileAnalyticsProvider::BonusItem(const std::string& item, int number, double price, int source) {
  EventAttributes attributes = Goods(item, number, price);
  // The source goes last, after the item, number and price that Goods has laid down.
  attributes.emplace_back("source", fmt::to_string(source));
  Sdk().Measure("BonusItem", attributes);
}

void MobileAnalyticsProvider::StartLevel(const std::string& level) { Sdk().Measure("StartLevel", {{"level", level}}); }

// The score is not passed on; the measure carries the level alone.
void MobileAnalyticsProvider::FinishLevel(const std::string& level, const std::string&) {
  Sdk().Measure("FinishLevel", {{"level", level}});
}

void MobileAnalyticsProvider::FailLevel(const std::string& level, const std::string&) {
  Sdk().Measure("FailLevel", {{"level", level}});
}

void EngineAnalyticsProvider::SendEvent(const Value& event) {
  Log::Info("Event {0} {1}", EventName(event), AttributesOf(event));
}

// The level gets a prefix here, so "12" is logged as "Level12", while the mobile provider sends it
// as given.
void EngineAnalyticsProvider::StartLevel(const std::string& level) {
  SendEvent(Analytic::LevelStartEvent{"Level" + level});
}

void EngineAnalyticsProvider::CompleteLevel(const std::string& level, int starNumber) {
  SendEvent(Analytic::LevelSuccessEvent{"Level" + level, starNumber});
}

void EngineAnalyticsProvider::FailLevel(const std::string& level) {
  SendEvent(Analytic::LevelFailEvent{"Level" + level});
}
void EngineAnalyticsProvider::Buy(const std::string& item) { SendEvent(Analytic::BuyItemEvent{item}); }
void EngineAnalyticsProvider::Use(const std::string& item) { SendEvent(Analytic::UsePowerUpItemEvent{item}); }

}  // namespace platform
