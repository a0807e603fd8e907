/*
 * Adds a rune's bonuses to a set of attributes, fills its value into the description format and
 * registers its bindable getters.
 */
#include "data/models/items/rune_item_model.h"

#include "engine/reflect/format.h"

namespace data {

REGISTER_TYPE(RuneItemModel, InventoryItemModel);

void RuneItemModel::Describe(Type<RuneItemModel>& type) {
  using T = RuneItemModel;
  type.Getters<&T::NestData, &T::TemplateName, &T::Description, &T::StoryDesc, &T::StoryShotDesc, &T::IsLocked,
               &T::IsAddExtraAttribute>();
}

std::string RuneItemModel::Description() const { return Format(nestData->Description, nestData->AttributeValue); }

void RuneItemModel::Modify(IModifierController& attributes) {
  const auto add = [&](const std::string& id, float bonus) {
    // An empty id means no bonus. The sum starts from the value read now: 10 with a bonus of 5 is
    // written as 15.
    if (!id.empty()) attributes.SetAttributeValue(id, attributes.GetAttributeValue(id) + bonus);
  };
  add(nestData->AttributeID, nestData->AttributeValue);
  if (isAddExtraAttribute) add(nestData->ExtraAttributeID, nestData->ExtraAttributeValue);
}

}  // namespace data
