/*
 * Wraps a shared, read-only rune row and adds the state that changes while the game runs: a count
 * and three flags. The texts and ids are read straight from the row, while the setters go through
 * SetProperty so that bound views follow. Modify reads the row and the extra-attribute flag at the
 * moment of the call, so set the flag before the bonuses are applied.
 */
#pragma once

#include "data/config/rows/item_rows.h"
#include "data/models/attributes/attribute_modifier.h"
#include "data/models/inventory_item.h"

namespace data {

/// A rune on offer, or one that the hero holds and whose bonuses it adds.
class RuneItemModel : public InventoryItemModel, public IAttributeModifier {
 public:
  static void Describe(Type<RuneItemModel>& type);

  // The row must not be null, since the getters and Modify read through it without a fallback.
  explicit RuneItemModel(std::shared_ptr<const RuneItemData> row) : nestData(std::move(row)) {}

  const std::shared_ptr<const RuneItemData>& NestData() const { return nestData; }
  data::ItemType ItemType() const final { return nestData->ItemType; }
  std::string ItemID() const final { return nestData->ItemID; }
  bool Stackable() const final { return false; }
  // The count does not scale the bonuses that Modify adds.
  int Number() const final { return number; }
  void SetNumber(int value) { SetProperty(number, value); }
  std::string InventoryIconName() const final { return nestData->IconName; }
  std::string ItemName() const final { return nestData->ItemName; }
  /// A format; Description has the value filled in.
  std::string InventoryDesc() const final { return nestData->Description; }
  bool IsNew() const final { return isNew; }
  void SetIsNew(bool value) { SetProperty(isNew, value); }
  // Constant, as is Order, so neither can tell two runes apart.
  int InstanceID() const final { return 0; }
  int Order() const final { return 0; }
  const std::string& TemplateName() const { return nestData->PrefabName; }
  std::string Description() const;
  const std::string& StoryDesc() const { return nestData->StoryDesc; }
  const std::string& StoryShotDesc() const { return nestData->StoryShotDesc; }
  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value) { SetProperty(isLocked, value); }
  bool IsAddExtraAttribute() const { return isAddExtraAttribute; }
  void SetIsAddExtraAttribute(bool value) { SetProperty(isAddExtraAttribute, value); }

  void Modify(IModifierController& attributes) override;

 private:
  std::shared_ptr<const RuneItemData> nestData;
  int number = 0;
  bool isNew = false;
  bool isLocked = false;
  // Gates the second bonus in Modify.
  bool isAddExtraAttribute = false;
};

}  // namespace data
