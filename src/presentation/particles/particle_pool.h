#pragma once

#include "foundation/singletons.h"

namespace foundation {
class ObjectPool;
}

namespace presentation {

/// Lends the scene's effects. Each way of creating one answers null for a null template and for an empty pool.
class ParticlePool : public Component, public SceneSingleton<ParticlePool> {
 public:
  static void Describe(Type<ParticlePool>& type);

  /// Keeps exactly `count` instances; when all are showing, the oldest is used again.
  void RegisterTemplate(const Ref<SceneObject>& fxTemplate, int count);
  bool CheckHasTemplate(const Ref<SceneObject>& fxTemplate) const;
  /// Forgets the template and its free instances.
  void ClearTemplateInstance(const Ref<SceneObject>& fxTemplate);

  /// A template that is not registered gives a new instance each time.
  Ref<SceneObject> CreateFx(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation = kNoRotation);
  /// Registers the template on first use, and lets its pool grow.
  Ref<SceneObject> CreateFxDynamic(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation = kNoRotation);
  /// Only places and shows it.
  Ref<SceneObject> CreateFxWithoutDynamicGroup(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation);
  /// Plays it at the parent's origin.
  Ref<SceneObject> CreateFx(const Ref<SceneObject>& parent, const Ref<SceneObject>& fxTemplate);
  Ref<SceneObject> SkillPreviewCreateFx(const Ref<SceneObject>& fxTemplate, Vec3 position, Quat rotation, int layer);
  /// Only shows it.
  Ref<SceneObject> CreateFx(const Ref<SceneObject>& fxTemplate);
  /// An instance that is not the pool's own is destroyed.
  void RecycleFx(const Ref<SceneObject>& instance);

 private:
  Ref<ObjectPool> fxPool;
  bool enableDebug = false;
  /// How many free instances CreateFxDynamic's templates keep.
  int autoRegisterCount = 12;
};

/// Puts the object and everything below it on one layer.
void SetLayerOfTree(SceneObject& root, int layer);

}  // namespace presentation
