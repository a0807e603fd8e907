/*
 * Mirrors the run bag: each push is deserialized into cacheMessage, which the affordability check
 * reads.
 */
#include "data/mirrors/in_game_cache_manager.h"

#include "client/client_service.h"

namespace data {

void InGameCacheManager::CreateInstance() {
  cacheMessage = std::make_shared<InventoryCacheMessage>();
  client::ClientService::Instance().PushInventoryCacheDataEvent.Add(this, &InGameCacheManager::OnPushed);
}

void InGameCacheManager::ClearInstance() {
  client::ClientService::Instance().PushInventoryCacheDataEvent.RemoveAll(this);
}

// With 50 gold, an amount of 50 passes and 51 fails. A currency other than Soul or Gold passes
// whatever the amount.
bool InGameCacheManager::CheckCanAffordCurrency(CurrencyType type, int64_t amount) {
  const InventoryCacheMessage& bag = *Instance().cacheMessage;
  if (type == CurrencyType::Soul) return bag.Soul() >= amount;
  return type != CurrencyType::Gold || bag.Gold() >= amount;
}

}  // namespace data
