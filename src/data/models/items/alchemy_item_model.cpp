/*
 * Registers the summary line's model and the getters that can be read from it.
 */
#include "data/models/items/alchemy_item_model.h"

namespace data {

REGISTER_TYPE(AlchemyItemModel, BindableObject);

void AlchemyItemModel::Describe(Type<AlchemyItemModel>& type) {
  using T = AlchemyItemModel;
  type.Getters<&T::NestData, &T::Number, &T::ItemID, &T::InventoryIconName>();
}

}  // namespace data
