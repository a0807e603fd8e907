#pragma once

#include <string>
#include <string_view>

#include "data/config/item_enums.h"

namespace dungeon {

/// How an item shows in the world. It is blank for an item that no table lists.
struct ItemLook {
  static ItemLook Of(std::string_view itemID, data::ItemType type);

  std::string iconName;
  std::string name;
  /// Of its glow, in the FxColorManager.
  std::string colorKey;
};

}  // namespace dungeon
