/*
 * Keeps the weights of all drop pool rows in one map, filled when the component wakes and then
 * only looked up. The key joins pool, item and type, so the same item may weigh differently in two
 * pools.
 */
#include "dungeon/drops/drop_random_data_manager.h"

#include "data/config/game_data_set.h"

namespace dungeon {

REGISTER_TYPE(DropRandomDataManager, Component);

std::string DropRandomDataManager::DropPoolKey::ToString() const {
  return fmt::format("PoolID {0};ItemType {1} ,ItemID {2}", poolID, itemType, itemID);
}

void DropRandomDataManager::LoadDropData() {
  data::GameDataSet::Instance().Init();
  for (const auto& [poolID, pool] : data::GameDataSet::Instance().dropPoolDataDictionary) {
    for (const data::RandomDropItemData& row : pool->RandomItems) {
      const DropPoolKey key{poolID, row.ItemID, row.ItemType};
      // emplace leaves an existing entry alone, so of two rows with the same key the first one's
      // weight holds for both and the repeat is only logged.
      if (dropDataContainer.emplace(key, row.Weight).second) continue;
      Log::Error(this, "{0}: Check if contains same item id in pool item data", key.ToString());
    }
  }
}

int DropRandomDataManager::GetWeight(const data::RandomDropItemData& row, const std::string& poolID) const {
  const DropPoolKey key{poolID, row.ItemID, row.ItemType};
  if (const auto found = dropDataContainer.find(key); found != dropDataContainer.end()) return found->second;
  Log::Error(this, "Invali data {0}", key.ToString());
  return 0;
}

}  // namespace dungeon
