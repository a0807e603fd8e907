/*
 * Checks where rectangles end up on screen, from the text shorthand through canvas scaling and
 * reparenting to the row, column and grid layouts. Positions count from the bottom left of a 1280
 * by 720 screen unless a test resizes it. After a later change to the tree or the screen, the
 * tests run a frame with Step before reading the layout again.
 */
#include "engine/ui/graphics/label.h"
#include "ui_test.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheRectShorthandPlacesAgainstTheParent) {
  // Four numbers after "fill" are the left, top, right and bottom margins: 1 2 3 4 gives x 1, y 4,
  // width 1280 - 4 and height 720 - 6. A "*" stands for the parent's size, so "*-40" is 1240 wide
  // and, centred, starts at 20.
  const std::pair<const char*, Rect> cases[] = {
      {"fill", {0, 0, 1280, 720}},
      {"fill 10 20", {10, 20, 1260, 680}},
      {"fill 1 2 3 4", {1, 4, 1276, 714}},
      {"center 200 100", {540, 310, 200, 100}},
      {"top-left 20 -20 200 64", {20, 636, 200, 64}},
      {"bottom 0 10 *-40 64", {20, 10, 1240, 64}},
      {"right 50 *", {1230, 0, 50, 720}},
      {"  center  200   100 ", {540, 310, 200, 100}},
  };
  for (auto [rect, expected] : cases) {
    // A text that a tree uses twice places both of its objects.
    Show(fmt::format(R"("/A": {{"rect": "{0}"}}, "/B": {{"rect": "{0}"}})", rect));
    EXPECT_EQ(ScreenRect("A"), expected) << rect;
    EXPECT_EQ(ScreenRect("B"), expected) << rect;
  }
  for (const char* bad : {"", " ", "middle 1 2", "top 1 2 3", "fill 1 2 3", "top wide 2", "fill 1 2 3 4 5 6 7 8"}) {
    Spawn(fmt::format(R"({{"rect": "{}"}})", bad));
    EXPECT_EQ(TakeErrors().size(), 1u) << bad;
  }
}

TEST_F(LayoutTest, TheCanvasScalesAndGrowsWithTheScreen) {
  Show(R"("/A": {"rect": "top-right 100 50"})");
  // The smaller of the two ratios sets the scale: 3200 / 1280 is 2.5 and 1440 / 720 is 2, so A
  // doubles. At 640 by 480 the scale is 0.5, and the canvas grows to 960 high to fill the screen.
  GetHost().SetScreenSize({3200, 1440});
  Step();
  EXPECT_EQ(ScreenRect("A"), (Rect{3000, 1340, 200, 100}));
  GetHost().SetScreenSize({640, 480});
  Step();
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->Size(), Vec2(1280, 960));
}

TEST_F(LayoutTest, APositionWrittenToTheObjectMovesTheRectangleAndStaysAnchored) {
  Show(R"("/Box": {"rect": "bottom-left 400 400", "/A": {"rect": "top-right 20 20"}}, "/Other": {"rect": "fill"})");
  // Box's top right corner is at (400, 400), so this stores an offset of (-100, -50). Widening Box
  // by 100 then carries A along by 100.
  Named("A").SetPosition({300, 350, 0});
  Get<RectTransform>("Box").SetSize({500, 400});
  EXPECT_EQ(Get<RectTransform>("A").AnchoredPosition(), Vec2(-100, -50));
  EXPECT_EQ(ScreenRect("A"), (Rect{380, 330, 20, 20}));

  Named("A").SetParent(Named("Other"), Keep::WorldPose);
  EXPECT_EQ(ScreenRect("A"), (Rect{380, 330, 20, 20}));
  Get<RectTransform>("A").SetAnchoredPosition({-10, -10});
  // The offset of (-10, -10) is kept and now counts from Box's corner at (500, 400).
  Named("A").SetParent(Named("Box"), Keep::LocalPose);
  EXPECT_EQ(ScreenRect("A"), (Rect{470, 370, 20, 20}));

  Ref<SceneObject> copy = Instantiate(Ref(&Named("A")), Named("Other"));
  EXPECT_EQ(copy->Position(), Vec3(1270, 710, 0));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndFollowsItsChildren) {
  Show(R"("/Row": {"rect": "bottom-left 400 100", "RowLayout": {"spacing": 10, "padding": 5, "alignment": "TopLeft"},
    "/A": {"rect": "center 50 20"}, "/B": {"rect": "center 1 30", "LayoutElement": {"flexible": 1}},
    "/C": {"rect": "center 70 20"}, "/Badge": {"rect": "center 8 8", "LayoutElement": {"ignoreLayout": true}}})");
  // Padding, two gaps and the fixed widths 50 and 70 leave B 400 - 10 - 20 - 120 = 250. Without A,
  // one gap goes too and B gets 310. Badge takes no part and stays centred.
  EXPECT_EQ(ScreenRect("B"), (Rect{65, 65, 250, 30}));
  EXPECT_EQ(ScreenRect("Badge").Center(), Vec2(200, 50));
  Named("A").SetActive(false);
  Step();
  EXPECT_EQ(ScreenRect("B"), (Rect{5, 65, 310, 30}));
  Named("C").SetSiblingIndex(0);
  Step();
  EXPECT_EQ(ScreenRect("C").x, 5);
}

TEST_F(LayoutTest, AColumnGrowsWithTheTextThatWrapsInIt) {
  Show(R"("/Column": {"rect": "top-left 200 0", "ColumnLayout": {"stretch": true}, "SizeFitter": "Height",
    "/Text": {"rect": "center 900 0", "Label": {"text": "One", "fontSize": 20}, "SizeFitter": "Height"},
    "/Below": {"rect": "center 10 10"}})");
  EXPECT_EQ(ScreenRect("Column").height, 34);
  Get<Label>("Text").SetText("A line that is too long for its column");
  Step();
  EXPECT_EQ(ScreenRect("Column").height, 58);
  // The text wraps to a second line of 24 at the same font size, so the column is 48 + 10 high and
  // Below starts at 720 - 58.
  EXPECT_EQ(ScreenRect("Below"), (Rect{0, 662, 200, 10}));
  EXPECT_EQ(Get<Label>("Text").GetLayout().fontSize, 20);
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
  Show(R"("/Grid": {"rect": "top-left 250 0", "SizeFitter": "Height",
    "GridLayout": {"cellSize": 100, "spacing": 10, "alignment": "Top"},
    "/A": {"rect": "fill"}, "/B": {"rect": "fill"}, "/C": {"rect": "fill"}})");
  // Two columns need 210 of the 250, three would need 320. The spare 40 is split evenly, so C
  // starts the second row at x 20.
  EXPECT_EQ(ScreenRect("C"), (Rect{20, 510, 100, 100}));
  EXPECT_EQ(ScreenRect("Grid").height, 210);
  Destroy(Named("A"));
  Step(2);
  EXPECT_EQ(ScreenRect("Grid").height, 100);
}

}  // namespace
}  // namespace engine
