#pragma once

#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace engine {
class SceneObject;
}

namespace foundation {

/// Lends instances of templates.
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;

  /// Takes an instance back. One that is not the pool's own is destroyed.
  virtual void SetFreeObject(Ref<SceneObject> instance) = 0;
  /// An active instance without a parent; null when the template may not grow and has none.
  virtual Ref<SceneObject> GetFreeObject(const Ref<SceneObject>& objectTemplate) = 0;
};

/// A component that wants to know its object's pool, and when the object begins another life.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;

  /// Null for an object that no pool keeps.
  const Ref<IObjectPool>& Pool() const { return pool; }
  void SetPool(Ref<IObjectPool> value) { pool = std::move(value); }
  /// Called at each lending. An instance that is taken back while in use gets no other sign of it.
  virtual void InitInstance() = 0;

 private:
  Ref<IObjectPool> pool;
};

}  // namespace foundation
