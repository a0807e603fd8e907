// Hands any bytes to the network core as a message from a game server: the codec undoes its steps, and the reader of
// the message's id takes its fields, into a new player's offline game. What is damaged must be rejected whole: a
// push that fails leaves the mirrors as they were. Whatever the codec reads, it must write back the same.
#include <fmt/format.h>

#include <cstdlib>

#include "client/network/network_core.h"
#include "client/network/push_rehearsal.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "foundation/serialization/json_extension.h"
#include "fuzz_game.h"
#include "server/protocol/operations.h"

namespace fuzz {
namespace {

using namespace client;

[[noreturn]] void Fail(std::string_view fault) {
  fmt::print(stderr, "{}\n", fault);
  std::abort();
}

std::string Mirrors() {
  const data::BagManager& bag = *data::BagManager::Existing();
  return JsonExtension::ToJson(data::PlayerCharacter::Instance().PlayerMsg()) +
         JsonExtension::ToJson(bag.InventoryMsg()) + JsonExtension::ToJson(bag.StateMsg()) +
         JsonExtension::ToJson(data::InGameCacheManager::Instance().CacheMessage());
}

bool RehearsalRefuses(uint16_t msgType, const NetBuffer& payload) {
  try {
    client::RehearsePush(msgType, payload);
  } catch (const MessageError&) {
    return true;
  }
  return false;
}

bool IsPush(uint16_t msgType) {
  using enum ClientServiceMsgType;
  const auto type = static_cast<ClientServiceMsgType>(msgType);
  return type == PushPlayerData || type == PushInventoryData || type == PushStateData || type == PushInventoryCacheData;
}

/// The message as the codec reads it, or nothing for what it rejects; what it read, it must write so that it reads the
/// same again.
std::optional<NetBuffer> DecodeTwice(const Bytes& wire) {
  MessageCodec codec;
  NetBuffer message(wire);
  try {
    codec.DecodeMessage(message);
  } catch (const MessageError&) {
    return std::nullopt;
  }
  NetBuffer again = message;
  codec.EncodeMessage(again);
  codec.DecodeMessage(again);
  // A compressed payload keeps its length in whole bytes, as the game server's form has it.
  const size_t bits =
      HasFlag(codec.EncodedFlag(), ControlFlag::Compression) ? message.LengthBytes() * 8 : message.LengthBits();
  if (again.Data() != message.Data() || again.LengthBits() != bits) {
    Fail("The codec reads a message that it writes otherwise");
  }
  return message;
}

}  // namespace
}  // namespace fuzz

/// The game starts before the first input, whose time limit it would otherwise take up.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzGame::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace fuzz;
  const Bytes wire(bytes, bytes + size);
  std::optional<NetBuffer> decoded = DecodeTwice(wire);
  const uint16_t msgType = decoded && decoded->RemainingBits() >= 16 ? decoded->Read<uint16_t>() : 0;
  // A push that its rehearsal on a copy refuses must reach no mirror. One that reads whole may still end in an error
  // from a later listener, since an answer's listener that throws ends the raise; its mirror has changed by then.
  const bool refusedPush = IsPush(msgType) && RehearsalRefuses(msgType, *decoded);
  const std::string before = refusedPush ? Mirrors() : "";
  try {
    client::NetworkCore::Instance().ProcessData(NetBuffer(wire));
  } catch (const MessageError&) {
    if (refusedPush && Mirrors() != before) Fail("A push that was refused has changed a mirror");
  }
  return 0;
}
