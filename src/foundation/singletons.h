#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "foundation/namespaces.h"

namespace foundation {

/// A second base for a component of which the scene has one: `class Minimap : public Component, public
/// SceneSingleton<Minimap>`. The instance is the newest one on an active object, whether or not it has woken.
template <class T>
class SceneSingleton {
 public:
  /// Logs an error when the scene has none.
  static Ref<T> Instance() {
    const Ref<T> found = Existing();
    if (!found) Log::Error("Can not find {0} instance", ClassNameOf(typeid(T)));
    return found;
  }

  /// For callers that can do without.
  static Ref<T> Existing() {
    for (auto candidate = all.rbegin(); candidate != all.rend(); ++candidate) {
      T* component = static_cast<T*>(*candidate);
      if (component->Self().IsActiveInHierarchy()) return component;
    }
    return nullptr;
  }

 protected:
  SceneSingleton() { all.push_back(this); }
  ~SceneSingleton() { std::erase(all, this); }

 private:
  static inline std::vector<SceneSingleton*> all;
};

/// The same for a component that makes itself on first use, on an object of its class's name that outlives scene loads.
template <class T>
class PersistentSingleton : public SceneSingleton<T> {
 public:
  static Ref<T> Instance() {
    if (const Ref<T> found = SceneSingleton<T>::Existing()) return found;
    const Ref<SceneObject> object = SceneObject::Create(ClassNameOf(typeid(T)));
    Scenes::KeepAcrossLoads(*object);
    return object->AddComponent<T>();
  }
};

}  // namespace foundation
