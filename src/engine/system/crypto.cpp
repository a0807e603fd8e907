/*
 * Wraps OpenSSL's hashes, HMAC, PBKDF2, AES-CBC and random source in functions that return fresh
 * buffers. A failed OpenSSL call goes through Require, which turns it into a CryptoError. Both AES
 * directions share RunAesCbc, where the size of the key picks the cipher. No state is kept between
 * calls.
 */
#include "engine/system/crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>

namespace engine::Crypto {
namespace {

constexpr size_t kAesBlockSize = 16;

enum class Way { Decrypt, Encrypt };

// Clears OpenSSL's error queue before throwing: it belongs to the thread, and a leftover entry
// could be taken for the failure of a later call.
void Require(bool succeeded, const char* failure) {
  if (succeeded) return;
  ERR_clear_error();
  throw CryptoError(failure);
}

int Length(ByteView bytes) {
  // OpenSSL takes these lengths as int. The 16 spared bytes keep the size of the padded output
  // within int too, since padding adds at most one block.
  Require(bytes.size() <= std::numeric_limits<int>::max() - kAesBlockSize, "The data is too long");
  return static_cast<int>(bytes.size());
}

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
  Bytes digest(EVP_MD_get_size(algorithm));
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr), "Hashing failed");
  return digest;
}

const EVP_CIPHER* AesFor(ByteView key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      throw CryptoError("An AES key has 16, 24 or 32 bytes");
  }
}

Bytes RunAesCbc(Way way, ByteView key, ByteView iv, ByteView input) {
  // OpenSSL gets only a pointer to the vector and reads 16 bytes from it, whatever its real size.
  Require(iv.size() == kAesBlockSize, "An AES initialisation vector has 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  Require(cipher && EVP_CipherInit_ex(cipher.get(), AesFor(key), nullptr, key.data(), iv.data(), way == Way::Encrypt),
          "The cipher is not available");
  // Padding adds 1 to 16 bytes: 20 plain bytes give a body of 16 and a tail of 16, so 32, and 16
  // plain bytes also give 32.
  Bytes output(input.size() + kAesBlockSize);
  int bodySize = 0, tailSize = 0;
  Require(EVP_CipherUpdate(cipher.get(), output.data(), &bodySize, input.data(), Length(input)) &&
              EVP_CipherFinal_ex(cipher.get(), output.data() + bodySize, &tailSize),
          "The data is damaged or the key is wrong");
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }
Bytes Sha1(ByteView data) { return Digest(EVP_sha1(), data); }

Bytes HmacSha1(ByteView key, ByteView data) {
  Bytes digest(EVP_MD_get_size(EVP_sha1()));
  Require(HMAC(EVP_sha1(), key.data(), Length(key), data.data(), data.size(), digest.data(), nullptr),
          "Signing failed");
  return digest;
}

Bytes DeriveKey(ByteView password, ByteView salt, int iterations, int size) {
  Require(size > 0, "A key needs at least one byte");
  Bytes key(size);
  Require(PKCS5_PBKDF2_HMAC_SHA1(AsText(password).data(), Length(password), salt.data(), Length(salt), iterations, size,
                                 key.data()),
          "Key derivation failed");
  return key;
}

bool DigestsMatch(ByteView a, ByteView b) {
  // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes EncryptAesCbc(ByteView key, ByteView iv, ByteView plain) { return RunAesCbc(Way::Encrypt, key, iv, plain); }
Bytes DecryptAesCbc(ByteView key, ByteView iv, ByteView encrypted) {
  return RunAesCbc(Way::Decrypt, key, iv, encrypted);
}

Bytes RandomBytes(int count) {
  Bytes bytes(count);
  // RAND_bytes can return -1 as well as 0 on failure, and -1 would count as true.
  Require(RAND_bytes(bytes.data(), count) == 1, "The system has no random source");
  return bytes;
}

}  // namespace engine::Crypto
