#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/pooling/pooled_object.h"

namespace foundation {

/// Keeps instances of templates for reuse, so that a fight neither creates nor destroys objects.
class ObjectPool : public Component, public IObjectPool {
 public:
  /// The settings and the instances of one template.
  class TemplateConfig : public std::enable_shared_from_this<TemplateConfig> {
   public:
    static void Describe(Type<TemplateConfig>& type);

    /// Also makes the new total the capacity.
    void PreloadExtraNumber(int number);
    /// Queues the free instances for destruction; those in use are left alone.
    void ReleaseAllInstance();
    bool ContainsValidObject() const { return willGrow || !freeQueue.empty(); }

    Ref<SceneObject> objectTemplate;
    int preloadNumber = 20;
    /// Otherwise the oldest instance in use is lent again when none is free.
    bool willGrow = true;
    /// The most free instances kept; 0 is no limit.
    int poolCapacity = 0;

   private:
    friend class ObjectPool;

    void AddInstances(int number);
    Ref<SceneObject> GetPooledObject();
    void SetPooledObject(const Ref<SceneObject>& instance);
    void ForgetDestroyed(std::deque<Ref<SceneObject>>& queue);

    Ref<ObjectPool> owner;
    Ref<SceneObject> parentNode;
    std::deque<Ref<SceneObject>> freeQueue;
    /// Oldest first.
    std::deque<Ref<SceneObject>> activeQueue;
  };

  using ConfigsByObject = OrderedMap<Ref<SceneObject>, std::shared_ptr<TemplateConfig>>;

  static void Describe(Type<ObjectPool>& type);

  /// A template that is registered already keeps its settings.
  void RegisterTemplate(const Ref<SceneObject>& objectTemplate, int preloadNumber, bool willGrow = true,
                        int capacity = 0);
  bool CheckTemplateInPool(const Ref<SceneObject>& objectTemplate) const;
  /// Whether it can be lent without taking back an instance that is in use.
  bool CheckTemplateHasValidObject(const Ref<SceneObject>& objectTemplate) const;
  int GetPreloadNumber(const Ref<SceneObject>& objectTemplate) const;
  const ConfigsByObject& TemplateDictionary() const { return templateDictionary; }

  /// A template that is not registered gives a new instance that the pool does not keep.
  Ref<SceneObject> GetFreeObject(const Ref<SceneObject>& objectTemplate) override;
  void SetFreeObject(Ref<SceneObject> instance) override;

  /// Forgets the template. Its free instances are destroyed, one each frame.
  void ReleaseInstance(const Ref<SceneObject>& objectTemplate);
  /// Gives up every instance and keeps the templates. Those in use are destroyed when they come back.
  void ReleaseAllInstance();

 private:
  void OnWake() override;
  void OnFrame() override;

  void Register(const std::shared_ptr<TemplateConfig>& config);

  std::vector<std::shared_ptr<TemplateConfig>> templateConfigList;
  /// Holds the free instances; the pool's own object unless another is given.
  Ref<SceneObject> freeNode;
  std::deque<Ref<SceneObject>> releaseQueue;
  ConfigsByObject instanceDictionary;
  ConfigsByObject templateDictionary;
};

}  // namespace foundation
