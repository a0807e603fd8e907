/*
 * Lays out short texts and checks the positions, sizes and colours of the resulting glyphs, along
 * with the faces they come from. Line breaking is tested by counting glyphs per line against box
 * widths measured with the same layout, so those cases don't depend on the font's exact metrics.
 * The remaining tests cover best fit, overflow, alignment, markup and inline quads.
 */
#include "engine/ui/text/text_layout.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

// Best fit is off, so the size stays 20 and a width measured by WidthOf holds for the same text in
// a box.
constexpr TextStyle kFixed{.fontSize = 20, .alignment = Alignment::TopLeft, .bestFit = false};

float WidthOf(std::string_view text) { return TextLayout::Of(text, kFixed).size.x; }

std::vector<int> GlyphsPerLine(std::string_view text, float width) {
  // Glyphs of one line share a baseline, so pen.y serves as the key. It grows upwards, hence the
  // descending order that puts the top line first. A space adds no glyph: "one two" counts as 6.
  std::map<float, int, std::greater<>> counts;
  for (const auto& glyph : TextLayout::Of(text, kFixed, {.width = width}).glyphs) counts[glyph.pen.y]++;
  std::vector<int> lines;
  for (auto [y, count] : counts) lines.push_back(count);
  return lines;
}

TEST(TextLayoutTest, BreaksAtSpacesLineFeedsAndBetweenIdeographs) {
  EXPECT_THAT(GlyphsPerLine("one two three", WidthOf("one two")), ElementsAre(6, 5));
  EXPECT_THAT(GlyphsPerLine("a\nbc", 500), ElementsAre(1, 2));
  // A word wider than the box is broken between its letters: the 2 extra pixels are too few for a
  // fourth m.
  EXPECT_THAT(GlyphsPerLine("mmmmm", WidthOf("mmm") + 2), ElementsAre(3, 2));
  // Even a box narrower than a letter gets one glyph on each line.
  EXPECT_THAT(GlyphsPerLine("ab", 1), ElementsAre(1, 1));
  // An ideograph is 20 wide at this size, so 81 takes four of them and not a fifth.
  EXPECT_THAT(GlyphsPerLine("击败所有守卫", 81), ElementsAre(4, 2));
  // Breaking after four would put the stop first on the next line, so the fourth ideograph moves
  // down with it: 3 and 4.
  EXPECT_THAT(GlyphsPerLine("击败所有。守卫", 81), ElementsAre(3, 4)) << "a full stop never begins a line";
  // Breaking after four would leave one ideograph and its stop, so another joins them: 3 and 3.
  EXPECT_THAT(GlyphsPerLine("击败所有守。", 81), ElementsAre(3, 3)) << "no lone ideograph ends a paragraph";
  EXPECT_THAT(GlyphsPerLine("击败所有守卫击败所有守。\n击", 81), ElementsAre(4, 4, 4, 1))
      << "but a paragraph of one line keeps it";
}

TEST(TextLayoutTest, ChineseComesFromTheFallbackFace) {
  Glyph latin = Fonts::Find('A', FontWeight::Bold), chinese = Fonts::Find(U'龙', FontWeight::Bold);
  EXPECT_NE(chinese.face, latin.face);
  // Index 0 is the glyph a font keeps for characters it lacks.
  EXPECT_NE(chinese.index, 0u);
  EXPECT_GT(Fonts::Rasterize(chinese, 32, 2).width, Fonts::Rasterize(chinese, 32, 0).width + 2);
}

TEST(TextLayoutTest, AJapaneseReaderGetsJapaneseShapesAndChineseForTheRest) {
  const Glyph chinese = Fonts::Find(U'直', FontWeight::Regular);
  ASSERT_TRUE(Fonts::SetIdeographs(Ideographs::Japanese));
  // False tells that the choice was already in force and nothing changed.
  EXPECT_FALSE(Fonts::SetIdeographs(Ideographs::Japanese));
  const Glyph japanese = Fonts::Find(U'直', FontWeight::Regular);
  EXPECT_NE(japanese.face, chinese.face);
  EXPECT_NE(japanese.index, 0u);
  EXPECT_EQ(Fonts::Find(U'ア', FontWeight::Bold).face, japanese.face);
  EXPECT_EQ(Fonts::Find(U'简', FontWeight::Regular).face, chinese.face) << "a form that Japanese lacks";
  EXPECT_EQ(Fonts::Find('A', FontWeight::Regular).face, 0) << "the text face comes first";
  // Fonts keeps the choice between calls, so without this later tests would get Japanese shapes.
  EXPECT_TRUE(Fonts::SetIdeographs(Ideographs::Chinese));
  EXPECT_EQ(Fonts::Find(U'直', FontWeight::Regular).face, chinese.face);
}

TEST(TextLayoutTest, BestFitShrinksOnlyWhatDoesNotFitAndKeepsWordsWhole) {
  TextStyle style{.fontSize = 30};
  EXPECT_EQ(TextLayout::Of("Go", style, {0, 0, 100, 32}).fontSize, 30);
  TextLayout shrunk = TextLayout::Of("Einstellungen", style, {0, 0, 120, 200});
  EXPECT_EQ(shrunk.lineCount, 1);
  // The lower bound, 90% of the box, catches a fit that shrinks the text further than it needs to.
  EXPECT_THAT(shrunk.size.x, testing::AllOf(testing::Gt(108), testing::Le(120)));
  EXPECT_FLOAT_EQ(TextLayout::Of("Einstellungen", style, {0, 0, 5, 5}).fontSize, style.minSize);
}

TEST(TextLayoutTest, TellsWhatDoesNotFitAndWhatNoFaceDraws) {
  TextStyle style{.fontSize = 30, .minSize = 20};
  EXPECT_FALSE(TextLayout::Of("Einstellungen", style, {0, 0, 160, 200}).overflows) << "best fit makes it fit";
  EXPECT_TRUE(TextLayout::Of("Einstellungen", style, {0, 0, 60, 200}).overflows) << "too wide at the smallest size";
  // At the smallest size, 20, a box 30 high has room for one line, and this text needs more at a
  // width of 100.
  EXPECT_TRUE(TextLayout::Of("one two three four", style, {0, 0, 100, 30}).overflows) << "too many lines";
  EXPECT_TRUE(TextLayout::Of("Einstellungen", {.fontSize = 30, .wrap = false}, {0, 0, 40, 200}).overflows);
  EXPECT_FALSE(TextLayout::Of("one two three four", style).overflows) << "a box without a size sets no limit";

  EXPECT_EQ(TextLayout::Of("Ça, ß, ã, 龍, ア and \n", kFixed).missing, U"");
  // A missing character is listed as often as it occurs, while the line feed above is not listed
  // at all.
  EXPECT_EQ(TextLayout::Of("a\U0001F47Eb \U0001F47E", kFixed).missing, U"\U0001F47E\U0001F47E");
}

TEST(TextLayoutTest, AlignsInItsBox) {
  TextLayout layout = TextLayout::Of("ab", {.fontSize = 20, .alignment = Alignment::BottomRight}, {10, 10, 200, 100});
  // The right edge is 10 + 200. The pen rests on the baseline, which lies above the bottom edge at
  // 10 by the part of the line below the ascent.
  EXPECT_NEAR(layout.end.x, 210, 0.01);
  EXPECT_NEAR(layout.end.y, 10 + 20 * (Fonts::kLineHeight - Fonts::kAscent), 0.01);
}

TEST(TextLayoutTest, ReadsNestedMarkupAndKeepsWhatIsNone) {
  // A closing tag brings back what held outside it, so c is red and of size 20 again after the
  // green b of size 40.
  auto glyphs = TextLayout::Of(R"(<color=red>a<color="#00ff00"><size=40>b</size></color>c</color>d)", kFixed).glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(glyphs[1].size, 40);
  EXPECT_EQ(glyphs[2].color, glyphs[0].color);
  EXPECT_EQ(glyphs[2].size, 20);
  EXPECT_EQ(glyphs[3].color, std::nullopt);

  // What is not valid markup stays as text, so no character is lost. The stray byte \xff counts as
  // one character too.
  for (std::string_view text : {"1<2>0", "<color=nosuch>", "</color>", "<size=-3>", "<b", "\xff<"}) {
    EXPECT_EQ(RichText::Parse(text).characters.size(), text.size()) << text;
  }
}

TEST(TextLayoutTest, ReportsTheRoomOfAQuad) {
  TextLayout layout = TextLayout::Of(R"(a<color="#00000000"><quad name=Icon_key size=60 offsety=-4.5 /></color>b)",
                                     kFixed, {0, 0, 300, 100});
  ASSERT_EQ(layout.quads.size(), 1u);
  const TextQuad& quad = layout.quads[0];
  EXPECT_EQ(quad.name, "Icon_key");
  EXPECT_EQ(quad.offset, Vec2(0, -4.5f));
  EXPECT_EQ(quad.rect.Size(), Vec2(60));
  EXPECT_NEAR(quad.rect.x, WidthOf("a"), 0.01);
  // The quad touches the top of the box at 100, so its offset of -4.5 is reported beside the rect
  // and not worked into it.
  EXPECT_NEAR(quad.rect.Max().y, 100, 0.01);
  EXPECT_NEAR(layout.glyphs.at(1).pen.x, quad.rect.Max().x, 0.01);
}

}  // namespace
}  // namespace engine
