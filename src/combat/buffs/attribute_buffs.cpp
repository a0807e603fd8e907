/*
 * Makes a buff act on an attribute by registering it as a modifier with its owner's controller.
 * The data is refreshed after each change to the modifiers, and Modify adds `value` under the name
 * that the subclass gives.
 */
#include "combat/buffs/attribute_buffs.h"

#include "combat/buffs/buff_controller.h"
#include "data/config/attribute_type.h"

namespace combat {

REGISTER_TYPE(ModifierBuff, BaseBuff);

void ModifierBuff::Describe(Type<ModifierBuff>& type) { type.Fields<&ModifierBuff::value>(); }

void ModifierBuff::OnAddBuff() {
  controller = Owner()->GetComponent<data::IModifierController>();
  // On an owner without such a controller the buff changes nothing, but still runs out as usual.
  if (!controller) return;
  controller->AddModifier(this);
  controller->RefreshData();
}

void ModifierBuff::OnRemoveBuff() {
  // This comes before the base call, which destroys the buff while the controller would still hold
  // it.
  if (controller) {
    controller->RemoveModifier(this);
    controller->RefreshData();
  }
  BaseBuff::OnRemoveBuff();
}

void ModifierBuff::Modify(data::IModifierController& sourceModel) {
  sourceModel.AddAttributeValue(AttributeName(), value);
}

REGISTER_TYPE(AttackBuff, ModifierBuff);

std::string_view AttackBuff::AttributeName() const { return data::AttributeType::DamagePoint; }

REGISTER_TYPE(AttributeModifyBuff, ModifierBuff);

void AttributeModifyBuff::Describe(Type<AttributeModifyBuff>& type) {
  type.Fields<&AttributeModifyBuff::attributeName, &AttributeModifyBuff::buffName>();
}

}  // namespace combat
