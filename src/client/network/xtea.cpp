/*
 * Encrypts and decrypts whole 8-byte blocks in place. TransformBlocks turns each block into two
 * words and back, while Encrypt and Decrypt supply the rounds, which must mirror each other step
 * by step.
 */
#include "client/network/xtea.h"

#include "engine/system/crypto.h"

namespace client {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint32_t kCycles = 32;

uint32_t Mix(uint32_t word) { return ((word << 4) ^ (word >> 5)) + word; }

template <class Transform>
void TransformBlocks(std::span<uint8_t> blocks, Transform transform) {
  // A tail shorter than a block is left as it is: of 20 bytes, the last 4 stay unchanged.
  for (; blocks.size() >= Xtea::kBlockSize; blocks = blocks.subspan(Xtea::kBlockSize)) {
    uint32_t words[2] = {};
    // The first byte ends up highest: 01 02 03 04 gives 0x01020304.
    for (size_t i = 0; i < Xtea::kBlockSize; ++i) words[i / 4] = words[i / 4] << 8 | blocks[i];
    transform(words[0], words[1]);
    for (size_t i = 0; i < Xtea::kBlockSize; ++i) blocks[i] = static_cast<uint8_t>(words[i / 4] >> (24 - i % 4 * 8));
  }
}

}  // namespace

Xtea Xtea::FromKeyText(std::string_view text) {
  const Bytes digest = Crypto::Sha1(AsBytes(text));
  Key key{};
  // Takes 16 of the digest's 20 bytes, lowest byte first: byte 5 goes to bits 8 to 15 of word 1.
  for (size_t i = 0; i < sizeof key; ++i) key[i / 4] |= uint32_t{digest[i]} << (i % 4 * 8);
  return Xtea(key);
}

void Xtea::Encrypt(std::span<uint8_t> blocks) const {
  TransformBlocks(blocks, [this](uint32_t& first, uint32_t& second) {
    for (uint32_t cycle = 0, sum = 0; cycle < kCycles; ++cycle) {
      first += Mix(second) ^ (sum + key[sum & 3]);
      sum += kDelta;
      // The sum has moved on since the first half, so the halves use different keys: in cycle 0
      // they are key[0] and key[3].
      second += Mix(first) ^ (sum + key[sum >> 11 & 3]);
    }
  });
}

void Xtea::Decrypt(std::span<uint8_t> blocks) const {
  TransformBlocks(blocks, [this](uint32_t& first, uint32_t& second) {
    // Starts from the sum at which Encrypt ends, wrapped to 32 bits: 0xC6EF3720. The steps then
    // undo Encrypt's in reverse order.
    for (uint32_t cycle = 0, sum = kDelta * kCycles; cycle < kCycles; ++cycle) {
      second -= Mix(first) ^ (sum + key[sum >> 11 & 3]);
      sum -= kDelta;
      first -= Mix(second) ^ (sum + key[sum & 3]);
    }
  });
}

}  // namespace client
