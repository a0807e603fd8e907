#pragma once

#include <deque>
#include <vector>

#include "foundation/singletons.h"

namespace foundation {

/// Keeps released views of one template, switched off below its own object, for the lists of a scene to share.
class ViewPool final : public Component {
 public:
  static void Describe(Type<ViewPool>& type);

  const Ref<SceneObject>& ItemTemplate() const { return itemTemplate; }
  /// A free view, switched on; else a new one, as active as the template is.
  Ref<SceneObject> GetViewItem(const Ref<SceneObject>& parent = nullptr);
  /// Destroys the view when the pool is full.
  void ReleaseViewItem(SceneObject& view);

 private:
  void OnWake() override;

  Ref<SceneObject> itemTemplate;
  int preloadCount = 0;
  int poolCapacity = 32;
  std::deque<Ref<SceneObject>> freeObjects;
};

/// Finds the scene's view pools by their templates.
class ViewPoolManager final : public Component, public SceneSingleton<ViewPoolManager> {
 public:
  static void Describe(Type<ViewPoolManager>& type);
  /// Null, and no error, when the scene has none: its lists then do without pools.
  static Ref<ViewPoolManager> Instance();

  /// Warns and answers null when there is none for that template.
  Ref<ViewPool> GetPool(const Ref<SceneObject>& itemTemplate) const;

 private:
  std::vector<Ref<ViewPool>> pools;
};

/// A list binder's supply of views: copies of a template, through the scene's pool when it is to use one.
class ViewSupply {
 public:
  ViewSupply() = default;
  ViewSupply(const Ref<SceneObject>& viewTemplate, bool usePool);

  bool HasPool() const { return viewPool != nullptr; }
  /// Last among the parent's children.
  Ref<SceneObject> Take(const Ref<SceneObject>& parent, bool active = true) const;
  void Release(SceneObject& view) const;

 private:
  Ref<SceneObject> viewTemplate;
  Ref<ViewPool> viewPool;
};

}  // namespace foundation
