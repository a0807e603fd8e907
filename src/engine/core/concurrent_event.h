#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// An Event whose listeners may be added and removed on any thread, while the main thread raises it. Each change
/// builds a new list and installs it only if no other change came first, so a raise always walks one whole list.
///
/// Unlike an Event, it lets a listener's exception through: the raise stops there, and the raiser decides.
template <class... Args>
class ConcurrentEvent {
 public:
  using Listener = Callback<void(Args...)>;

  ConcurrentEvent() = default;
  /// Listeners belong to the object that they subscribed to, not to its copies.
  ConcurrentEvent(const ConcurrentEvent&) {}
  ConcurrentEvent& operator=(const ConcurrentEvent&) { return *this; }

  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Listener(owner, std::move(function)));
  }
  void Add(Listener listener) {
    auto entry = std::make_shared<const Listener>(std::move(listener));
    Replace([&entry](Listeners& list) {
      std::erase_if(list, [](const Entry& other) { return !*other; });
      list.push_back(entry);
    });
  }

  /// Takes off the last listener that is this method of this owner.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Replace([&](Listeners& list) {
      const auto last =
          std::find_if(list.rbegin(), list.rend(), [&](const Entry& entry) { return entry->Is(owner, method); });
      if (last != list.rend()) list.erase(std::next(last).base());
    });
  }
  void RemoveAll(const Object* owner) {
    Replace([owner](Listeners& list) { std::erase_if(list, [owner](const Entry& e) { return e->IsOwnedBy(owner); }); });
  }
  void Clear() { listeners.store(nullptr); }

  bool HasListeners() const {
    const auto list = listeners.load();
    return list && std::ranges::any_of(*list, [](const Entry& entry) { return bool(*entry); });
  }

  /// Calls the list as it was when the raise began. A listener that throws ends the raise and the exception goes on
  /// to the raiser; the listeners after it are not called.
  void Raise(Args... args) const {
    if (const auto list = listeners.load()) {
      for (const Entry& entry : *list) entry->CallUnguarded(args...);
    }
  }

 private:
  using Entry = std::shared_ptr<const Listener>;
  using Listeners = std::vector<Entry>;

  template <class Change>
  void Replace(const Change& change) {
    std::shared_ptr<const Listeners> current = listeners.load();
    std::shared_ptr<const Listeners> next;
    do {
      auto edited = std::make_shared<Listeners>(current ? *current : Listeners());
      change(*edited);
      next = std::move(edited);
    } while (!listeners.compare_exchange_weak(current, next));
  }

  std::atomic<std::shared_ptr<const Listeners>> listeners;
};

}  // namespace engine
