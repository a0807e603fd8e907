#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "foundation/binding/model/property_name.h"

namespace foundation {

/// The handlers of a PropertyChanged event, which die with their owners. A handler takes (Object& sender,
/// PropertyName) or nothing. One that throws ends the announcement, and the error reaches whoever announced.
class BindingEvent {
 public:
  using Handler = Callback<void(Object& sender, PropertyName)>;

  /// Which handlers an announcement reaches when they come and go during it.
  enum class Delivery {
    /// One added meanwhile is called; removing one that has been called makes the walk skip the next.
    LiveList,
    /// Those that were there when it began.
    Snapshot
  };

  explicit BindingEvent(Delivery delivery) : delivery(delivery) {}
  /// Handlers belong to the object that they subscribed to, not to its copies.
  BindingEvent(const BindingEvent& other) : delivery(other.delivery) {}
  BindingEvent& operator=(const BindingEvent&) { return *this; }

  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Handler(owner, std::move(function)));
  }
  void Add(Handler handler);

  /// Takes off the first handler that is this method of this owner.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    const auto first = std::ranges::find_if(actionList, [&](const Handler& entry) { return entry.Is(owner, method); });
    if (first != actionList.end()) actionList.erase(first);
  }
  void RemoveAll(const Object* owner);

  bool IsEmpty() const { return actionList.empty(); }
  /// `sender` is the object that holds this event.
  void Invoke(Object& sender, PropertyName name);

 private:
  std::vector<Handler> actionList;
  Delivery delivery;
  int walksUnderWay = 0;
};

}  // namespace foundation
