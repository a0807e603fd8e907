/*
 * Supplies copies of a template and reuses released ones where the scene has a pool for that
 * template. A ViewSupply looks up its pool once, through the manager, and from then on sends both
 * Take and Release to it; without a pool it makes a copy for each Take and destroys it on Release.
 */
#include "foundation/binding/lists/view_pool.h"

#include "engine/scene/templates.h"

namespace foundation {
namespace {

/// Destruction waits for the frame's end, and until then the view would take up room in its layout.
void Discard(SceneObject& view) {
  view.SetActive(false);
  Destroy(view);
}

}  // namespace

REGISTER_TYPE(ViewPool, Component);
REGISTER_TYPE(ViewPoolManager, Component);

void ViewPool::Describe(Type<ViewPool>& type) {
  type.Fields<&ViewPool::itemTemplate, &ViewPool::preloadCount, &ViewPool::poolCapacity>();
  type.MainField<&ViewPool::itemTemplate>();
}

void ViewPool::OnWake() {
  // Views beyond the capacity would be discarded at once: a preload of 40 with a capacity of 32
  // makes 32. ReleaseViewItem switches each one off and queues it.
  for (int made = 0; made < std::min(preloadCount, poolCapacity); ++made) {
    ReleaseViewItem(*Instantiate(itemTemplate, Self()));
  }
}

Ref<SceneObject> ViewPool::GetViewItem(const Ref<SceneObject>& parent) {
  // A waiting view can be destroyed from elsewhere, which leaves a null reference in the queue.
  std::erase(freeObjects, nullptr);
  // The capacity limits only the views that wait here, not how many are in use.
  if (freeObjects.empty()) return Instantiate(itemTemplate, parent);
  const Ref<SceneObject> view = freeObjects.front();
  freeObjects.pop_front();
  view->SetParent(parent, Keep::LocalPose);
  view->SetActive(true);
  return view;
}

void ViewPool::ReleaseViewItem(SceneObject& view) {
  // A list that is being destroyed releases views which are already on their way out with it.
  if (view.IsDying()) return;
  // With a capacity of 32, a view released while 32 are waiting is destroyed. A dying pool keeps
  // none, as they would be parented to an object on its way out.
  if (std::ssize(freeObjects) >= poolCapacity || Self().IsDying()) return Discard(view);
  view.SetActive(false);
  view.SetParent(Self(), Keep::LocalPose);
  freeObjects.push_back(view);
}

void ViewPoolManager::Describe(Type<ViewPoolManager>& type) {
  type.Fields<&ViewPoolManager::pools>();
  type.MainField<&ViewPoolManager::pools>();
}

Ref<ViewPoolManager> ViewPoolManager::Instance() {
  const Ref<ViewPoolManager> found = Existing();
  if (!found) Log::Info("Can not find ViewPoolManager instance");
  return found;
}

Ref<ViewPool> ViewPoolManager::GetPool(const Ref<SceneObject>& itemTemplate) const {
  for (const Ref<ViewPool>& pool : pools) {
    // Matches the template object itself, and the first such pool wins.
    if (pool && pool->ItemTemplate() == itemTemplate) return pool;
  }
  Log::Warning(this, "No view pool for {0}", itemTemplate->Name());
  return nullptr;
}

ViewSupply::ViewSupply(const Ref<SceneObject>& viewTemplate, bool usePool) : viewTemplate(viewTemplate) {
  const Ref<ViewPoolManager> manager = usePool ? ViewPoolManager::Instance() : nullptr;
  // `viewPool` stays null when pooling is off, the scene has no manager or no pool fits, and the
  // supply then works with plain copies.
  if (manager) viewPool = manager->GetPool(viewTemplate);
}

Ref<SceneObject> ViewSupply::Take(const Ref<SceneObject>& parent, bool active) const {
  const Ref<SceneObject> view = viewPool ? viewPool->GetViewItem(parent) : Instantiate(viewTemplate, parent);
  // Needed in both cases: a pooled view comes switched on, while a new copy is as active as its
  // template.
  view->SetActive(active);
  return view;
}

void ViewSupply::Release(SceneObject& view) const { viewPool ? viewPool->ReleaseViewItem(view) : Discard(view); }

}  // namespace foundation
