#pragma once

#include "data/config/rows/weapon_rows.h"
#include "data/models/attributes/attribute_item_model.h"
#include "data/models/inventory_item.h"
#include "data/records/item_records.h"
#include "foundation/binding/model/model_wrapper.h"

namespace data {

/// A weapon, a firearm or a piece of equipment: its attributes at its level, and what its next upgrade costs.
class WeaponItemModel : public InventoryItemModel, public IUpgradableItem {
 public:
  static void Describe(Type<WeaponItemModel>& type);
  /// The model of the row's kind: an EquipmentItemModel for equipment.
  static std::shared_ptr<WeaponItemModel> Create(std::shared_ptr<const WeaponItemData> row,
                                                 std::shared_ptr<WeaponItem> record);

  /// Without attributes until it is given a record; without a row, the bare model.
  explicit WeaponItemModel(std::shared_ptr<const WeaponItemData> row = nullptr);
  WeaponItemModel(std::shared_ptr<const WeaponItemData> row, std::shared_ptr<WeaponItem> record);
  /// A preview of a piece that the player need not own. It has no affixes and no upgrade.
  WeaponItemModel(std::shared_ptr<const WeaponItemData> row, int level);

  void SetMessage(std::shared_ptr<WeaponItem> record);
  /// Stops following the record and the player's purse.
  void ClearRegister();

  const std::shared_ptr<const WeaponItemData>& NestData() const { return nestData; }
  const std::shared_ptr<WeaponItem>& NestMessage() const { return nestMessage; }
  data::ItemType ItemType() const final { return Row().ItemType; }
  std::string ItemID() const final { return Row().ItemID; }
  bool Stackable() const final { return false; }
  int Number() const final { return 1; }
  std::string InventoryIconName() const final { return Row().IconName; }
  std::string ItemName() const final { return Row().Name; }
  std::string InventoryDesc() const final { return Row().Description; }
  bool IsNew() const final { return nestMessage->IsNew(); }
  int InstanceID() const final { return nestMessage->InstanceID(); }
  int Order() const final { return Row().order; }
  float Durability() const { return static_cast<float>(nestMessage->Durability()); }
  const std::string& Description() const { return Row().Description; }
  const std::string& ShortDescription() const { return Row().ShortDescription; }
  const std::string& CategoryName() const { return Row().CategoryName; }
  const std::string& TemplateIconName() const { return OrBlank(templateData).IconName; }
  WeaponSlot Grade() const { return Row().Grade; }
  std::string GradeIconName() const;
  std::string GradeIconNameInCharacterTable() const;
  std::string GradeIconNameInGame() const;
  std::string GradeBgName() const;
  bool IsEquiped() const { return isEquiped; }
  void SetIsEquiped(bool value) { SetProperty(isEquiped, value); }

  /// The sum of the base attributes, the affixes and the characteristic.
  float GetAttributeValue(std::string_view attributeID) const;
  std::string CharacteristicDesc() const;
  std::string CharacteristicNoColorDesc() const { return CharacteristicDesc(); }
  std::string CharacteristicColorDesc() const;
  const ModelList<AttributeItemModel>& BaseAttributeList() const { return baseAttributeList; }
  const ModelList<AttributeItemModel>& CharacteristicList() const { return characteristicList; }
  const ModelList<AttributeItemModel>& AffixList() const { return affixList; }
  const ModelList<AttributeItemModel>& AffixCharacteristicList() const { return affixCharacteristicList; }
  void PushItemAttributeDetails(ModelList<AttributeItemModel>& container) const final;
  void PushBaseAttributeDetails(ModelList<AttributeItemModel>& container) const;
  void PushAffixCharacteristicDetails(ModelList<AttributeItemModel>& container) const;
  void PushAffixDetails(ModelList<AttributeItemModel>& container) const;
  void PushCharacteristicDetails(ModelList<AttributeItemModel>& container) const;

  int Level() const final { return nestMessage->Level(); }
  int MaxLevel() const final { return Row().MaxLevel; }
  bool IsMaxLevel() const final { return nestData && Level() == MaxLevel(); }
  bool IsMaterialEnough() const final { return isMaterialEnough; }
  void SetIsMaterialEnough(bool value);
  /// The model only withdraws its red point; the upgrade screen reports it.
  bool IsShowRedPoint() const { return isShowRedPoint; }
  void SetIsShowRedPoint(bool value) { SetProperty(isShowRedPoint, value); }
  std::shared_ptr<ConsumeFragmentMessage> GetUpgradeFragmentData() const final { return consumeMessage; }
  /// Also takes notice of the materials that the player has gained since the list was made.
  std::shared_ptr<ModelList<UpgradeMaterialItem>> GetMaterialList() final;
  const std::optional<Payment>& UpgradePayment() const { return upgradePayment; }
  bool UpgradeCostEnough() const;
  std::string UpgradeCostFormat() const;

 private:
  /// A base attribute and the row that gives its values.
  struct Ability {
    std::shared_ptr<const UpgradableAttributeData> data;
    std::shared_ptr<AttributeItemModel> model;
  };

  const WeaponItemData& Row() const { return OrBlank(nestData); }
  void LoadBaseAttributes(int level);
  void ShowLevel(int level);
  void LoadCharacteristic(std::string_view id);
  void RefreshCharacteristic();
  void LoadAffixes();
  void LoadUpgrade();
  void AddMaterial(const MaterialConfigItem& material);
  void RefreshMaterialState();
  void AnnounceUpgradeCost();
  void OnRecordChanged(Object& sender, PropertyName name);
  void OnCharacteristicChanged(Object& sender, PropertyName name);
  void OnMaterialChanged(Object& sender, PropertyName name);
  void OnPlayerChanged(Object& sender, PropertyName name);

  std::shared_ptr<const WeaponItemData> nestData;
  std::shared_ptr<const WeaponTemplateItemData> templateData;
  std::shared_ptr<const CharacteristicAttribute> characteristicData;
  std::shared_ptr<WeaponItem> nestMessage = std::make_shared<WeaponItem>();
  std::shared_ptr<CharacteristicItem> characteristicMessage;
  std::vector<Ability> baseAttribute;
  std::shared_ptr<AttributeItemModel> characteristicAttribute;
  ModelList<AttributeItemModel> baseAttributeList;
  ModelList<AttributeItemModel> characteristicList;
  ModelList<AttributeItemModel> affixList;
  ModelList<AttributeItemModel> affixCharacteristicList;
  std::shared_ptr<ModelList<UpgradeMaterialItem>> materialList;
  std::shared_ptr<ConsumeFragmentMessage> consumeMessage;
  std::optional<Payment> upgradePayment;
  bool isMaterialEnough = false;
  bool isShowRedPoint = false;
  bool isEquiped = false;
};

using WeaponItemModelWrapper = ModelWrapper<WeaponItemModel>;

}  // namespace data
