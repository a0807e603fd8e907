/*
 * Packs outgoing messages and unpacks incoming ones in place. Encoding compresses where that
 * helps, encrypts, and appends a flag byte; decoding takes the flag off and undoes the named steps
 * in reverse. The cipher key is loaded from an asset on construction, which throws if the asset is
 * missing.
 */
#include "client/network/message_codec.h"

#include <utility>

#include "engine/system/compression.h"

namespace client {
namespace {

constexpr size_t kPlainLengthSize = sizeof(uint16_t);
constexpr size_t kBitLengthSize = sizeof(uint32_t);

Xtea ConfiguredCipher() {
  const auto settings = Assets::Load<CodecSettings>("Network/Codec");
  if (!settings) throw std::runtime_error("The asset Network/Codec is missing");
  return Xtea::FromKeyText(settings->PublicKey);
}

bool CompressIfShorter(NetBuffer& message) {
  const size_t plainLength = message.LengthBytes();
  // The length has to fit its 16-bit prefix, so a message of 65536 bytes or more goes
  // uncompressed.
  if (!std::in_range<uint16_t>(plainLength)) return false;
  const Bytes block = Lz4::Compress(message.Data());
  // The prefix counts against the gain: for 100 bytes, a block of 97 is accepted (99 in all), but
  // one of 98 is not.
  if (block.size() + kPlainLengthSize >= plainLength) return false;
  message = {};
  message.Write(static_cast<uint16_t>(plainLength));
  message.WriteBytes(block);
  return true;
}

void Decompress(NetBuffer& message) {
  const uint16_t plainLength = message.Read<uint16_t>();
  std::optional<Bytes> plain = Lz4::Decompress(ByteView(message.Data()).subspan(kPlainLengthSize), plainLength);
  if (!plain) throw MessageError("Decompression failed");
  message = NetBuffer(std::move(*plain));
}

ControlFlag TakeControlFlag(NetBuffer& message) {
  if (message.LengthBytes() == 0) throw MessageError("The message is empty");
  const auto flag = static_cast<ControlFlag>(message.Data().back());
  message.SetPosition(0);
  // Cuts off the flag byte, so that the length checks in Decrypt see just the blocks and their bit
  // length.
  message.Truncate((message.LengthBytes() - 1) * 8);
  return flag;
}

}  // namespace

REGISTER_TYPE(CodecSettings, Asset);

void CodecSettings::Describe(Type<CodecSettings>& type) { type.Fields<&CodecSettings::PublicKey>(); }

MessageCodec::MessageCodec() : encryption(ConfiguredCipher()) {}

void MessageCodec::EncodeMessage(NetBuffer& message) {
  encodedFlag = ControlFlag::Encryption;
  // Compression has to come before encryption, because cipher text hardly shrinks. The flag is
  // written after both and stays unencrypted, since the decoder needs it first.
  if (CompressIfShorter(message)) encodedFlag |= ControlFlag::Compression;
  Encrypt(message);
  message.Write(static_cast<uint8_t>(encodedFlag));
}

void MessageCodec::DecodeMessage(NetBuffer& message) {
  decodedFlag = TakeControlFlag(message);
  if (HasFlag(decodedFlag, ControlFlag::Encryption)) Decrypt(message);
  if (HasFlag(decodedFlag, ControlFlag::Compression)) Decompress(message);
}

void MessageCodec::Encrypt(NetBuffer& message) const {
  const auto bitLength = static_cast<uint32_t>(message.LengthBits());
  Bytes blocks = message.Data();
  // Rounds up to whole blocks, as the cipher needs. With XTEA's 8-byte blocks, 13 bytes are padded
  // to 16, and the bit length of 104 taken above lets Decrypt drop the padding.
  blocks.resize((blocks.size() + Xtea::kBlockSize - 1) / Xtea::kBlockSize * Xtea::kBlockSize);
  encryption.Encrypt(blocks);
  message = NetBuffer(std::move(blocks));
  message.Write(bitLength);
}

void MessageCodec::Decrypt(NetBuffer& message) const {
  // The 13-byte example arrives here as 16 + 4 = 20 bytes, and 20 % 8 leaves the 4 bytes of the
  // length.
  if (message.LengthBytes() % Xtea::kBlockSize != kBitLengthSize) {
    throw MessageError("Decryption failed: the message is not made of whole blocks");
  }
  Bytes blocks = message.ReadBytes(message.LengthBytes() - kBitLengthSize);
  const uint32_t bitLength = message.Read<uint32_t>();
  if (bitLength > blocks.size() * 8) throw MessageError("Decryption failed: the length exceeds the blocks");
  encryption.Decrypt(blocks);
  message = NetBuffer(std::move(blocks));
  message.Truncate(bitLength);
}

}  // namespace client
