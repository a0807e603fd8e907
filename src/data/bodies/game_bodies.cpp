/*
 * Tells the reflection system which members of each message body are read and written, and
 * registers the bodies under MessageBody. The element types of their lists are described but not
 * registered, as they occur only inside a body. A new member has to be added to its Describe to
 * travel with the rest.
 */
#include "data/bodies/game_bodies.h"

namespace data {

REGISTER_TYPE(ItemListMessage, MessageBody);
REGISTER_TYPE(KPIListMessage, MessageBody);
REGISTER_TYPE(ConsumeFragmentMessage, MessageBody);
REGISTER_TYPE(GachaReplyMessage, MessageBody);
REGISTER_TYPE(WeaponAdditionMessage, MessageBody);

void ItemListMessage::Describe(Type<ItemListMessage>& type) { type.Fields<&ItemListMessage::itemList>(); }

void KPIStatisticData::Describe(Type<KPIStatisticData>& type) {
  type.Fields<&KPIStatisticData::type, &KPIStatisticData::value>();
}

void KPIListMessage::Describe(Type<KPIListMessage>& type) { type.Fields<&KPIListMessage::itemList>(); }

void ConsumeFragementItem::Describe(Type<ConsumeFragementItem>& type) {
  using T = ConsumeFragementItem;
  type.Fields<&T::itemID, &T::itemType, &T::number, &T::instanceID>();
}

void ConsumeFragmentMessage::Describe(Type<ConsumeFragmentMessage>& type) {
  type.Fields<&ConsumeFragmentMessage::fragmentList>();
}

void GachaReplyMessage::Describe(Type<GachaReplyMessage>& type) {
  type.Fields<&GachaReplyMessage::gachaboxType, &GachaReplyMessage::gachaboxEntries>();
}

void WeaponAdditionMessage::Describe(Type<WeaponAdditionMessage>& type) {
  using T = WeaponAdditionMessage;
  type.Fields<&T::weaponID, &T::instanceID, &T::composeType, &T::extraDurability, &T::oldAffixs, &T::newAffixs,
              &T::oldCharacteristic, &T::newCharacteristic>();
  // Cleans up after the fields have been read, when null records may have come in.
  type.AfterLoad<&T::DropNulls>();
}

// The affix maps are pruned in place, whereas Present returns the pointer to keep, so its result
// has to be assigned.
void WeaponAdditionMessage::DropNulls() {
  DropNullRecords(oldAffixs);
  DropNullRecords(newAffixs);
  oldCharacteristic = fields::Present(oldCharacteristic);
  newCharacteristic = fields::Present(newCharacteristic);
}

}  // namespace data
