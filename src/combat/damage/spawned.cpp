#include "combat/damage/spawned.h"

#include "engine/scene/templates.h"

namespace combat {

REGISTER_TYPE(PooledProjectile, Component, IDynamicGroupElement, IPooledObject, IProjectile);

void PooledProjectile::Kill() {
  if (Pool()) {
    Pool()->SetFreeObject(Self());
  } else {
    Destroy(Self());
  }
}

Ref<SceneObject> SpawnElement(const Ref<SceneObject>& elementTemplate, Vec3 position, Quat rotation) {
  // UNWIRED(GameElementController): when the scene has one, place and return its GetPooledInstance(elementTemplate,
  // true).
  return Instantiate(elementTemplate, position, rotation);
}

void FreeElement(SceneObject& instance) {
  // UNWIRED(GameElementController): when the scene has one, return its FreePooledObject(instance).
  instance.SetActive(false);
  Destroy(instance);
}

Ref<SceneObject> SpawnFx(const Ref<SceneObject>& fxTemplate, [[maybe_unused]] Vec3 position,
                         [[maybe_unused]] Quat rotation) {
  if (!fxTemplate) return nullptr;
  // UNWIRED(ParticlePool): return CreateFx(fxTemplate, position, rotation).
  return nullptr;
}

}  // namespace combat
