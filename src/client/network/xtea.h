#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/namespaces.h"

namespace client {

/// The block cipher that a game server speaks: 32 cycles, big-endian words, each block by itself.
class Xtea {
 public:
  static constexpr size_t kBlockSize = 8;
  using Key = std::array<uint32_t, 4>;

  explicit Xtea(Key key) : key(key) {}
  /// The key is the start of the text's SHA-1 digest, as little-endian words.
  static Xtea FromKeyText(std::string_view text);

  /// In place; the size is a multiple of the block's.
  void Encrypt(std::span<uint8_t> blocks) const;
  void Decrypt(std::span<uint8_t> blocks) const;

 private:
  Key key;
};

}  // namespace client
