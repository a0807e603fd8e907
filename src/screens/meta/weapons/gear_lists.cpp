/*
 * Helpers without state of their own that filter, order, build and find the models in gear lists.
 */
#include "screens/meta/weapons/gear_lists.h"

#include "data/config/game_data_set.h"
#include "data/records/item_records.h"

namespace screens::gear {

using data::ItemType;

bool ShowsOnTab(WeaponTable tab, ItemType type) {
  switch (tab) {
    case WeaponTable::All:
      return true;
    case WeaponTable::Weapon:
      // Each tab shuts out the other's kinds instead of naming its own, so an item of any further
      // kind shows on both.
      return type != ItemType::Equipment;
    case WeaponTable::Equipment:
      return type != ItemType::Weapon && type != ItemType::Firearm;
  }
  return true;
}

int CompareByKind(const data::IInventoryItem& a, const data::IInventoryItem& b) {
  if (a.ItemType() != b.ItemType()) return a.ItemType() < b.ItemType() ? -1 : 1;
  if (a.Order() != b.Order()) return a.Order() < b.Order() ? -1 : 1;
  return 0;
}

Model ModelOver(const std::shared_ptr<data::WeaponItem>& record) {
  const auto row = data::GameDataSet::Instance().GetWeaponItemData(record->ItemID());
  if (!row) {
    Log::Error("No weapon row for {0}", record->ItemID());
    // Callers have to drop this null before filling a list, because IndexOfInstance reads each
    // entry without a test.
    return nullptr;
  }
  return data::WeaponItemModel::Create(row, record);
}

int IndexOfInstance(const ObservableList<Model>& list, int instanceID) {
  for (int index = 0; index < list.Count(); ++index) {
    if (list[index]->InstanceID() == instanceID) return index;
  }
  return -1;
}

}  // namespace screens::gear
