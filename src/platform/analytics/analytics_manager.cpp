/*
 * Filters events before they reach the analytics provider, either at once through SendEvent or
 * gathered by PostEvent until SendAll. The gathered ones are keyed by type name and compared by
 * content with what SendAll last passed on.
 */
#include "platform/analytics/analytics_manager.h"

#include "engine/reflect/serialize.h"
#include "platform/analytics/analytics_providers.h"

namespace platform {
namespace {

bool IsPresent(const Value& event) {
  if (event.IsNull()) Log::Warning("event is null");
  return !event.IsNull();
}

std::string TypeNameOf(const Value& event) {
  if (const auto* enumerator = event.TryGet<EnumValue>()) return enumerator->type->Name();
  const Instance& record = event.GetInstance();
  return record ? record.Class().FullName() : EnumName(event.GetKind());
}

// A null event is dropped with a warning, a value of an unsupported kind with an error. Neither
// reaches the provider.
bool CanSend(const Value& event) {
  if (!IsPresent(event)) return false;
  const Value::Kind kind = event.GetKind();
  if (kind == Value::Kind::Object || kind == Value::Kind::Text || kind == Value::Kind::Enum) return true;
  Log::Error("Invalid event type {0}", TypeNameOf(event));
  return false;
}

std::string ContentOf(const Value& event) {
  const Instance& record = event.GetInstance();
  return record ? WriteRecord(record.Class(), record.Address()).Dump() : event.ToString();
}

}  // namespace

REGISTER_TYPE(AnalyticsManager, Component);

void AnalyticsManager::OnWake() { currentProvider = MobileAnalyticsProvider::Instance(); }

void AnalyticsManager::SendEvent(const Value& event) const {
  if (CanSend(event)) currentProvider->SendEvent(event);
}

void AnalyticsManager::SendStandardEvent(const Value& event) const {
  if (CanSend(event)) currentProvider->SendStandardEvent(event);
}

void AnalyticsManager::PostEvent(const Value& event) {
  if (IsPresent(event)) eventDictionary[TypeNameOf(event)] = event;
}

void AnalyticsManager::SendAll() {
  // The dictionary is emptied before the loop, so an event posted while these are being sent waits
  // for the next SendAll instead of changing the map under the loop.
  for (const auto& [type, event] : std::exchange(eventDictionary, {})) {
    const std::string content = ContentOf(event);
    const std::string* sent = cachedDictionary.Find(type);
    // Only the latest content of a type is remembered: 1, 1, 2, 1 over four calls sends 1, 2 and
    // 1.
    if (sent && *sent == content) continue;
    cachedDictionary[type] = content;
    SendEvent(event);
  }
}

void SendAnalytics(const Value& event) { AnalyticsManager::Instance()->SendEvent(event); }

}  // namespace platform
