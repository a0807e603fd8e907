/*
 * Lends effect instances from an ObjectPool and takes them back. The creating methods build on
 * each other: the plain CreateFx takes an instance, CreateFxWithoutDynamicGroup also places it,
 * and the others then play it or prepare it for a preview. Null is passed up through each layer,
 * so a caller has to check the result.
 */
#include "presentation/particles/particle_pool.h"

#include "foundation/pooling/object_pool.h"
#include "presentation/particles/particle_player.h"

namespace presentation {

REGISTER_TYPE(ParticlePool, Component);

void ParticlePool::Describe(Type<ParticlePool>& type) {
  type.Fields<&ParticlePool::fxPool, &ParticlePool::enableDebug, &ParticlePool::autoRegisterCount>();
}

void ParticlePool::RegisterTemplate(const Ref<SceneObject>& fxTemplate, int count) {
  // The same count serves as the starting number and the limit, with growth turned off.
  if (fxTemplate) fxPool->RegisterTemplate(fxTemplate, count, /*willGrow=*/false, count);
}

bool ParticlePool::CheckHasTemplate(const Ref<SceneObject>& fxTemplate) const {
  return fxPool->CheckTemplateInPool(fxTemplate);
}

void ParticlePool::ClearTemplateInstance(const Ref<SceneObject>& fxTemplate) { fxPool->ReleaseInstance(fxTemplate); }

Ref<SceneObject> ParticlePool::CreateFx(const Ref<SceneObject>& fxTemplate) {
  if (!fxTemplate) return nullptr;
  if (enableDebug) Log::Info("CreateFx {}", fxTemplate->Name());
  return fxPool->GetFreeObject(fxTemplate);
}

Ref<SceneObject> ParticlePool::CreateFxWithoutDynamicGroup(const Ref<SceneObject>& fxTemplate, Vec3 position,
                                                           Quat rotation) {
  const Ref<SceneObject> instance = CreateFx(fxTemplate);
  if (!instance) return nullptr;
  // Placed before the caller plays it, so that no particle is emitted at the instance's previous
  // position.
  instance->SetPosition(position);
  instance->SetRotation(rotation);
  return instance;
}

Ref<SceneObject> ParticlePool::CreateFx(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation) {
  const Ref<SceneObject> instance = CreateFxWithoutDynamicGroup(fxTemplate, position, rotation);
  // The instance may be null here, which PlayFx ignores.
  ParticlePlayer::PlayFx(instance);
  return instance;
}

Ref<SceneObject> ParticlePool::CreateFxDynamic(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation) {
  // Has to precede CreateFx, so that the template is already known to the pool when an instance is
  // asked for.
  if (fxTemplate) fxPool->RegisterTemplate(fxTemplate, 1, /*willGrow=*/true, autoRegisterCount);
  return CreateFx(fxTemplate, position, rotation);
}

Ref<SceneObject> ParticlePool::CreateFx(const Ref<SceneObject>& parent, const Ref<SceneObject>& fxTemplate) {
  const Ref<SceneObject> instance = CreateFx(fxTemplate);
  if (!instance) return nullptr;
  // The parent comes first, because the local position and rotation set next are relative to it.
  instance->SetParent(parent);
  instance->SetLocalPosition({});
  instance->SetLocalRotation(kNoRotation);
  ParticlePlayer::PlayFx(instance);
  return instance;
}

Ref<SceneObject> ParticlePool::SkillPreviewCreateFx(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation,
                                                    int layer) {
  const Ref<SceneObject> instance = CreateFxWithoutDynamicGroup(fxTemplate, position, rotation);
  if (!instance) return nullptr;
  // The whole tree changes layer before "Init" is sent. Unlike the playing methods, this one sends
  // the message itself and does not start the particle system.
  SetLayerOfTree(*instance, layer);
  instance->SendMessage("Init");
  return instance;
}

void ParticlePool::RecycleFx(const Ref<SceneObject>& instance) {
  if (!instance) return;
  if (enableDebug) Log::Info("RecycleFx {}", instance->Name());
  fxPool->SetFreeObject(instance);
}

void SetLayerOfTree(SceneObject& root, int layer) {
  // Inactive children are included, so a part that is shown later is already on the layer.
  // Returning false keeps the search going through the whole tree.
  root.Search(Inactive::Include, [layer](SceneObject& object) {
    object.SetLayer(layer);
    return false;
  });
}

}  // namespace presentation
