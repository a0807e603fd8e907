#pragma once

#include "data/records/inventory_cache_message.h"

namespace data {

/// The client's copy of the run bag. Between runs it holds the emptied bag of the last one.
class InGameCacheManager : public Object, public Service<InGameCacheManager> {
 public:
  /// Starts afresh and follows the pushes.
  void CreateInstance();
  /// Stops following; the bag stays.
  void ClearInstance();

  const std::shared_ptr<InventoryCacheMessage>& CacheMessage() const { return cacheMessage; }
  /// From the run's purse. Only gold and soul can fall short.
  static bool CheckCanAffordCurrency(CurrencyType type, int64_t amount);

 private:
  void OnPushed(NetBuffer& buffer) { cacheMessage->Deserialize(buffer); }

  std::shared_ptr<InventoryCacheMessage> cacheMessage = std::make_shared<InventoryCacheMessage>();
};

}  // namespace data
