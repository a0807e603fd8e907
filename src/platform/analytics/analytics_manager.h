#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "foundation/singletons.h"
#include "platform/analytics/analytics_provider.h"

namespace platform {

/// Everything that the game reports of what players do goes through here, at once.
class AnalyticsManager : public Component, public PersistentSingleton<AnalyticsManager> {
 public:
  /// A record of events.h, a text or an enumerator. A bare number is refused.
  void SendEvent(const Value& event) const;
  void SendStandardEvent(const Value& event) const;
  /// Keeps the last event of each type for SendAll.
  void PostEvent(const Value& event);
  /// Leaves out an event that equals the one last sent of its type.
  void SendAll();

  /// For the measures that the service knows by itself: levels, purchases and grants.
  IAnalyticsProvider& Provider() const { return *currentProvider; }

 private:
  void OnWake() override;

  Ref<IAnalyticsProvider> currentProvider;
  OrderedMap<std::string, Value> eventDictionary;
  /// As JSON.
  OrderedMap<std::string, std::string> cachedDictionary;
};

/// Short for AnalyticsManager::Instance()->SendEvent(event).
void SendAnalytics(const Value& event);

}  // namespace platform
