/*
 * Tries a push out on a throwaway clone of the mirror's current record, so that a message which
 * cannot be read fails before the real record is touched. RehearsePush picks the record by message
 * id and ReadIntoCopy clones and reads; an exception from the read passes straight on to the
 * caller.
 */
#include "client/network/push_rehearsal.h"

#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "foundation/serialization/json_extension.h"
#include "server/protocol/operations.h"

namespace client {
namespace {

template <class Mirror, class Record>
void ReadIntoCopy(const std::shared_ptr<Record>& (Mirror::*record)() const, NetBuffer& message) {
  // Without a mirror there is no record to spoil, so the message is not even read.
  if (const Mirror* mirror = Mirror::Existing()) JsonExtension::Clone((mirror->*record)())->Deserialize(message);
}

}  // namespace

void RehearsePush(uint16_t msgType, NetBuffer message) {
  switch (static_cast<ClientServiceMsgType>(msgType)) {
    case ClientServiceMsgType::PushPlayerData:
      return ReadIntoCopy(&data::PlayerCharacter::PlayerMsg, message);
    case ClientServiceMsgType::PushInventoryData:
      return ReadIntoCopy(&data::BagManager::InventoryMsg, message);
    case ClientServiceMsgType::PushStateData:
      return ReadIntoCopy(&data::BagManager::StateMsg, message);
    case ClientServiceMsgType::PushInventoryCacheData:
      return ReadIntoCopy(&data::InGameCacheManager::CacheMessage, message);
    // Any other id passes unread.
    default:
      return;
  }
}

}  // namespace client
