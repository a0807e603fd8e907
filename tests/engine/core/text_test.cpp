/*
 * Tests the text helpers: splitting and replacing, UTF-8, strict number parsing, Base64 and hex.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

namespace engine::Text {
namespace {

TEST(Text, SplitsJoinsAndReplaces) {
  EXPECT_EQ(Join(Split(",a,,b,", ','), "|"), "|a||b|");
  EXPECT_EQ(Join(SplitSkippingEmpty(",a,,b,", ','), "|"), "a|b");
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(Replace("aXaa", "a", "aa"), "aaXaaaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, EachByteThatIsNotUtf8BecomesOneReplacement) {
  EXPECT_EQ(DecodeUtf8("aé龙🐉"), U"aé龙🐉");
  EXPECT_EQ(EncodeUtf8(U"aé龙🐉"), "aé龙🐉");
  // In turn a lone continuation byte, an overlong form, a sequence cut short, a surrogate and a
  // value above U+10FFFF.
  for (const std::string_view bad : {"\x80", "\xC0\xAF", "\xE9\xBE", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), kReplacementCharacter));
  }
}

TEST(Text, ANumberIsTheWholeText) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150);
  // The last text is one more than the largest int.
  for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Text, Base64AndHexMatchTheirStandards) {
  for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
    EXPECT_EQ(AsText(FromBase64(coded).value()), plain);
  }
  // Wrong padding and characters outside the alphabet are refused.
  for (const char* text : {"Zg=", "Z===", "Z*=="}) EXPECT_FALSE(FromBase64(text)) << text;
  EXPECT_EQ(ToHex(FromHex("00 Ff 1a").value()), "00ff1a");
}

}  // namespace
}  // namespace engine::Text
