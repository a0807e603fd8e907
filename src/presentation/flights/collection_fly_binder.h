#pragma once

#include <deque>
#include <vector>

#include "foundation/binding/lists/collection_binder.h"

namespace presentation {

/// Shows a list whose views fly to their places as they appear.
class CollectionFlyBinder final : public TemplateListBinder {
 public:
  struct FlyConfig {
    static void Describe(Type<FlyConfig>& type);

    Ref<SceneObject> flyTransform;
  };

  static void Describe(Type<CollectionFlyBinder>& type);

 private:
  void CreateBindings() override { BindCollection(); }
  void OnFrame() override;
  Ref<SceneObject> CreateViewItem() override;
  void ReleaseViewItem(SceneObject& view) override;
  void LaunchNext();
  void LaunchAll();
  void Launch(SceneObject& view, int place);
  bool IsInFlight(const Ref<SceneObject>& view) const;

  /// One place for each item that can fly.
  std::vector<FlyConfig> flyConfig;
  /// The parent of views that have yet to land.
  Ref<SceneObject> effectContainer;
  /// One view flies at a time.
  bool useQueue = false;
  std::deque<Ref<SceneObject>> flyItems;
  bool addFlyItemFlag = false;
  Ref<SceneObject> currentFlyItem;
  int currentIndex = 0;
};

}  // namespace presentation
