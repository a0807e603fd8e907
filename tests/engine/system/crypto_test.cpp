/*
 * Checks digests and key derivation against known results, AES in CBC mode for its padding and
 * refusals, and LZ4 for holding to the stated size.
 */
#include "engine/system/crypto.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/system/compression.h"

namespace engine {
namespace {

using Text::ToHex;

TEST(Crypto, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(ToHex(Crypto::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Crypto::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Crypto::HmacSha1(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  // Two rounds and a key of 20 bytes, hence 40 hex digits.
  EXPECT_EQ(ToHex(Crypto::DeriveKey(AsBytes("password"), AsBytes("salt"), 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST(Crypto, AesPadsAndRefusesBadKeysAndDamagedData) {
  const Bytes key = *Text::FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = *Text::FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = *Text::FromHex("6bc1bee22e409f96e93d7e117393172a");
  const Bytes encrypted = Crypto::EncryptAesCbc(key, iv, plain);
  // Only the first block is compared. Input that fills a block exactly gets a whole block of
  // padding, so the output here is 32 bytes.
  EXPECT_EQ(ToHex(ByteView(encrypted).first(16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(Crypto::DecryptAesCbc(key, iv, encrypted), plain);
  EXPECT_EQ(Crypto::EncryptAesCbc(key, iv, {}).size(), 16u);
  // Nothing at all, a block whose last byte (2a, or 42) is no valid padding length, and a length
  // that is no multiple of 16.
  for (const size_t size : {0, 16, 31})
    EXPECT_THROW(Crypto::DecryptAesCbc(key, iv, ByteView(encrypted).first(size)), CryptoError);
  EXPECT_THROW(Crypto::EncryptAesCbc(Bytes(15), iv, plain), CryptoError);
  EXPECT_THROW(Crypto::EncryptAesCbc(key, Bytes(8), plain), CryptoError);
}

TEST(Lz4, UnpacksOnlyToTheStatedSize) {
  const Bytes plain(1000, 7);
  const Bytes block = Lz4::Compress(plain);
  EXPECT_LT(block.size(), 50u);
  EXPECT_EQ(Lz4::Decompress(block, 1000), plain);
  // One byte too few or too many fails; the result is neither cut nor filled up.
  EXPECT_FALSE(Lz4::Decompress(block, 999));
  EXPECT_FALSE(Lz4::Decompress(block, 1001));
  EXPECT_FALSE(Lz4::Decompress(ByteView(block).first(block.size() - 1), 1000));
}

}  // namespace
}  // namespace engine
