/*
 * Forwards each report to the scene's RedPointManager. Without a manager the report is dropped,
 * not kept, so a manager that appears later does not learn of it from here.
 */
#include "data/red_points/red_point_utility.h"

#include "data/red_points/red_point_manager.h"

namespace data {

void RedPointUtility::AddItem(BaseNodeType category, const Ref<const Object>& item) {
  if (const Ref<RedPointManager> manager = RedPointManager::Instance()) manager->AddItem(category, item);
}

void RedPointUtility::RemoveItem(BaseNodeType category, const Ref<const Object>& item) {
  if (const Ref<RedPointManager> manager = RedPointManager::Instance()) manager->RemoveItem(category, item);
}

void RedPointUtility::SetItem(BaseNodeType category, const Ref<const Object>& item, bool deserving) {
  (deserving ? AddItem : RemoveItem)(category, item);
}

}  // namespace data
