/*
 * Publishes a melee weapon kind's row and proficiency to bindings, and announces all properties at
 * once when another record takes over.
 */
#include "data/models/gear/weapon_template_item_model.h"

namespace data {

REGISTER_TYPE(WeaponTemplateItemModel, BindableObject);

void WeaponTemplateItemModel::Describe(Type<WeaponTemplateItemModel>& type) {
  using T = WeaponTemplateItemModel;
  type.Getters<&T::ItemID, &T::IconName, &T::ItemName, &T::Level>();
}

void WeaponTemplateItemModel::SetMessage(std::shared_ptr<WeaponTemplateItem> record) {
  nestMessage = std::move(record);
  NotifyAllPropertiesChanged();
}

}  // namespace data
