#include "data/records/item_records.h"

#include "foundation/records/record_format.h"

REGISTER_RECORD(data::CharacteristicItem);
REGISTER_RECORD(data::AttributeAffixItem);
REGISTER_RECORD(data::WeaponItem);
REGISTER_RECORD(data::FragmentItem);
REGISTER_RECORD(data::PowerUpItem);
REGISTER_RECORD(data::SkillItem);
REGISTER_RECORD(data::SkillConfigItem);
REGISTER_RECORD(data::CharacterItem);
REGISTER_RECORD(data::WeaponTemplateItem);
REGISTER_RECORD(data::StelaItem);

namespace data {

void WeaponAttributeWrap::Describe(Type<WeaponAttributeWrap>& type) {
  type.Fields<&WeaponAttributeWrap::AttributeAffix>();
  type.AfterLoad<&WeaponAttributeWrap::DropNulls>();
}

void WeaponItem::Describe(Type<WeaponItem>& type) {
  Record::Describe(type);
  // Saves hold the affixes a second time under this name; they are read from the wrap.
  type.StoredGetters<&WeaponItem::AttributeAffix>();
}

}  // namespace data
