#include "foundation/binding/model/binding_event.h"

namespace foundation {

void BindingEvent::Add(Handler handler) {
  if (!handler) return;
  // Sweeping during a walk would make it skip handlers that nobody removed.
  if (walksUnderWay == 0 && actionList.size() == actionList.capacity()) {
    std::erase_if(actionList, [](const Handler& entry) { return !entry; });
  }
  actionList.push_back(std::move(handler));
}

void BindingEvent::RemoveAll(const Object* owner) {
  std::erase_if(actionList, [owner](const Handler& entry) { return entry.IsOwnedBy(owner); });
}

void BindingEvent::Invoke(Object& sender, PropertyName name) {
  // A handler may drop the last share of the sender, or of the model that holds it by value.
  const auto keptSender = sender.weak_from_this().lock();
  const Ref<Object> alive = sender;

  const std::vector<Handler> snapshot = delivery == Delivery::Snapshot ? actionList : std::vector<Handler>();
  const std::vector<Handler>& handlers = delivery == Delivery::Snapshot ? snapshot : actionList;
  ++walksUnderWay;
  try {
    for (size_t index = 0; alive && index < handlers.size(); ++index) handlers[index].CallUnguarded(sender, name);
  } catch (...) {
    if (alive) --walksUnderWay;
    throw;
  }
  if (alive) --walksUnderWay;
}

}  // namespace foundation
