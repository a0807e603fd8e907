#pragma once

#include <string>

#include "engine/reflect/value.h"
#include "foundation/namespaces.h"

namespace platform {

/// Where analytics go. A provider overrides what its service can take.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual void SetUserLevel(int /*level*/) {}
  virtual void BuyItem(const std::string& /*item*/, int /*number*/, double /*price*/) {}
  virtual void UseItem(const std::string& /*item*/, int /*number*/, double /*price*/) {}
  virtual void BonusCoin(double /*coin*/, int /*source*/) {}
  virtual void BonusItem(const std::string& /*item*/, int /*number*/, double /*price*/, int /*source*/) {}
  virtual void StartLevel(const std::string& /*level*/) {}
  virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  /// A record of events.h, a text or an enumerator.
  virtual void SendEvent(const Value& /*event*/) {}
  virtual void SendStandardEvent(const Value& /*event*/) {}
};

/// Sends nothing.
class DummyAnalytisProvider final : public IAnalyticsProvider {};

/// The name under which an event is sent: a record's class, or else the value as text.
std::string EventName(const Value& event);

}  // namespace platform
