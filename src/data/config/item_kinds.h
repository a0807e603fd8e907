#pragma once

#include "data/config/item_enums.h"

namespace data {

/// What is wielded or worn. Each piece has an instance of its own.
constexpr bool IsGear(ItemType type) {
  return type == ItemType::Weapon || type == ItemType::Firearm || type == ItemType::Equipment;
}

}  // namespace data
