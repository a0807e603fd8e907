/*
 * Keeps a list of flying objects, so that they can all be ended at once.
 */
#include "presentation/flights/ui_item_fly_manager.h"

#include "presentation/flights/view_fly_item.h"

namespace presentation {

REGISTER_TYPE(UIItemFlyManager, Component);

void UIItemFlyManager::Describe(Type<UIItemFlyManager>& type) {
  type.Fields<&UIItemFlyManager::flyItemParent, &UIItemFlyManager::rewardTarget, &UIItemFlyManager::maxFlyDuration>();
}

void UIItemFlyManager::RegisterFlyItem(SceneObject& instance) {
  // Drops references that have become null, so the list does not grow with every past flight.
  std::erase(flyInstances, nullptr);
  flyInstances.push_back(instance);
}

void UIItemFlyManager::ClearFlyInstance() {
  // The list is emptied first, so a callback that registers an item cannot disturb this loop.
  for (const Ref<SceneObject>& instance : std::exchange(flyInstances, {})) {
    if (const auto item = instance ? instance->GetComponent<ViewFlyItem>() : nullptr) item->CompleteAction();
    Destroy(instance);
  }
}

}  // namespace presentation
