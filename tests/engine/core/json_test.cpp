/*
 * Tests Json as text and as BSON: what must come through unchanged, how a float is widened, and
 * what has to be refused with a JsonError. One sample document serves both the round trip and the
 * damage tests. The random numbers have fixed seeds, so a failure comes back on the next run.
 */
#include "engine/core/json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "engine/core/text.h"

namespace engine {
namespace {

// The name z stands before a to show that order is kept, and 9007199254740993 is 2^53 + 1, which a
// double cannot hold.
constexpr std::string_view kSample = R"({"z":1,"a":[true,null,-2.5,"é"],"big":9007199254740993,"m":{"k":{}}})";

// Builds documents nested to the given depth without recursion. A level adds seven bytes: four of
// size, a type, the end of an empty name and a closing zero. Depth 1 gives an outer size of 12
// around an inner one of 5.
Bytes NestedBson(int depth) {
  constexpr int kBytesPerLevel = 7;
  Bytes bytes;
  for (int level = depth; level >= 0; --level) {
    const int size = 5 + level * kBytesPerLevel;
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(size >> shift));
    // Type 3 is an embedded document, and the 0 ends its empty name.
    if (level > 0) bytes.insert(bytes.end(), {3, 0});
  }
  // Adds the closing zeros of all documents at once, one more than the depth because of the
  // innermost.
  bytes.resize(bytes.size() + depth + 1);
  return bytes;
}

TEST(Json, KeepsOrderAndPrecisionThroughTextAndBson) {
  const Json json = Json::Parse("// a comment\n" + std::string(kSample));
  EXPECT_EQ(json.Dump(), kSample);
  EXPECT_EQ(Json::FromBson(json.ToBson()).Dump(), kSample);
  // Widened bit by bit, 0.1f would print as 0.10000000149011612.
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");
  EXPECT_EQ(Json::Parse("[7]").ToBson(), Text::FromHex("0c000000 10 3000 07000000 00"));
}

/// A float becomes the double that its shortest text reads as, whether it is whole, a half, or neither.
TEST(Json, WidensAFloatToTheDoubleOfItsShortestText) {
  auto byText = [](float number) {
    char digits[32];
    double widened = 0;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr, widened);
    return widened;
  };
  // The powers of two mark where floats grow coarse: from 2^22 their step is a half, from 2^24 it
  // is two.
  std::vector<float> numbers{0.0f,    -0.0f,          0.5f,    -1.5f,          0.1f,        0.3f,        1e-8f, 40.0f,
                             -2.5e6f, 0x1p22f - 0.5f, 0x1p22f, 0x1p22f + 0.5f, 0x1p24f - 1, 0x1p24f + 2, 3e38f};
  std::mt19937 random(3);
  std::uniform_real_distribution<float> anywhere(-5e6f, 5e6f);
  for (int i = 0; i < 2000; ++i) {
    const float number = anywhere(random);
    numbers.insert(numbers.end(), {number, std::round(number), std::round(number * 2) / 2, number / 1024});
  }
  for (const float number : numbers) {
    const double widened = Json(number).AsNumber();
    EXPECT_EQ(widened, byText(number)) << number;
    // Needed beside the comparison above, which takes -0.0 and 0.0 for equal.
    EXPECT_EQ(std::signbit(widened), std::signbit(number)) << number;
  }
}

TEST(Json, RefusesWhatWouldLoseData) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte and what follows it; a plain C string would end there.
  for (const std::string& text :
       {""s, "{} x"s, "{}\0x"s, R"({"a":1,"b":2,"a":3})"s, "1e999"s, std::string(100'000, '[')}) {
    EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
  }
  // Small objects and large ones are checked apart; each names the first repeated name of the alphabet.
  for (const int members : {4, 30}) {
    std::string text = R"({"b":0,"a":0)";
    for (int member = 0; member < members; ++member) text += fmt::format(R"(,"m{}":0)", member);
    // In the text b is repeated before a, so a check that reports the first repeat it reads would
    // name b.
    text += R"(,"b":1,"a":1})";
    try {
      Json::Parse(text);
      ADD_FAILURE() << "a repeated member was taken, among " << members;
    } catch (const JsonError& error) {
      EXPECT_STREQ(error.what(), R"(the member "a" is named twice)") << members;
    }
  }
  EXPECT_EQ(Json::Parse("3.0").AsInteger(), 3);
  // The second text is 2^64 - 1, too large for a signed 64-bit integer.
  for (const char* text : {"3.5", "18446744073709551615", "\"3\""})
    EXPECT_THROW(Json::Parse(text).AsInteger(), JsonError) << text;
}

TEST(Json, HostileBsonIsOnlyEverAnError) {
  EXPECT_NO_THROW(Json::FromBson(NestedBson(100)));
  EXPECT_THROW(Json::FromBson(NestedBson(100'000)), JsonError);

  const Bytes sound = Json::Parse(kSample).ToBson();
  for (size_t size = 0; size < sound.size(); ++size)
    EXPECT_THROW(Json::FromBson(ByteView(sound).first(size)), JsonError);
  std::mt19937 random(1);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = sound;
    // The new byte can equal the old one or change a mere value, so not every round has to be
    // refused. An exception of another type would fail the test.
    damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
    try {
      Json::FromBson(damaged);
    } catch (const JsonError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace engine
