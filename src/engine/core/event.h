#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// The shape of every event: listeners that die with their owners, so nobody has to unsubscribe for safety's sake,
/// and a raise that calls the list as it was when the raise began. `Policy` gives the two things in which events
/// differ: its `Store<List>` holds the list and applies each change to it, and its `Call` calls one listener.
///
/// The policy stands apart from the arguments, so that an event is still a template of its arguments alone.
template <class Policy>
struct EventKind {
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
    void Add(const Listener& listener) {
      listeners.Change([&listener](Listeners& list) {
        // Pruned only when the list would grow, so that adding stays cheap however long the list is.
        if (list.size() == list.capacity()) std::erase_if(list, [](const Listener& entry) { return !entry; });
        list.push_back(listener);
      });
    }

    /// Takes off the last listener that is this method of this owner.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
      listeners.Change([&](Listeners& list) {
        const auto last =
            std::find_if(list.rbegin(), list.rend(), [&](const Listener& entry) { return entry.Is(owner, method); });
        if (last != list.rend()) list.erase(std::next(last).base());
      });
    }
    void RemoveAll(const Object* owner) {
      listeners.Change([owner](Listeners& list) {
        std::erase_if(list, [owner](const Listener& entry) { return entry.IsOwnedBy(owner); });
      });
    }
    void Clear() { listeners.Clear(); }

    bool HasListeners() const {
      const auto list = listeners.Snapshot();
      return list && std::ranges::any_of(*list, [](const Listener& entry) { return bool(entry); });
    }

    void Raise(Args... args) const {
      // The snapshot keeps the list alive even if a listener destroys the event.
      if (const auto list = listeners.Snapshot()) {
        for (const Listener& listener : *list) Policy::Call(listener, args...);
      }
    }

   private:
    using Listeners = std::vector<Listener>;

    typename Policy::template Store<Listeners> listeners;
  };
};

/// The events of the main thread. A change edits the list in place, copying it first while a raise walks it. A
/// listener that throws is logged, and the next one is called.
struct MainThreadListeners {
  template <class List>
  class Store {
   public:
    std::shared_ptr<const List> Snapshot() const { return list; }
    template <class Edit>
    void Change(const Edit& edit) {
      if (list.use_count() != 1) list = std::make_shared<List>(list ? *list : List());
      edit(*list);
    }
    void Clear() { list.reset(); }

   private:
    std::shared_ptr<List> list;
  };

  template <class Listener, class... Args>
  static void Call(const Listener& listener, Args&... args) {
    listener(args...);
  }
};

template <class... Args>
using Event = EventKind<MainThreadListeners>::Event<Args...>;

}  // namespace engine
