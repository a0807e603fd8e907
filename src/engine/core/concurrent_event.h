#pragma once

#include <atomic>
#include <memory>

#include "engine/core/event.h"

namespace engine {

/// The events whose listeners may be added and removed on any thread, while the main thread raises them. Each change
/// builds a new list and installs it only if no other change came first, so a raise always walks one whole list.
///
/// A listener's exception is let through: the raise stops there, the listeners after it are not called, and the
/// raiser decides.
struct AnyThreadListeners {
  template <class List>
  class Store {
   public:
    std::shared_ptr<const List> Snapshot() const { return list.load(); }
    template <class Edit>
    void Change(const Edit& edit) {
      std::shared_ptr<const List> current = list.load();
      std::shared_ptr<const List> next;
      do {
        auto edited = std::make_shared<List>(current ? *current : List());
        edit(*edited);
        next = std::move(edited);
      } while (!list.compare_exchange_weak(current, next));
    }
    void Clear() { list.store(nullptr); }

   private:
    std::atomic<std::shared_ptr<const List>> list;
  };

  template <class Listener, class... Args>
  static void Call(const Listener& listener, Args&... args) {
    listener.CallUnguarded(args...);
  }
};

template <class... Args>
using ConcurrentEvent = EventKind<AnyThreadListeners>::Event<Args...>;

}  // namespace engine
