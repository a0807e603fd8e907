/*
 * Pairs a fixed configuration row with a replaceable player record: the texts come from the row,
 * the level from the record.
 */
#pragma once

#include "data/config/rows/weapon_rows.h"
#include "data/models/item_model.h"
#include "data/records/item_records.h"

namespace data {

/// A kind of melee weapon, and the player's proficiency with it.
class WeaponTemplateItemModel : public BindableObject {
 public:
  static void Describe(Type<WeaponTemplateItemModel>& type);

  // The row must not be null, because the getters dereference it unchecked. The default record
  // lets Level be read before the player's own one is set.
  explicit WeaponTemplateItemModel(std::shared_ptr<const WeaponTemplateItemData> row,
                                   std::shared_ptr<WeaponTemplateItem> record = std::make_shared<WeaponTemplateItem>())
      : nestData(std::move(row)), nestMessage(std::move(record)) {}

  void SetMessage(std::shared_ptr<WeaponTemplateItem> record);

  const std::string& ItemID() const { return nestData->ItemID; }
  const std::string& IconName() const { return nestData->IconName; }
  const std::string& ItemName() const { return nestData->Name; }
  int Level() const { return nestMessage->ProficiencyLevel(); }

 private:
  std::shared_ptr<const WeaponTemplateItemData> nestData;
  std::shared_ptr<WeaponTemplateItem> nestMessage;
};

}  // namespace data
