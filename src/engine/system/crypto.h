#pragma once

#include <stdexcept>

#include "engine/core/bytes.h"

namespace engine {

class CryptoError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Digests, ciphers and strong random bytes. Safe on any thread; what cannot be done throws CryptoError.
namespace Crypto {

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes HmacSha1(ByteView key, ByteView data);
/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(ByteView password, ByteView salt, int iterations, int size);
/// Takes as long wherever the two differ, so that a forger learns nothing from the time.
bool DigestsMatch(ByteView a, ByteView b);

/// With PKCS#7 padding. The key has 16, 24 or 32 bytes and the initialisation vector 16.
Bytes EncryptAesCbc(ByteView key, ByteView iv, ByteView plain);
Bytes DecryptAesCbc(ByteView key, ByteView iv, ByteView encrypted);

/// Never repeats, not even in a seeded run: keep it out of the game's rules.
Bytes RandomBytes(int count);

}  // namespace Crypto

}  // namespace engine
