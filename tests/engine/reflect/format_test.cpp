/*
 * Pins the text that values and placeholders turn into, first for single values, then under two
 * cultures, then for whole format strings and the malformed ones that must throw.
 */
#include "engine/reflect/format.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using FormatTest = EngineTest;

TEST_F(FormatTest, NumbersFollowLettersAndPatterns) {
  // Halves round away from zero, on the decimal digits: 2.675f lies just below 2.675 in binary yet
  // gives 2.68. A result of zero drops its minus sign. The last integer is 2^53 + 1, which a
  // double would round.
  const std::tuple<Value, const char*, const char*> cases[] = {
      {7, "D2", "07"},
      {-7, "D2", "-07"},
      {123, "00", "123"},
      {4.5f, "00", "05"},
      {2.675f, "0.##", "2.68"},
      {2.0f, "0.##", "2"},
      {0.999f, "0.##", "1"},
      {0.5f, "#.0#", ".5"},
      {0, "#", ""},
      {-0.004f, "F2", "0.00"},
      {0.00004f, "0", "0"},
      {999999.5, "N0", "1,000,000"},
      {-123456, "N0", "-123,456"},
      {1234, "#,##0", "1,234"},
      {0.125f, "P0", "13%"},
      {0.07f, "0%", "7%"},
      {0.005f, "##%", "1%"},
      {0.256f, "+0.#%", "+25.6%"},
      {255, "X8", "000000FF"},
      {-1, "x", "ffffffff"},
      {1 / 3.0f, "", "0.3333333"},
      {"text", "D2", "text"},
      {nullptr, "N0", ""},
      {int64_t{9'007'199'254'740'993}, "N0", "9,007,199,254,740,993"}};
  for (const auto& [value, format, expected] : cases) EXPECT_EQ(FormatValue(value, format), expected) << format;
}

TEST_F(FormatTest, TheCultureChoosesTheMarks) {
  SetCulture("de-DE");
  EXPECT_EQ(Format("{0:N1} {1} {2:P0}", 1234567.25, 1.5f, 0.5f), "1.234.567,3 1,5 50\u00A0%");
  SetCulture("zh-CN");
  EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
}

TEST_F(FormatTest, PlaceholdersAreFilledAndMalformedOnesRefused) {
  // Width counts characters, not bytes: "é" takes two bytes in UTF-8 but still gets two spaces.
  EXPECT_EQ(Format("{1:}/{0} {{{0:D2}}} [{1,3}][{1,-3}]", 5, "é"), "é/5 {05} [  é][é  ]");
  for (const char* format : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(format, 1), ValueError) << format;
  }
}

}  // namespace
}  // namespace engine
