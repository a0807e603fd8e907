#pragma once

#include <stdexcept>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// Has `action` run when the Engine ends, after its scenes are gone; the latest runs first.
void AtEngineEnd(void (*action)());

/// A base for what exists once: made on first use and kept until the Engine ends, so that a second Engine in the same
/// process starts afresh. Anything that would be a mutable static belongs in one of these.
template <class T>
class Service {
 public:
  static T& Instance() { return instance ? *instance : Create(); }
  /// Null until something has used the service.
  static T* Existing() { return instance; }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() = default;
  ~Service() = default;

 private:
  static T& Create() {
    if (std::exchange(creating, true)) throw std::logic_error(ClassNameOf(typeid(T)) + " needs itself to be made");
    try {
      instance = new T;
    } catch (...) {
      creating = false;
      throw;
    }
    creating = false;
    AtEngineEnd([] { delete std::exchange(instance, nullptr); });
    return *instance;
  }

  static inline T* instance = nullptr;
  static inline bool creating = false;
};

}  // namespace engine
