#pragma once

#include "data/models/gear/equipment_item_model.h"
#include "foundation/binding/collections/collection_view.h"
#include "screens/meta/weapons/gear_lists.h"

namespace screens {

/// The forge's rack: the owned weapons, firearms and equipment, marked where they are carried into the next run. A
/// chosen one goes into the change box, which equips it, or into the sell box.
class WeaponSelectViewModel : public BindableBehaviour {
 public:
  using Model = gear::Model;

  static void Describe(Type<WeaponSelectViewModel>& type);

  const ObservableList<Model>& WeaponItems() const { return weaponItems; }
  void SetCollectionView(const Ref<ICollectionView>& view) { weaponView.Attach(view); }
  WeaponTable CurrentTable() const { return currentTable; }
  void SetCurrentTable(WeaponTable value) { SetProperty(currentTable, value); }
  const data::WeaponItemModelWrapper& CurWeaponModel() const { return curWeaponModel; }
  const data::EquipmentItemModelWrapper& CurEquipmentModel() const { return curEquipmentModel; }

  /// Selects that item; null clears the selection.
  void Select(const Model& item);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void LoadItems();
  void Append(const Model& model);
  void MarkEquipped();
  void OnPlayerChanged(Object& sender, PropertyName name);
  void OnRecordsChanged(const gear::RecordChange& change);
  void Forget(int instanceID);

  void EnterWeaponSelectMenu();
  void Exit();
  void OpenChangeWeapon();
  void SelectAll() { ShowTable(WeaponTable::All); }
  void SelectWeapon() { ShowTable(WeaponTable::Weapon); }
  void SelectEquipment() { ShowTable(WeaponTable::Equipment); }
  void ShowTable(WeaponTable table);
  void SellItemBtn();
  void OnExitSelectMenu() { Select(nullptr); }
  void OnEnterWeaponMainMenu();

  bool Shows(data::WeaponItemModel& item) const { return gear::ShowsOnTab(currentTable, item.ItemType()); }
  int Compare(data::WeaponItemModel& a, data::WeaponItemModel& b) const { return gear::CompareByKind(a, b); }

  ObservableList<Model> weaponItems;
  WeaponTable currentTable = WeaponTable::All;
  data::WeaponItemModelWrapper curWeaponModel;
  data::EquipmentItemModelWrapper curEquipmentModel;
  CollectionViewLink<data::WeaponItemModel> weaponView{{this, &WeaponSelectViewModel::Shows},
                                                       {this, &WeaponSelectViewModel::Compare}};
};

}  // namespace screens
