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

int InventoryCacheMessageEx::CurrentCellCount(const GameDataSet& gameData) const {
  int cells = FragmentItems().Count() + SkillItems().Count();
  for (const auto& [instanceID, stack] : PowerUpItems()) {
    const auto row = gameData.GetPowerUpData(stack->ItemID());
    if (row && row->PutInBag) ++cells;
  }
  return cells;
}

}  // namespace data
