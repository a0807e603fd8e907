/*
 * Checks the cipher against fixed vectors, then the message layout that EncodeMessage() writes and
 * DecodeMessage() takes apart. The last byte holds flags: 1 for compressed, 2 for encrypted, 3 for
 * both. Encryption puts a four-byte count of bits before the flags, and compression puts a
 * two-byte unpacked length in front of the packed data.
 */
#include "client/network/message_codec.h"

#include "engine/core/random.h"
#include "engine/system/compression.h"
#include "support/engine_test.h"
#include "support/wire.h"

namespace client {
namespace {

using MessageCodecTest = EngineTest;

// Seeded with its own length, so a given count yields the same bytes in each run, and random
// enough that LZ4 finds nothing to shorten.
Bytes Noise(size_t count) {
  RandomStream random(count);
  Bytes bytes(count);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random.Bits());
  return bytes;
}

std::string Encrypted(const Xtea& cipher, std::string_view hex) {
  Bytes blocks = Text::FromHex(hex).value();
  cipher.Encrypt(blocks);
  return Text::ToHex(blocks);
}

// A key text is hashed, and the first sixteen bytes of the digest are read as little-endian words:
// a9 99 3e 36 becomes 0x363e99a9.
TEST(XteaTest, MatchesThePublishedVectors) {
  const Xtea counting({0x00010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f});
  EXPECT_EQ(Encrypted(counting, "4142434445464748 4141414141414141"), Hex("497df3d072612cb5 e78f2d13744341d8"));
  EXPECT_EQ(Encrypted(Xtea({0, 0, 0, 0}), "4142434445464748"), "a0390589f8b8efa5");

  // The SHA-1 digest of "abc" begins a9993e36 4706816a ba3e2571 7850c26c.
  EXPECT_EQ(Encrypted(Xtea::FromKeyText("abc"), "4142434445464748"),
            Encrypted(Xtea({0x363e99a9, 0x6a810647, 0x71253eba, 0x6cc25078}), "4142434445464748"));
}

TEST_F(MessageCodecTest, AShortMessageIsOneBlockFilledWithZeros) {
  MessageCodec codec;
  codec.SetEncryptionKey("abc");
  NetBuffer message = BufferOf("d3db");
  message.Write(true);
  codec.EncodeMessage(message);
  // Two bytes and one bit make 17 bits, hex 11. Keeping bits instead of bytes lets the decoder
  // restore the exact end of the message and drop the filler.
  EXPECT_EQ(Hex(message), Encrypted(Xtea::FromKeyText("abc"), "d3db 01 0000000000") + Hex("11000000 02"));

  codec.DecodeMessage(message);
  EXPECT_EQ(Hex(message), "d3db01");
  EXPECT_EQ(message.LengthBits(), 17);
}

TEST_F(MessageCodecTest, CompressesOnlyWhatShrinksByMoreThanItsLengthField) {
  MessageCodec codec;
  std::set<int> savings;
  // Each further zero makes the data easier to pack, so the savings climb slowly through the
  // limit. Saving two bytes merely pays for the length field and leaves flag 2; saving three gives
  // flag 3.
  for (size_t zeros = 0; zeros < 40; ++zeros) {
    Bytes plain(zeros);
    std::ranges::copy(Noise(14), std::back_inserter(plain));
    const int saved = static_cast<int>(plain.size()) - static_cast<int>(Lz4::Compress(plain).size());
    savings.insert(saved);

    NetBuffer message(plain);
    codec.EncodeMessage(message);
    EXPECT_EQ(message.Data().back(), saved > 2 ? 3 : 2) << zeros;
    codec.DecodeMessage(message);
    EXPECT_EQ(message.ReadBytes(message.LengthBytes()), plain);
  }
  // Proves that the sweep met both sides of the limit; without it the loop could pass while
  // testing one case.
  EXPECT_THAT(savings, testing::IsSupersetOf({2, 3}));
}

TEST_F(MessageCodecTest, AMessageTooLongForTheLengthFieldTravelsUncompressed) {
  MessageCodec codec;
  // One more than the 65535 that two bytes can hold. Zeros pack very well, so it is the length
  // alone that prevents compression.
  NetBuffer message(Bytes(65536));
  codec.EncodeMessage(message);
  EXPECT_EQ(codec.EncodedFlag(), ControlFlag::Encryption);
  codec.DecodeMessage(message);
  EXPECT_EQ(message.Data(), Bytes(65536));
}

TEST_F(MessageCodecTest, RejectsWhatNoEncoderMakes) {
  MessageCodec codec;
  for (const char* hex : {
           "",
           "02",                            // no length
           "01020304050607 10000000 02",    // not a whole block
           "0102030405060708 41000000 02",  // 65 bits in one block
           "0400 30616263 01",              // unpacks to three bytes, not four
           "03 01",                         // half a length
       }) {
    NetBuffer message = BufferOf(hex);
    EXPECT_THROW(codec.DecodeMessage(message), MessageError) << hex;
  }
  // Sound counterparts of the rejected messages: with length 0300 instead of 0400 the same packed
  // bytes decode.
  for (const char* hex : {"616263 00", "0300 30616263 01"}) {
    NetBuffer message = BufferOf(hex);
    codec.DecodeMessage(message);
    EXPECT_EQ(Hex(message), "616263");
  }
}

}  // namespace
}  // namespace client
