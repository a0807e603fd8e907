/*
 * Extends the weapon model with the suit side of equipment: the row is narrowed to its equipment
 * type, the suit is looked up once at construction, and the count of worn pieces is supplied later
 * through UpdateSuitCount. Getters fall back to blank data, so a model without a row or a suit can
 * still be read.
 */
#pragma once

#include "data/models/gear/weapon_item_model.h"

namespace data {

/// A mask, a cloak or a stamp, which may be a piece of a suit.
class EquipmentItemModel : public WeaponItemModel {
 public:
  static void Describe(Type<EquipmentItemModel>& type);

  using WeaponItemModel::WeaponItemModel;

  const std::shared_ptr<const EquipmentItemData>& EquipmentData() const { return equipmentData; }
  const std::shared_ptr<const EquipmentSuitConfigData>& SuitData() const { return suitData; }
  // The type is qualified because the method of the same name hides it inside the class.
  data::EquipmentType EquipmentType() const { return OrBlank(equipmentData).SubType; }
  const std::string& SubTypeName() const { return OrBlank(equipmentData).SubTypeName; }
  bool IsSuit() const { return !OrBlank(equipmentData).RelateSuitID.empty(); }
  const std::string& SuitName() const { return OrBlank(suitData).SuitName; }
  const std::string& SuitDesc() const { return OrBlank(suitData).SuitDesc; }
  const std::string& SuitAttributeID() const { return OrBlank(suitData).AttributeID; }
  int EquippedSuitCount() const { return equippedSuitCount; }
  void SetEquippedSuitCount(int value) { SetProperty(equippedSuitCount, value); }
  bool SuitEffectEnabled() const { return suitData && equippedSuitCount == std::ssize(suitData->SuitTemplate); }
  std::string SuitCountDesc() const;

  /// Counts this piece and the two others that are worn, which may be bare models.
  void UpdateSuitCount(const EquipmentItemModel& modelA, const EquipmentItemModel& modelB);

 private:
  std::shared_ptr<const EquipmentSuitConfigData> FindSuit() const;

  // Runs after the base constructor, when NestData() is set, and gives null for a row of another
  // type. It must stay declared before `suitData`, whose initialiser reads it through FindSuit.
  std::shared_ptr<const EquipmentItemData> equipmentData =
      std::dynamic_pointer_cast<const EquipmentItemData>(NestData());
  std::shared_ptr<const EquipmentSuitConfigData> suitData = FindSuit();
  int equippedSuitCount = 0;
};

using EquipmentItemModelWrapper = ModelWrapper<EquipmentItemModel>;

}  // namespace data
