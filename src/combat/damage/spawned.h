#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/pooling/dynamic_group_element.h"
#include "foundation/pooling/pooled_object.h"

// The short-lived things that a fight puts into the world.
namespace combat {

/// Something launched. Its launcher places it first.
class IProjectile {
 public:
  virtual ~IProjectile() = default;
  virtual void Init(const Ref<SceneObject>& owner, float damagePoint) = 0;
};

using foundation::IDynamicGroupElement;

/// An owner's registry of what it has launched.
class IDynamicController {
 public:
  virtual ~IDynamicController() = default;
  virtual void Add(const Ref<IDynamicGroupElement>& item) = 0;
  virtual void Remove(const Ref<IDynamicGroupElement>& item) = 0;
};

/// The base of what is launched from a pool, and goes back there when it is killed.
class PooledProjectile : public Component, public IDynamicGroupElement, public IPooledObject, public IProjectile {
 public:
  /// Destroys it when no pool keeps it.
  void Kill() override;
};

/// An active instance from the dungeon's element pool; a new one in a scene without that pool.
Ref<SceneObject> SpawnElement(const Ref<SceneObject>& elementTemplate, Vec3 position, Quat rotation);
/// Hands it back to that pool, or destroys it.
void FreeElement(SceneObject& instance);

/// Plays a pooled effect. Null when there is no template, or the pool has none to spare.
Ref<SceneObject> SpawnFx(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation = kNoRotation);

}  // namespace combat
