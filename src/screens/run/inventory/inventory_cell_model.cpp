/*
 * Lets a cell stand in for the item it holds: reads and writes are forwarded to the item, and the
 * item's change notices are repeated as the cell's own. SetInventoryItem moves the subscription
 * from the old item to the new one, after which OnItemChanged passes the notices on. An empty cell
 * ignores writes to the marks and the selection and falls back to its own select command.
 */
#include "screens/run/inventory/inventory_cell_model.h"

#include "data/models/items/fragment_item_model.h"

namespace screens {

REGISTER_TYPE(InventoryCellModel, BindableObject, data::IInventoryItem, ICollectionViewItem);

void InventoryCellModel::Describe(Type<InventoryCellModel>& type) {
  using T = InventoryCellModel;
  type.Getters<&T::HasItem, &T::IsNumberView, &T::IsFragmentOfUpgrade, &T::FragmentGrade, &T::ValidInventoryItem,
               &T::IsLocked, &T::SignForAlchemy, &T::AlchemyTrigger, &T::SelectCellCommand>();
}

InventoryCellModel::~InventoryCellModel() {
  // The item is shared and may outlive the cell, so the handler must go first.
  if (BindableObject* observed = Observed()) observed->PropertyChanged.RemoveAll(this);
}

BindableObject* InventoryCellModel::Observed() const { return dynamic_cast<BindableObject*>(ower.get()); }

void InventoryCellModel::SetInventoryItem(std::shared_ptr<data::IInventoryItem> item) {
  // Must run while the old item is still in ower; after the assignment Observed would find the new
  // one.
  if (BindableObject* observed = Observed()) observed->PropertyChanged.Remove(this, &InventoryCellModel::OnItemChanged);
  ower = std::move(item);
  if (BindableObject* observed = Observed()) observed->PropertyChanged.Add(this, &InventoryCellModel::OnItemChanged);
  validInventoryItem = ower != nullptr;
  NotifyAllPropertiesChanged();
}

void InventoryCellModel::OnItemChanged(Object&, PropertyName name) {
  NotifyPropertyChanged(name);
  // IsNumberView is computed from Number and has no notice of its own: a stack going from 2 to 1
  // turns it false.
  if (name == "Number") NotifyPropertyChanged("IsNumberView");
}

void InventoryCellModel::SetMarkBought(bool value) {
  if (ower) ower->SetMarkBought(value);
}

void InventoryCellModel::SetMarkAlchemy(bool value) {
  if (ower) ower->SetMarkAlchemy(value);
}

void InventoryCellModel::SetIsSelected(bool value) {
  if (ower) ower->SetIsSelected(value);
}

std::shared_ptr<ICommand> InventoryCellModel::SelectCommand() const {
  return ower ? ower->SelectCommand() : selectCommand;
}

bool InventoryCellModel::IsFragmentOfUpgrade() const {
  const auto* fragment = dynamic_cast<const data::FragmentItemModel*>(ower.get());
  return fragment && fragment->IsFragmentOfUpgrade();
}

int InventoryCellModel::FragmentGrade() const {
  const auto* fragment = dynamic_cast<const data::FragmentItemModel*>(ower.get());
  return fragment ? fragment->UpgradeWeaponGrade() : 0;
}

}  // namespace screens
