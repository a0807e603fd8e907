#pragma once

#include <memory>

#include "data/config/item_enums.h"
#include "data/models/gear/weapon_item_model.h"
#include "foundation/binding/collections/observable_list.h"

namespace data {
class IInventoryItem;
class WeaponItem;
}  // namespace data

namespace screens {

/// The tabs of the forge's lists.
enum class WeaponTable { All, Weapon, Equipment };

/// What the forge's screens have in common about the player's gear: which tab shows an item, the order of a list, and
/// a screen's own model of an owned record.
namespace gear {

using Model = std::shared_ptr<data::WeaponItemModel>;
using RecordChange = NotifyCollectionChangedEventArgs<std::pair<int, std::shared_ptr<data::WeaponItem>>>;

/// Weapons and firearms are on the weapon tab, equipment on its own; the first tab shows everything.
bool ShowsOnTab(WeaponTable tab, data::ItemType type);
/// By kind (weapon, firearm, equipment), then by the table's order; equal keys compare equal.
int CompareByKind(const data::IInventoryItem& a, const data::IInventoryItem& b);
/// An equipment model for equipment, a weapon model otherwise; null for a record without a row.
Model ModelOver(const std::shared_ptr<data::WeaponItem>& record);
/// The position of the model of that instance in the list, or -1.
int IndexOfInstance(const ObservableList<Model>& list, int instanceID);

}  // namespace gear
}  // namespace screens
