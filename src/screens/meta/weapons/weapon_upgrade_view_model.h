/*
 * Declares the state behind the upgrade screen: getters for the bindings, private methods reached
 * as commands, and a filtered and sorted view over the item list. Getters about the chosen item
 * mostly work their value out from the selection when asked, so a change of selection takes effect
 * on screen through a notification. The suit texts and the detail lists are stored instead and are
 * filled when an item is selected.
 */
#pragma once

#include "data/models/attributes/attribute_item_model.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/models/gear/upgrade_material_item.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/model/cues.h"
#include "screens/meta/weapons/gear_lists.h"
#include "server/protocol/results.h"

namespace screens {

/// The forge's anvil: every owned weapon, firearm and piece of equipment, and for the chosen one its level, its
/// attributes, its suit and what its next level costs, which the upgrade request pays.
class WeaponUpgradeViewModel : public BindableBehaviour {
 public:
  using Model = gear::Model;
  using Attributes = data::ModelList<data::AttributeItemModel>;
  using Materials = data::ModelList<data::UpgradeMaterialItem>;
  /// Only the type of a property that stays None.
  enum class InputState { None, SelectValidTarget, MaterialNotEnough, ReachMaxLevel };

  static void Describe(Type<WeaponUpgradeViewModel>& type);

  WeaponUpgradeViewModel();

  const ObservableList<Model>& ItemList() const { return itemList; }
  // Hands the screen's view to the link, which decides through Shows what is visible and through
  // Compare in which order.
  void SetCollectionView(const Ref<ICollectionView>& view) { itemView.Attach(view); }
  WeaponTable CurrentTable() const { return currentTable; }
  // Stores and announces the tab only. ShowTable adds the refresh that makes the view follow it.
  void SetCurrentTable(WeaponTable value) { SetProperty(currentTable, value); }
  bool FilterMaterialNotEnough() const { return filterMaterialNotEnough; }
  void SetFilterMaterialNotEnough(bool value);
  const data::WeaponItemModelWrapper& CurWeaponModel() const { return curWeaponModel; }
  // Exit announces this property by its name as a string, so a rename has to reach that string
  // too.
  bool ValidTarget() const { return selected != nullptr; }
  std::string IconName() const { return selected ? selected->InventoryIconName() : ""; }
  std::string WeaponName() const { return selected ? selected->ItemName() : ""; }
  int SelectItemLevel() const { return selected ? selected->Level() : 0; }
  std::string SelectItemGradeBg() const { return selected ? selected->GradeIconName() : ""; }
  data::WeaponSlot WeaponGrade() const { return selected ? selected->Grade() : data::WeaponSlot{}; }
  std::string NameBgGradeIconName() const;
  // False without a selection, whereas IsMaterialEnough is true then.
  bool IsMaxLevel() const { return selected && selected->IsMaxLevel(); }
  bool IsMaterialEnough() const;
  std::string SelectIconBgName() const;
  bool IsEquipment() const { return SelectedEquipment() != nullptr; }
  bool IsSuitDescView() const;
  const std::string& EquipmentSuitName() const { return equipmentSuitName; }
  const std::string& EquipmentSuitDes() const { return equipmentSuitDes; }
  std::string EquipmentSuit() const;
  // This list and the three below are returned by reference and stay the same objects for the life
  // of the view model; only their contents change.
  const Materials& MaterialList() const { return materialList; }
  const Attributes& AttributeList() const { return attributeList; }
  const Attributes& BaseAttributeList() const { return baseAttributeList; }
  const Attributes& CharacteristicList() const { return characteristicList; }
  const AnimatorTrigger& UpgradeTrigger() const { return upgradeTrigger; }
  const AnimatorTrigger& NotEnoughTrigger() const { return notEnoughTrigger; }
  InputState SelectState() const { return InputState::None; }

  /// Shows that item, its materials and its model in the hub.
  void Select(const Model& item);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void LoadItems();
  // Returns null, and lists nothing, when there is no model for the record.
  Model Append(const std::shared_ptr<data::WeaponItem>& record);
  void OnRecordsChanged(const gear::RecordChange& change);
  // Goes by ID because the change event brings records while the list holds models.
  void Forget(int instanceID);
  void OnPlayerChanged(Object& sender, PropertyName name);
  std::shared_ptr<data::EquipmentItemModel> SelectedEquipment() const;
  void RefillMaterials();

  void Upgrade();
  void OnReplyUpgradeWeapon(server::InventoryResult result, int instanceID);
  void SelectAll() { ShowTable(WeaponTable::All); }
  void SelectWeapon() { ShowTable(WeaponTable::Weapon); }
  void SelectEquipment() { ShowTable(WeaponTable::Equipment); }
  void ShowTable(WeaponTable table);
  void Exit();
  void OnExitMenu();

  bool Shows(data::WeaponItemModel& item) const;
  int Compare(data::WeaponItemModel& a, data::WeaponItemModel& b) const { return gear::CompareByKind(a, b); }

  // Nothing in this class assigns it. It is described as a field, and Select plays it as its last
  // step.
  std::string itemSelectedAudioName;

  ObservableList<Model> itemList;
  // Shares ownership with the list; null means that nothing is chosen. Select, Forget and Exit
  // change it, and each of them also takes the mark off the old item and points curWeaponModel at
  // the new source. Those three have to move together.
  Model selected;
  WeaponTable currentTable = WeaponTable::All;
  bool filterMaterialNotEnough = false;
  // Bindings can stay on this one object while ReplaceSource swaps the item behind it.
  data::WeaponItemModelWrapper curWeaponModel;
  std::string equipmentSuitName;
  std::string equipmentSuitDes;
  Materials materialList;
  Attributes attributeList;
  Attributes baseAttributeList;
  Attributes characteristicList;
  // Set after a successful reply, while the one below is set when Upgrade is refused for something
  // other than money.
  AnimatorTrigger upgradeTrigger;
  AnimatorTrigger notEnoughTrigger;
  // Declared last and so destroyed first, while the table and the filter that its two functions
  // read still exist.
  CollectionViewLink<data::WeaponItemModel> itemView{{this, &WeaponUpgradeViewModel::Shows},
                                                     {this, &WeaponUpgradeViewModel::Compare}};
};

}  // namespace screens
