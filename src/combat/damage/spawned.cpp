/*
 * Creates and removes short-lived objects, through a pool where one exists. Elements fall back to
 * plain instantiation and destruction, so a scene without the element pool still works, whereas
 * effects are simply left out without theirs. What SpawnElement hands out should go back through
 * FreeElement, which makes the same choice of pool.
 */
#include "combat/damage/spawned.h"

#include "dungeon/elements/game_element_controller.h"
#include "engine/scene/templates.h"
#include "presentation/particles/particle_pool.h"

namespace combat {

REGISTER_TYPE(PooledProjectile, Component, IDynamicGroupElement, IPooledObject, IProjectile);

void PooledProjectile::Kill() {
  if (Pool()) {
    Pool()->SetFreeObject(Self());
  } else {
    // Off at once, so that it meets nothing more in this step.
    Self().SetActive(false);
    Destroy(Self());
  }
}

Ref<SceneObject> SpawnElement(const Ref<SceneObject>& elementTemplate, Vec3 position, Quat rotation) {
  const auto elements = dungeon::GameElementController::Existing();
  return elements ? elements->Spawn(elementTemplate, position, rotation)
                  : Instantiate(elementTemplate, position, rotation);
}

void FreeElement(SceneObject& instance) {
  if (const auto elements = dungeon::GameElementController::Existing()) return elements->FreePooledObject(instance);
  instance.SetActive(false);
  Destroy(instance);
}

Ref<SceneObject> SpawnFx(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation) {
  const Ref<presentation::ParticlePool> pool = presentation::ParticlePool::Existing();
  // Callers must expect null, for instance when an effect field was left unset.
  return pool && fxTemplate ? pool->CreateFxDynamic(fxTemplate, position, rotation) : nullptr;
}

}  // namespace combat
