#pragma once

#include "data/models/inventory_item.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/model/cues.h"

namespace screens {

/// One cell of the run's bag, of the teleporter's slots or of the quick bag: it shows the item that it holds, or
/// stands empty (and then, in the bag, may be locked).
class InventoryCellModel : public BindableObject, public data::IInventoryItem, public ICollectionViewItem {
 public:
  static void Describe(Type<InventoryCellModel>& type);

  InventoryCellModel() = default;
  ~InventoryCellModel() override;

  /// Null empties the cell. Announces every property.
  void SetInventoryItem(std::shared_ptr<data::IInventoryItem> item);
  const std::shared_ptr<data::IInventoryItem>& Item() const { return ower; }
  bool HasItem() const { return ower != nullptr; }

  data::ItemType ItemType() const override { return ower ? ower->ItemType() : data::ItemType::None; }
  std::string ItemID() const override { return ower ? ower->ItemID() : std::string(); }
  bool Stackable() const override { return ower && ower->Stackable(); }
  int Number() const override { return ower ? ower->Number() : 0; }
  std::string InventoryIconName() const override { return ower ? ower->InventoryIconName() : std::string(); }
  std::string ItemName() const override { return ower ? ower->ItemName() : std::string(); }
  std::string InventoryDesc() const override { return ower ? ower->InventoryDesc() : std::string(); }
  bool MarkBought() const override { return ower && ower->MarkBought(); }
  void SetMarkBought(bool value) override;
  bool MarkAlchemy() const override { return ower && ower->MarkAlchemy(); }
  void SetMarkAlchemy(bool value) override;
  bool IsSelected() const override { return ower && ower->IsSelected(); }
  void SetIsSelected(bool value) override;
  bool IsNew() const override { return ower && ower->IsNew(); }
  int InstanceID() const override { return ower ? ower->InstanceID() : 0; }
  /// The item's while the cell holds one, else the cell's own.
  std::shared_ptr<ICommand> SelectCommand() const override;
  void SetSelectCommand(std::shared_ptr<ICommand> value) override { selectCommand = std::move(value); }
  int Order() const override { return ower ? ower->Order() : 0; }
  int Index() const override { return index; }
  void SetIndex(int value) override { index = value; }

  bool IsNumberView() const { return Number() > 1; }
  bool IsFragmentOfUpgrade() const;
  int FragmentGrade() const;
  /// Holds an item; the bag's filter reuses it for "shown in the current table".
  bool ValidInventoryItem() const { return validInventoryItem; }
  void SetValidInventoryItem(bool value) { SetProperty(validInventoryItem, value); }
  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value) { SetProperty(isLocked, value); }
  /// This teleporter slot is the next to be filled.
  bool SignForAlchemy() const { return signForAlchemy; }
  void SetSignForAlchemy(bool value) { SetProperty(signForAlchemy, value); }
  /// Fired when the teleporter takes the cell's item away.
  const AnimatorTrigger& AlchemyTrigger() const { return alchemyTrigger; }
  /// The quick bag's cells use the item they show.
  const std::shared_ptr<ICommand>& SelectCellCommand() const { return selectCellCommand; }
  void SetSelectCellCommand(std::shared_ptr<ICommand> value) { selectCellCommand = std::move(value); }

 private:
  void OnItemChanged(Object& sender, PropertyName name);
  BindableObject* Observed() const;

  std::shared_ptr<data::IInventoryItem> ower;
  std::shared_ptr<ICommand> selectCommand;
  bool validInventoryItem = false;
  bool isLocked = false;
  AnimatorTrigger alchemyTrigger;
  bool signForAlchemy = false;
  std::shared_ptr<ICommand> selectCellCommand;
  int index = 0;
};

}  // namespace screens
