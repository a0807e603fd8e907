/*
 * Gathers the views that the list creates and launches them from OnFrame, all in one frame or one
 * after another. CreateViewItem queues a view and raises `addFlyItemFlag`; a launch matches the
 * view's order in the queue to an entry of `flyConfig` and leaves the flight to its
 * CollectionFlyItem.
 */
#include "presentation/flights/collection_fly_binder.h"

#include "presentation/flights/collection_fly_item.h"

namespace presentation {

REGISTER_TYPE(CollectionFlyBinder, TemplateListBinder);

void CollectionFlyBinder::FlyConfig::Describe(Type<FlyConfig>& type) {
  type.Fields<&FlyConfig::flyTransform>();
  type.MainField<&FlyConfig::flyTransform>();
}

void CollectionFlyBinder::Describe(Type<CollectionFlyBinder>& type) {
  type.Fields<&CollectionFlyBinder::flyConfig, &CollectionFlyBinder::effectContainer, &CollectionFlyBinder::useQueue>();
}

Ref<SceneObject> CollectionFlyBinder::CreateViewItem() {
  addFlyItemFlag = true;
  // The view is taken inactive, so that it does not show before Launch turns it on.
  return flyItems.emplace_back(Views().Take(effectContainer ? effectContainer : Container(), /*active=*/false));
}

void CollectionFlyBinder::ReleaseViewItem(SceneObject& view) {
  Views().Release(view);
  flyItems.clear();
  addFlyItemFlag = false;
  // The next list begins again at the first place.
  currentIndex = 0;
  // A view that is released in the air never lands, and must not hold up the next list.
  if (currentFlyItem == &view) currentFlyItem = nullptr;
}

void CollectionFlyBinder::OnFrame() {
  if (addFlyItemFlag) useQueue ? LaunchNext() : LaunchAll();
}

// Launches at most one view per frame, and none while the current one is in flight. The flag drops
// only once the queue is found empty.
void CollectionFlyBinder::LaunchNext() {
  if (flyItems.empty()) {
    addFlyItemFlag = false;
    currentIndex = 0;
  } else if (!IsInFlight(currentFlyItem)) {
    currentFlyItem = flyItems.front();
    flyItems.pop_front();
    Launch(*currentFlyItem, currentIndex++);
  }
}

void CollectionFlyBinder::LaunchAll() {
  addFlyItemFlag = false;
  for (int place = 0; place < std::ssize(flyItems); ++place) Launch(*flyItems[place], place);
}

void CollectionFlyBinder::Launch(SceneObject& view, int place) {
  // With three entries, places 0 to 2 fly; a view at place 3 is logged and stays inactive.
  if (place >= std::ssize(flyConfig)) return Log::Error(this, "flyConfig has no place for item {0}", place);
  view.SetActive(true);
  if (const auto item = view.GetComponent<CollectionFlyItem>()) {
    item->DoFly(flyConfig[place].flyTransform->Position(), Container());
  }
}

bool CollectionFlyBinder::IsInFlight(const Ref<SceneObject>& view) const {
  // No view, or one without a CollectionFlyItem, has no landing to wait for and does not block the
  // queue.
  const auto item = view ? view->GetComponent<CollectionFlyItem>() : nullptr;
  return item && !item->FlyDown();
}

}  // namespace presentation
