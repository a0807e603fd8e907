/*
 * Lends scene objects by template and takes them back. templateDictionary leads from a template to
 * its settings and queues, and instanceDictionary from a kept instance to the same settings, which
 * is how SetFreeObject finds where it belongs. A kept instance moves between the freeQueue and the
 * activeQueue of its TemplateConfig; a free one that is released waits in releaseQueue for OnFrame
 * to destroy it. A template has to be registered, by OnWake or RegisterTemplate, before its
 * instances are reused.
 */
#include "foundation/pooling/object_pool.h"

#include "engine/scene/templates.h"
#include "foundation/quality/quality_level.h"

namespace foundation {
namespace {

// The queue must not be empty. The Ref is copied, since pop_front ends the element that front()
// refers to.
Ref<SceneObject> PopFront(std::deque<Ref<SceneObject>>& queue) {
  const Ref<SceneObject> front = queue.front();
  queue.pop_front();
  return front;
}

void BeginLife(SceneObject& instance) {
  instance.SetActive(true);
  if (const auto pooled = instance.GetComponent<IPooledObject>()) pooled->InitInstance();
}

}  // namespace

void ObjectPool::TemplateConfig::Describe(Type<TemplateConfig>& type) {
  type.Fields<&TemplateConfig::objectTemplate, &TemplateConfig::preloadNumber, &TemplateConfig::willGrow,
              &TemplateConfig::poolCapacity>();
  type.MainField<&TemplateConfig::objectTemplate>();
}

void ObjectPool::TemplateConfig::PreloadExtraNumber(int number) {
  preloadNumber += number;
  // Set before the instances are made, or SetPooledObject could destroy them as surplus: 20
  // preloaded and 5 more give a capacity of 25.
  poolCapacity = preloadNumber;
  AddInstances(number);
}

void ObjectPool::TemplateConfig::ReleaseAllInstance() {
  for (const Ref<SceneObject>& instance : std::exchange(freeQueue, {})) {
    owner->instanceDictionary.Remove(instance);
    owner->releaseQueue.push_back(instance);
  }
  preloadNumber = 0;
}

void ObjectPool::TemplateConfig::AddInstances(int number) {
  for (int made = 0; made < number; ++made) {
    const Ref<SceneObject> instance = Instantiate(objectTemplate);
    // Listed before SetPooledObject, which takes the entry out again when the free queue is full.
    // With a capacity of 5, a preload of 20 keeps 5 and destroys 15.
    owner->instanceDictionary.Add(instance, shared_from_this());
    SetPooledObject(instance);
  }
}

Ref<SceneObject> ObjectPool::TemplateConfig::GetPooledObject() {
  // Either queue may hold destroyed instances, which must go before the emptiness tests below;
  // otherwise a dead one could be lent.
  ForgetDestroyed(freeQueue);
  ForgetDestroyed(activeQueue);
  if (freeQueue.empty() && willGrow) AddInstances(1);
  if (freeQueue.empty() && activeQueue.empty()) return nullptr;

  // With A, B and C in use, none free and no growth, A is lent again and the order becomes B, C,
  // A.
  const Ref<SceneObject> instance = PopFront(freeQueue.empty() ? activeQueue : freeQueue);
  instance->SetParent(nullptr);
  BeginLife(*instance);
  ApplyChosenQuality(instance->GetComponent<IGraphicsSetting>());
  // Listed in use only now, so a new life that asks the pool for another instance is not given itself. One that
  // handed itself straight back is free already and stays so.
  if (instance && std::ranges::find(freeQueue, instance) == freeQueue.end()) activeQueue.push_back(instance);
  return instance;
}

void ObjectPool::TemplateConfig::SetPooledObject(const Ref<SceneObject>& instance) {
  // A second return of the same instance changes nothing; listed twice, it could be lent to two
  // users at once.
  if (std::ranges::find(freeQueue, instance) != freeQueue.end()) return;
  std::erase(activeQueue, instance);
  // Only free instances count towards the capacity, so more than that may be in use.
  if (poolCapacity > 0 && std::ssize(freeQueue) >= poolCapacity) {
    owner->instanceDictionary.Remove(instance);
    Destroy(instance);
    return;
  }
  // Listed before it is deactivated, since its OnDisable may hand it back once more.
  freeQueue.push_back(instance);
  instance->SetActive(false);
  instance->SetParent(parentNode);
  instance->SetLocalPosition({});
  if (const auto pooled = instance->GetComponent<IPooledObject>()) pooled->SetPool(owner);
}

/// A lent instance dies with whatever it was attached to, and with the main scene.
void ObjectPool::TemplateConfig::ForgetDestroyed(std::deque<Ref<SceneObject>>& queue) {
  std::erase_if(queue, [this](const Ref<SceneObject>& instance) {
    if (!instance) owner->instanceDictionary.Remove(instance);
    return !instance;
  });
}

REGISTER_TYPE(ObjectPool, Component, IObjectPool);

void ObjectPool::Describe(Type<ObjectPool>& type) {
  type.Fields<&ObjectPool::templateConfigList, &ObjectPool::freeNode>();
}

void ObjectPool::OnWake() {
  for (const auto& config : templateConfigList) {
    if (!config || !config->objectTemplate) {
      Log::Error(this, "A pool entry has no template");
    } else if (CheckTemplateInPool(config->objectTemplate)) {
      // The earlier entry keeps its settings, and the rest of the list is still registered.
      Log::Error(this, "The template {} is listed twice", config->objectTemplate->Name());
    } else {
      Register(config);
    }
  }
}

void ObjectPool::OnFrame() {
  if (!releaseQueue.empty()) Destroy(PopFront(releaseQueue));
}

void ObjectPool::Register(const std::shared_ptr<TemplateConfig>& config) {
  // AddInstances needs both the owner's dictionary and the parent node, so they are set first.
  config->owner = this;
  config->parentNode = SceneObject::Create(config->objectTemplate->Name(), freeNode ? freeNode : Ref(&Self()));
  templateDictionary.Add(config->objectTemplate, config);
  config->AddInstances(config->preloadNumber);
}

void ObjectPool::RegisterTemplate(const Ref<SceneObject>& objectTemplate, int preloadNumber, bool willGrow,
                                  int capacity) {
  if (CheckTemplateInPool(objectTemplate)) return;
  const auto config = std::make_shared<TemplateConfig>();
  config->objectTemplate = objectTemplate;
  config->preloadNumber = preloadNumber;
  config->willGrow = willGrow;
  config->poolCapacity = capacity;
  Register(config);
}

bool ObjectPool::CheckTemplateInPool(const Ref<SceneObject>& objectTemplate) const {
  return templateDictionary.Contains(objectTemplate);
}

bool ObjectPool::CheckTemplateHasValidObject(const Ref<SceneObject>& objectTemplate) const {
  const auto config = templateDictionary.GetOr(objectTemplate);
  return config && config->ContainsValidObject();
}

int ObjectPool::GetPreloadNumber(const Ref<SceneObject>& objectTemplate) const {
  const auto config = templateDictionary.GetOr(objectTemplate);
  return config ? config->preloadNumber : 0;
}

Ref<SceneObject> ObjectPool::GetFreeObject(const Ref<SceneObject>& objectTemplate) {
  if (const auto config = templateDictionary.GetOr(objectTemplate)) return config->GetPooledObject();
  // Not entered in instanceDictionary, so SetFreeObject will destroy it on return.
  const Ref<SceneObject> instance = Instantiate(objectTemplate);
  BeginLife(*instance);
  return instance;
}

void ObjectPool::SetFreeObject(Ref<SceneObject> instance) {
  const auto config = instanceDictionary.GetOr(instance);
  if (instance && config) {
    config->SetPooledObject(instance);
  } else {
    Destroy(instance);
  }
}

void ObjectPool::ReleaseInstance(const Ref<SceneObject>& objectTemplate) {
  const auto config = templateDictionary.GetOr(objectTemplate);
  if (!config) return;
  config->ReleaseAllInstance();
  templateDictionary.Remove(objectTemplate);
}

void ObjectPool::ReleaseAllInstance() {
  for (const auto& config : instanceDictionary.Values()) {
    config->ReleaseAllInstance();
    config->activeQueue.clear();
  }
  // Lent instances lose their entry here, so SetFreeObject later finds no settings for them and
  // destroys them. A template that may not grow then lends nothing until more are preloaded.
  instanceDictionary.Clear();
  templateConfigList.clear();
}

}  // namespace foundation
