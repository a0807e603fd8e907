/*
 * Empties the run bag and counts the cells it fills. The count is one template shared by the
 * server's and the client's form, so both apply the same rule to their own dictionary type.
 */
#include "data/records/inventory_cache_message.h"

#include "data/config/game_data_set.h"
#include "foundation/records/record_format.h"

REGISTER_RECORD(data::InventoryCacheMessageEx);
REGISTER_RECORD(data::InventoryCacheMessage);

namespace data {

void InventoryCacheMessageEx::Clear() {
  WeaponItems().Clear();
  FragmentItems().Clear();
  SkillItems().Clear();
  PowerUpItems().Clear();
  fieldCurrentLevelID.clear();
}

template <class Self, template <class, class> class Dictionary>
int InventoryCacheFields<Self, Dictionary>::CurrentCellCount(const GameDataSet& gameData) const {
  // Each stack takes one cell, whatever its Number.
  int cells = FragmentItems().Count() + SkillItems().Count();
  for (const auto& [instanceID, stack] : PowerUpItems()) {
    const auto row = gameData.GetPowerUpData(stack->ItemID());
    // A power-up without a row takes no cell. Two fragment stacks, one skill and three power-ups,
    // one of them with PutInBag, make 4.
    if (row && row->PutInBag) ++cells;
  }
  return cells;
}

// The template's body is visible only in this file, so each form that calls it must be
// instantiated here.
template int InventoryCacheFields<InventoryCacheMessageEx, OrderedMap>::CurrentCellCount(const GameDataSet&) const;
template int InventoryCacheFields<InventoryCacheMessage, ObservableDictionary>::CurrentCellCount(
    const GameDataSet&) const;

}  // namespace data
