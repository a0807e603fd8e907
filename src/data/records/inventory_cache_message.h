#pragma once

#include "data/records/item_records.h"
#include "foundation/binding/collections/observable_dictionary.h"

namespace data {

class GameDataSet;

/// The run bag: what the player carries in the current run, by instance id.
template <class Self, template <class, class> class Dictionary>
class InventoryCacheFields : public Record<Self> {
 public:
  /// Weapons take no cell, nor do the power-ups that are used on the spot. The server's form and its mirror count
  /// alike.
  int CurrentCellCount(const GameDataSet& gameData) const;

  MARKED_FIELD(0, int64_t, Soul);
  MARKED_FIELD(1, int64_t, Gold);
  MARKED_FIELD(2, int, BoughtCount);
  MARKED_FIELD(3, WeaponQuality, Quality);
  MARKED_FIELD(4, std::string, CurrentLevelID);
  DICTIONARY_FIELD(5, int, WeaponItem, WeaponItems);
  DICTIONARY_FIELD(6, int, FragmentItem, FragmentItems);
  DICTIONARY_FIELD(7, int, SkillItem, SkillItems);
  DICTIONARY_FIELD(8, int, PowerUpItem, PowerUpItems);
};

/// The server's form.
class InventoryCacheMessageEx : public InventoryCacheFields<InventoryCacheMessageEx, OrderedMap> {
 public:
  /// Empties the bag and keeps the purse. The level id goes unmarked, so the client keeps it until the next run.
  void Clear();
};

/// The client's form, which screens can watch.
class InventoryCacheMessage : public InventoryCacheFields<InventoryCacheMessage, ObservableDictionary> {};

}  // namespace data
