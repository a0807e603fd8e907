/*
 * Registers the player's level, hearts and account as records, and lists for the type description
 * the six equipment ids that SelectEquipmentConfig holds.
 */
#include "data/records/player_message.h"

#include "foundation/records/record_format.h"

REGISTER_RECORD(data::PlayerLevel);
REGISTER_RECORD(data::HeartMessage);
REGISTER_RECORD(data::PlayerMessage);

namespace data {

void SelectEquipmentConfig::Describe(Type<SelectEquipmentConfig>& type) {
  using T = SelectEquipmentConfig;
  type.Fields<&T::mainWeaponID, &T::secondWeaponID, &T::firearmWeaponID, &T::headEquipmentID, &T::backEquipmentID,
              &T::stampEquipmentID>();
}

}  // namespace data
