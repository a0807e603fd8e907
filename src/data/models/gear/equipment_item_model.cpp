/*
 * Works out how much of a suit is worn, counting this piece and the two others against the suit's
 * list of item ids.
 */
#include "data/models/gear/equipment_item_model.h"

#include "data/config/game_data_set.h"

namespace data {

REGISTER_TYPE(EquipmentItemModel, WeaponItemModel);

void EquipmentItemModel::Describe(Type<EquipmentItemModel>& type) {
  using T = EquipmentItemModel;
  type.Getters<&T::EquipmentData, &T::SuitData, &T::EquipmentType, &T::SubTypeName, &T::IsSuit, &T::SuitName,
               &T::SuitDesc, &T::SuitAttributeID, &T::EquippedSuitCount, &T::SuitEffectEnabled, &T::SuitCountDesc>();
}

std::string EquipmentItemModel::SuitCountDesc() const {
  return suitData ? fmt::format("({0}/{1})", equippedSuitCount, suitData->SuitTemplate.size()) : "";
}

void EquipmentItemModel::UpdateSuitCount(const EquipmentItemModel& modelA, const EquipmentItemModel& modelB) {
  const std::vector<std::string>& pieces = OrBlank(suitData).SuitTemplate;
  const auto belongs = [&](const EquipmentItemModel& worn) { return std::ranges::count(pieces, worn.ItemID()) > 0; };
  // Each match adds 1, so a suit of three with this piece and one other worn shows "(2/3)". The
  // texts derived from the count need notices of their own.
  SetEquippedSuitCount(belongs(*this) + belongs(modelA) + belongs(modelB));
  NotifyPropertyChanged("SuitEffectEnabled");
  NotifyPropertyChanged("SuitCountDesc");
}

std::shared_ptr<const EquipmentSuitConfigData> EquipmentItemModel::FindSuit() const {
  // IsSuit is false without an equipment row, which makes the dereference sound.
  return IsSuit() ? GameDataSet::Instance().GetWeaponSuitData(equipmentData->RelateSuitID) : nullptr;
}

}  // namespace data
