// Writes the fuzz targets' first inputs from a new player's game that has begun a run: the texts of its five save
// files as the game wrote them, and one message for each answer that a game server may send, as it travels and as
// plain fields, the pushes carrying the client's whole records.
#include <fmt/format.h>

#include "client/client_service.h"
#include "client/network/client_network_service.h"
#include "client/network/message_codec.h"
#include "client/network/message_fields.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/core/log.h"
#include "engine/system/files.h"
#include "foundation/serialization/json_extension.h"
#include "fuzz_game.h"
#include "server/saves/database_service.h"
#include "server/saves/save_helper.h"

namespace fuzz {
namespace {

using namespace client;

void WriteSaves(const std::string& folder) {
  // Saving first brings the files up to date with the run that main has begun.
  server::DatabaseService::Instance().SaveDocumentSycn();
  const std::string saves = FuzzGame::Get().DataDirectory();
  for (const std::string name : {"Player.json", "Inventory.json", "State.json", "Version.json", "Metadata.json"}) {
    // ReadText hands the text to the callback, so an optional still empty afterwards means that
    // nothing was read, and the seed run stops instead of leaving a target without its input.
    std::optional<std::string> text;
    server::SaveHelper::ReadText(saves + "/" + name, *server::EncryptionService::Cipher(),
                                 [&](const std::string& read) { text = read; });
    if (!text) throw std::runtime_error("The game has not written " + name);
    Files::WriteAtomically(folder + "/" + name, *text);
  }
}

// A default value for one message field. A shared pointer gets a new default object instead of
// null, so the field has a record to write; other types are value-initialized, an int to 0 for
// example.
template <class T>
T Sample() {
  if constexpr (requires { typename T::element_type; }) {
    return std::make_shared<typename T::element_type>();
  } else {
    return T{};
  }
}

// The event serves for its type alone: its argument types are deduced, and one sample is written
// for each, in their order. An event whose single argument is NetBuffer& goes to the more
// specialized overload below.
template <template <class...> class Answer, class... Args>
NetBuffer MessageOf(uint16_t msgType, const Answer<Args...>&) {
  return WriteMessage(msgType, Sample<std::remove_cvref_t<Args>>()...);
}

// WriteMessage is given no fields here, and the record then appends its own. A clone is
// serialized, so the mirror's record is left alone.
template <class Record>
NetBuffer PushOf(uint16_t msgType, const std::shared_ptr<Record>& record) {
  NetBuffer message = WriteMessage(msgType);
  JsonExtension::Clone(record)->Serialize(message);
  return message;
}

/// A push carries the whole record that its mirror holds.
template <template <class...> class Answer>
NetBuffer MessageOf(uint16_t msgType, const Answer<NetBuffer&>&) {
  using enum ClientServiceMsgType;
  const data::BagManager& bag = *data::BagManager::Existing();
  switch (static_cast<ClientServiceMsgType>(msgType)) {
    case PushPlayerData:
      return PushOf(msgType, data::PlayerCharacter::Instance().PlayerMsg());
    case PushInventoryData:
      return PushOf(msgType, bag.InventoryMsg());
    case PushStateData:
      return PushOf(msgType, bag.StateMsg());
    case PushInventoryCacheData:
      return PushOf(msgType, data::InGameCacheManager::Instance().CacheMessage());
    // Any other id with a raw buffer gets a message without fields.
    default:
      return WriteMessage(msgType);
  }
}

void WriteFile(const std::string& path, const NetBuffer& message) {
  const Bytes& data = message.Data();
  // The bytes go into a string by iterator range, so zero bytes within the message are kept.
  Files::WriteAtomically(path, std::string(data.begin(), data.end()));
}

void WriteMessages(const std::string& folder) {
  const ClientNetworkService& network = ClientNetworkService::Instance();
  MessageCodec codec;
  const auto write = [&](std::string_view name, uint16_t msgType, const auto& event) {
    NetBuffer plain = MessageOf(msgType, event);
    // Encoding works in place, so the wire form is made from a copy and plain keeps its readable
    // fields.
    NetBuffer wire = plain;
    codec.EncodeMessage(wire);
    WriteFile(fmt::format("{}/{}.wire", folder, name), wire);
    // The plain form skips the encoder and ends in a flag byte that names no encoding step.
    plain.Write(static_cast<uint8_t>(ControlFlag::None));
    WriteFile(fmt::format("{}/{}.plain", folder, name), plain);
  };
// NETWORK_ANSWERS applies this macro to its entries; the name becomes the file name, and the type
// of the matching event picks the MessageOf overload.
#define WRITE_MESSAGE(Name, id, parameters) write(#Name, id, network.Name##Event);
  NETWORK_ANSWERS(WRITE_MESSAGE)
#undef WRITE_MESSAGE
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
  using namespace fuzz;
  // Wrong usage exits with 2, a failure while writing with 1.
  if (argc != 2) {
    fmt::print(stderr, "Usage: wyrmvale-fuzz-seeds FOLDER\nWrites FOLDER/save_document and FOLDER/message.\n");
    return 2;
  }
  try {
    // Logs stay on, unlike in the fuzz targets, so that a failing run can explain itself.
    FuzzGame& game = FuzzGame::Get(true);
    // The run has to begin before the seeds are written, as both the saves and the pushes are
    // taken from the game's current state.
    client::Server().StartGame("Normal");
    game.Step(2);
    const std::string folder = argv[1];
    for (const char* kind : {"save_document", "message"}) Files::CreateDirectories(fmt::format("{}/{}", folder, kind));
    WriteSaves(folder + "/save_document");
    WriteMessages(folder + "/message");
  } catch (const std::exception& error) {
    fmt::print(stderr, "wyrmvale-fuzz-seeds: {}\n", error.what());
    return 1;
  }
  // An error logged along the way fails the run even though the files have been written.
  return engine::Log::ErrorCount() == 0 ? 0 : 1;
}
