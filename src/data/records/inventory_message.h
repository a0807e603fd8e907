#pragma once

#include "data/records/item_records.h"
#include "foundation/binding/collections/observable_dictionary.h"

namespace data {

/// Everything the player owns between runs. `BoughtWeaponItems` are for the coming run; a skin's id maps to itself.
template <class Self, template <class, class> class Dictionary>
class InventoryFields : public Record<Self> {
  DICTIONARY_FIELD(0, int, WeaponItem, WeaponItems);
  DICTIONARY_FIELD(1, std::string, FragmentItem, FragmentItems);
  DICTIONARY_FIELD(2, std::string, WeaponTemplateItem, WeaponTemplateItems);
  DICTIONARY_FIELD(3, int, SkillConfigItem, SkillConfigItems);
  DICTIONARY_FIELD(4, std::string, SkillItem, SkillItems);
  DICTIONARY_FIELD(5, int, PowerUpItem, PowerUpItems);
  DICTIONARY_FIELD(6, int, WeaponItem, BoughtWeaponItems);
  DICTIONARY_FIELD(7, std::string, StelaItem, StelaItems);
  DICTIONARY_FIELD(8, std::string, CharacterItem, CharacterItems);
  DICTIONARY_FIELD(9, std::string, std::string, CharacterSkinItems);
};

/// The server's form.
class InventoryMessageEx : public InventoryFields<InventoryMessageEx, OrderedMap> {};

/// The client's form, which screens can watch.
class InventoryMessage : public InventoryFields<InventoryMessage, ObservableDictionary> {};

}  // namespace data
