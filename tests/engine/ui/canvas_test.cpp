#include "engine/render/drawing.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "ui_test.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class CountingGraphic : public Graphic {
 public:
  int builds = 0;
  int vertices = 0;

 private:
  void BuildMesh(MeshBuilder& mesh) override {
    builds++;
    for (int i = 0; i < vertices; i++) mesh.AddVertex({}, {});
  }
};
REGISTER_TYPE(CountingGraphic, Graphic);

class CanvasTest : public UiTest {
 protected:
  void Capture() { picture = Drawing::Capture(); }
  Pixel At(int x, int y) const { return picture.At(x, picture.Height() - 1 - y); }

  Texture picture{1, 1};
};

TEST_F(CanvasTest, DrawsByOrderWithinMasksAndThroughGroups) {
  Show(R"("/Raised": {"rect": "bottom-left 20 20", "Canvas": {"sortingOrder": 1}, "Image": {"color": "#00f"}},
    "/Back": {"rect": "fill", "Image": {"color": "#f00"}},
    "/Outer": {"rect": "bottom-left 100 200", "RectMask": {}, "/Inner": {"rect": "bottom-left 200 100", "RectMask": {},
      "/Clipped": {"rect": "bottom-left 300 300", "Image": {"color": "#0f0"}}}},
    "/Faded": {"rect": "top-left 50 50", "CanvasGroup": {"alpha": 0.5}, "/A": {"rect": "fill", "Image": {"color": "#00f"}}},
    "/Clock": {"rect": "center 100 100", "Image": {"color": "#0f0", "fillMethod": "Radial", "fillAmount": 0.25}})");
  Capture();
  EXPECT_EQ(At(10, 10), kBlue);
  EXPECT_EQ(At(98, 98), kGreen);
  EXPECT_EQ(At(102, 98), kRed);
  EXPECT_EQ(At(98, 102), kRed);
  EXPECT_NEAR(At(10, 710).b, 128, 2);
  EXPECT_EQ(At(685, 405), kGreen);
  EXPECT_EQ(At(685, 355), kRed);
}

TEST_F(CanvasTest, DrawsOutlinedTextOnCanvasesAndInTheWorld) {
  Show(
      R"("/A": {"rect": "left 300 300", "Label": {"text": "十", "fontSize": 80, "color": "#f00", "outline": 4, "outlineColor": "#00f"}})");
  Spawn(R"({"Camera": {}, "/Text": {"position": [0, 0, 5], "WorldText": {"text": "十", "size": 2, "color": "#0f0"}}})");
  Capture();
  for (Pixel color : {kRed, kGreen, kBlue}) EXPECT_GT(std::ranges::count(picture.Pixels(), color), 200);
}

TEST_F(CanvasTest, RowsOfPicturesAndTextsShareTheirCalls) {
  std::string rows;
  for (int i = 0; i < 8; i++)
    rows += fmt::format(R"(, "/Row{}": {{"base": "UI/Button", "/Label": {{"Label": "Go"}}}})", i);
  Show(R"("ColumnLayout": 8)");
  Capture();
  int bare = Drawing::Statistics().drawCalls;
  Show(R"("ColumnLayout": 8)" + rows);
  Capture();
  EXPECT_EQ(Drawing::Statistics().drawCalls - bare, 2);
}

// A canvas keeps what it found in its tree, and each graphic its placed mesh, from one picture to the next.
TEST_F(CanvasTest, WhatComesGoesMovesOrFadesAfterAPictureIsDrawnAsItIsNow) {
  Show(
      R"("/Group": {"rect": "fill", "CanvasGroup": {}, "/A": {"rect": "bottom-left 20 20", "Image": {"color": "#f00"}}})");
  Capture();
  EXPECT_EQ(At(10, 10), kRed);

  Get<RectTransform>("A").SetAnchoredPosition({100, 100});
  Step();
  Capture();
  EXPECT_NE(At(10, 10), kRed);
  EXPECT_EQ(At(110, 110), kRed);

  Get<CanvasGroup>("Group").SetAlpha(0.5f);
  Capture();
  EXPECT_NEAR(At(110, 110).r, 128, 2);
  Get<CanvasGroup>("Group").SetAlpha(1);

  Spawn(R"({"rect": "bottom-left 120 120", "Image": {"color": "#00f"}})", &Named("Group"))->SetName("B");
  Step();
  Capture();
  EXPECT_EQ(At(110, 110), kBlue);

  Named("B").SetSiblingIndex(0);
  Capture();
  EXPECT_EQ(At(110, 110), kRed);
  EXPECT_EQ(At(10, 10), kBlue);

  Named("A").SetActive(false);
  Capture();
  EXPECT_EQ(At(110, 110), kBlue);

  Destroy(&Named("B"));
  Step();
  Capture();
  EXPECT_NE(At(10, 10), kBlue);

  // Components that come and go below it count as changes of its tree.
  Named("A").SetActive(true);
  Named("Group").AddComponent<Image>()->SetColor(kGreen.ToColor());
  Capture();
  EXPECT_EQ(At(10, 10), kGreen);
  EXPECT_EQ(At(110, 110), kRed);
  Destroy(Named("A").GetComponent<Image>());
  Step();
  Capture();
  EXPECT_EQ(At(110, 110), kGreen);
}

TEST_F(CanvasTest, AMeshIsBuiltOnlyForAPictureAndOnlyAfterAChange) {
  Show(R"("/A": {"rect": "center 10 10", "CountingGraphic": {}})");
  const int& builds = Get<CountingGraphic>("A").builds;
  Tap("A");
  EXPECT_EQ(builds, 0);
  Capture();
  Get<RectTransform>("A").SetAnchoredPosition({5, 5});
  Capture();
  EXPECT_EQ(builds, 1);
  Get<RectTransform>("A").SetSize({20, 20});
  Capture();
  EXPECT_EQ(builds, 2);
}

TEST_F(CanvasTest, AMeshOfSixtyFiveThousandVerticesIsRefusedWhole) {
  Show(R"("/A": {"rect": "center 10 10", "CountingGraphic": {}})");
  auto& graphic = Get<CountingGraphic>("A");
  for (const auto& [vertices, kept] : {std::pair{64999, 64999}, {65000, 0}}) {
    graphic.vertices = vertices;
    graphic.MarkMeshDirty();
    EXPECT_EQ(graphic.GetMesh().VertexCount(), kept) << vertices;
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Mesh can not have more than 65000 verticies")));
}

TEST_F(CanvasTest, ASlicedImageKeepsItsBordersUntilTheyNoLongerFit) {
  Show(R"("/A": {"rect": "bottom-left 200 100", "Image": "BarBack"})");
  auto columns = [this] {
    std::set<float> xs;
    for (const BatchVertex& vertex : Get<Image>("A").GetMesh().vertices) xs.insert(vertex.position.x);
    return xs;
  };
  EXPECT_THAT(columns(), testing::ElementsAre(0, 10, 190, 200));
  Get<Image>("A").SetFillAmount(0.05f);
  EXPECT_THAT(columns(), testing::ElementsAre(0, 5, 10));
  Get<Image>("A").SetSprite(nullptr);
  EXPECT_THAT(columns(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
