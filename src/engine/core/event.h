#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// A list of listeners that die with their owners, so nobody has to unsubscribe for safety's sake. A raise calls the
/// list as it was when the raise began; a listener that throws is logged and the next one is called.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  Event() = default;
  /// Listeners belong to the object that they subscribed to, not to its copies.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Listener(owner, std::move(function)));
  }
  void Add(Listener listener) {
    Listeners& list = Edit();
    if (list.size() == list.capacity()) std::erase_if(list, [](const Listener& entry) { return !entry; });
    list.push_back(std::move(listener));
  }

  /// Takes off the last listener that is this method of this owner.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Listeners& list = Edit();
    const auto last =
        std::find_if(list.rbegin(), list.rend(), [&](const Listener& entry) { return entry.Is(owner, method); });
    if (last != list.rend()) list.erase(std::next(last).base());
  }
  void RemoveAll(const Object* owner) {
    std::erase_if(Edit(), [owner](const Listener& entry) { return entry.IsOwnedBy(owner); });
  }
  void Clear() { listeners.reset(); }

  bool HasListeners() const {
    return listeners && std::ranges::any_of(*listeners, [](const Listener& entry) { return bool(entry); });
  }

  void Raise(Args... args) const {
    if (const auto snapshot = listeners) {
      for (const Listener& listener : *snapshot) listener(args...);
    }
  }

 private:
  using Listeners = std::vector<Listener>;

  /// The list, copied first if a raise is walking it.
  Listeners& Edit() {
    if (listeners.use_count() != 1) listeners = std::make_shared<Listeners>(listeners ? *listeners : Listeners());
    return *listeners;
  }

  std::shared_ptr<Listeners> listeners;
};

}  // namespace engine
