#pragma once

#include <string>
#include <string_view>

#include "client/network/xtea.h"
#include "engine/assets/asset.h"
#include "engine/core/flags.h"
#include "foundation/messages/net_buffer.h"

namespace client {

/// What the game and its game server must agree on: content/assets/Network/Codec.json.
struct CodecSettings : Asset {
  static void Describe(Type<CodecSettings>& type);

  std::string PublicKey;
};

/// The last byte of a message: the steps that were applied to the rest.
enum class ControlFlag { None = 0, Compression = 1, Encryption = 2 };
FLAG_OPERATORS(ControlFlag);

/// Turns a message into what travels, and back:
///
///   cipher blocks | the payload's length in bits (32) | ControlFlag (8)
///
/// The payload is the message, or where that is shorter its length in bytes (16) and its LZ4 block.
class MessageCodec {
 public:
  /// Takes the key from the CodecSettings.
  MessageCodec();
  void SetEncryptionKey(std::string_view key) { encryption = Xtea::FromKeyText(key); }

  void EncodeMessage(NetBuffer& message);
  /// Leaves the read position at the start. Throws MessageError for what no encoder could have made.
  void DecodeMessage(NetBuffer& message);

  ControlFlag EncodedFlag() const { return encodedFlag; }
  ControlFlag DecodedFlag() const { return decodedFlag; }

 private:
  void Encrypt(NetBuffer& message) const;
  void Decrypt(NetBuffer& message) const;

  Xtea encryption;
  ControlFlag decodedFlag = ControlFlag::None;
  ControlFlag encodedFlag = ControlFlag::None;
};

}  // namespace client
