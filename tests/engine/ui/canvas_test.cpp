#include "engine/ui/canvas/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/kept_batches.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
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

// While it lies inside the other, that one draws its objects and is told of their changes.
TEST_F(CanvasTest, ACanvasTakenOutOfAnotherAgainDrawsWhatChangesOnIt) {
  Show(R"("/Inner": {"rect": "fill", "Canvas": {}, "/A": {"rect": "bottom-left 20 20", "Image": {"color": "#f00"}}})");
  const Ref<SceneObject> inner = &Named("Inner");
  for (const Ref<SceneObject>& parent : {Ref<SceneObject>(), canvas, Ref<SceneObject>()}) {
    inner->SetParent(parent);
    Step();
    Capture();
  }
  EXPECT_EQ(At(10, 10), kRed);
  inner->FindDescendant("A")->GetComponent<Image>()->SetColor(kGreen.ToColor());
  Capture();
  EXPECT_EQ(At(10, 10), kGreen);
}

// A long screen is kept in several runs, whose batches still share a draw call where nothing drawn between them
// overlaps. A batch drawn out of the tree's order may be written over in place only while it overlaps none of those it
// was moved past, whichever side it was moved to: the last square, drawn with the first one before the circle, or the
// circle, drawn after all the squares. One moved onto such a batch is laid out again, on its side of it.
TEST_F(CanvasTest, RunsShareBatchesWhereNothingBetweenOverlapsAndOneMovedOntoWhatItWasDrawnPastIsLaidOutAgain) {
  Show(R"("/Nothing": {"rect": "fill"})");
  Capture();
  const int bare = Drawing::Statistics().drawCalls;
  std::string fillers;
  for (int i = 0; i < 40; i++) {
    fillers += fmt::format(R"(, "/F{}": {{"rect": "bottom-left {} 600 4 4", "Image": {{"color": "#888"}}}})", i, i * 6);
  }
  const struct {
    std::string_view moved;
    Vec2 to;
    /// Where the square, drawn after the circle in the tree, must now cover it.
    Vec2 seen;
  } moves[] = {{"Late", {230, 30}, {250, 50}}, {"Over", {380, 0}, {420, 20}}};
  for (const auto& [moved, to, seen] : moves) {
    Show(R"("/Under": {"rect": "bottom-left 0 0 100 100", "Image": {"color": "#f00"}},
      "/Over": {"rect": "bottom-left 200 0 100 100", "Image": {"sprite": "Circle", "color": "#00f"}})" +
         fillers + R"(, "/Late": {"rect": "bottom-left 400 0 40 40", "Image": {"color": "#0f0"}})");
    Capture();
    ASSERT_EQ(Drawing::Statistics().drawCalls - bare, 2);
    EXPECT_EQ(At(420, 20), kGreen);
    EXPECT_EQ(At(250, 50), kBlue);

    Get<RectTransform>(moved).SetAnchoredPosition(to);
    Step();
    Capture();
    EXPECT_EQ(At(static_cast<int>(seen.x), static_cast<int>(seen.y)), kGreen) << moved;
    EXPECT_EQ(Drawing::Statistics().drawCalls - bare, 3) << moved;
    Destroy(canvas);
    Step();
  }
}

// A list refers to the batches that the canvas keeps; a change made before the list is painted goes into new ones.
TEST_F(CanvasTest, AListKeepsWhatItWasGivenWhenTheCanvasChangesBeforeItIsPainted) {
  Show(R"("/A": {"rect": "bottom-left 20 20", "Image": {"color": "#f00"}})");
  Capture();
  const auto colours = [](const DrawList& list) {
    std::vector<Color> all;
    for (const DrawList::Blended& item : list.BlendedItems()) {
      for (const BatchVertex& vertex : item.kept->Vertices()) all.push_back(vertex.color);
    }
    return all;
  };
  DrawList first, second;
  canvas->GetComponent<Canvas>()->Draw(first);
  Get<Image>("A").SetColor(kGreen.ToColor());
  canvas->GetComponent<Canvas>()->Draw(second);
  EXPECT_THAT(colours(first), testing::Each(kRed.ToColor()));
  EXPECT_THAT(colours(second), testing::Each(kGreen.ToColor()));
  EXPECT_FALSE(colours(second).empty());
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

// A screen drawn twice side by side by two canvases, one of which keeps its batches between pictures while the other is
// made to build all of them anew for each one; each kind of change, made to both, must leave the halves alike.
class KeptCanvasTest : public CanvasTest {
 protected:
  static constexpr std::string_view kScreen = R"({"base": "UI/Canvas", "/Half": {"rect": "bottom-left X 0 640 720",
    "/Back": {"rect": "fill", "Image": {"color": "#204060"}},
    "/Group": {"rect": "bottom-left 20 20 600 420", "CanvasGroup": {"alpha": 0.9},
      "/Mask": {"rect": "bottom-left 0 0 200 200", "RectMask": {},
        "/Big": {"rect": "bottom-left 0 0 400 400", "Image": {"color": "#f00"}}},
      "/Dots": {"rect": "bottom-left 0 220 200 200", DOTS},
      "/Row": {"rect": "bottom-left 220 0 360 100", "RowLayout": {"spacing": 10},
        "/R1": {"rect": "bottom-left 100 100", "Image": {"color": "#0f0"}},
        "/R2": {"rect": "bottom-left 100 100", "Image": "BarBack"},
        "/R3": {"rect": "bottom-left 100 100", "Image": {"color": "#ff0"}}},
      "/Bar": {"rect": "bottom-left 220 150 300 40", "Image": {"sprite": "BarBack", "fillAmount": 0.5}},
      "/Text": {"rect": "bottom-left 220 220 360 100", "Label": {"text": "12", "fontSize": 48}}},
    "/Under": {"rect": "top-right -150 -150 200 200", "Image": {"color": "#0ff"}},
    "/Raised": {"rect": "top-right 0 0 200 200", "Canvas": {"sortingOrder": 1},
      "/Icon": {"rect": "fill", "Image": {"color": "#00f"}}},
    "/Pop": {"active": false, "rect": "center 0 100 200 200", "EaseIn": {}, "Image": {"color": "#f0f"}},
    "/Press": {"base": "UI/Button", "rect": "top-left 20 -20 220 68"}}})";

  struct Change {
    std::string_view name;
    std::function<void(SceneObject& half)> make;
    /// Frames to watch it for after it is made.
    int frames = 2;
    /// Whether it shows only after a frame has run.
    bool isSeenAtOnce = true;
  };

  // The dots make the screen longer than a run of the canvas's tree, so that runs begin inside the group and inside
  // the dots.
  void ShowBoth() {
    std::string dots;
    for (int i = 0; i < 150; i++) {
      dots += fmt::format(R"({}"/D{}": {{"rect": "bottom-left {} {} 6 6", "Image": {{"color": "#ccc"}}}})",
                          i ? ", " : "", i, i % 15 * 12, i / 15 * 12);
    }
    const auto at = [&](std::string_view x) {
      std::string screen(kScreen);
      screen.replace(screen.find("DOTS"), 4, dots);
      return screen.replace(screen.find("X 0 640"), 1, x);
    };
    kept = Spawn(at("0"));
    fresh = Spawn(at("640"));
    Step();
  }

  /// Draws a picture in which the second canvas builds all it draws anew.
  void CaptureBoth() {
    const Ref<SceneObject> poke = SceneObject::Create("Poke", fresh);
    Capture();
    Destroy(poke);
  }
  std::vector<Pixel> Half(int which) const {
    std::vector<Pixel> pixels;
    const int width = picture.Width() / 2;
    for (int y = 0; y < picture.Height(); y++) {
      for (int x = 0; x < width; x++) pixels.push_back(picture.At(which * width + x, y));
    }
    return pixels;
  }
  /// Pixels that differ by more than the rounding of the halves' places can explain.
  static int Unlike(const std::vector<Pixel>& one, const std::vector<Pixel>& other) {
    int unlike = 0;
    for (size_t i = 0; i < one.size(); i++) {
      const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= 2; };
      const Pixel &a = one[i], &b = other[i];
      unlike += !(near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a));
    }
    return unlike;
  }
  /// With a finger for each half.
  void Press(SceneObject& half, std::string_view name) {
    const Vec2 middle = half.FindDescendant(name)->GetComponent<RectTransform>()->BoundsIn(nullptr).Center();
    Input::PostTouch(half.IsWithin(*kept) ? 0 : 1, TouchPhase::Began, middle);
  }

  Ref<SceneObject> kept, fresh;
};

template <class T>
T& On(SceneObject& half, std::string_view name) {
  return *half.FindDescendant(name)->GetComponent<T>();
}

TEST_F(KeptCanvasTest, WhatAKeptBatchShowsFollowsEveryKindOfChange) {
  const Color kBlueColor = kBlue.ToColor();
  const std::vector<Change> changes{
      {"a colour", [&](SceneObject& half) { On<Image>(half, "R1").SetColor(kBlueColor); }},
      {"a fill", [](SceneObject& half) { On<Image>(half, "Bar").SetFillAmount(0.8f); }},
      {"a sprite", [](SceneObject& half) { On<Image>(half, "R1").SetSprite(Sprite::Find("Panel")); }},
      {"an override sprite",
       [](SceneObject& half) { On<Image>(half, "R2").SetOverrideSprite(Sprite::Find("Circle")); }},
      {"a text", [](SceneObject& half) { On<Label>(half, "Text").SetText("345"); }},
      {"a text in another script", [](SceneObject& half) { On<Label>(half, "Text").SetText("十二"); }},
      {"a font size", [](SceneObject& half) { On<Label>(half, "Text").SetFontSize(30); }},
      {"a mask's rectangle",
       [](SceneObject& half) {
         On<RectTransform>(half, "Mask").SetSizeDelta({300, 150});
       }},
      {"a group's alpha", [](SceneObject& half) { On<CanvasGroup>(half, "Group").SetAlpha(0.3f); }},
      {"a group switched off", [](SceneObject& half) { On<CanvasGroup>(half, "Group").SetEnabled(false); }},
      {"a mask switched off", [](SceneObject& half) { On<RectMask>(half, "Mask").SetEnabled(false); }},
      {"a graphic switched off", [](SceneObject& half) { On<Image>(half, "R3").SetEnabled(false); }},
      {"an object switched off", [](SceneObject& half) { half.FindDescendant("Row")->SetActive(false); }},
      {"a layout", [](SceneObject& half) { half.FindDescendant("R1")->SetActive(false); }},
      {"a moved parent",
       [](SceneObject& half) {
         On<RectTransform>(half, "Group").SetAnchoredPosition({40, 60});
       }},
      {"a turned object", [](SceneObject& half) { half.FindDescendant("Bar")->SetLocalRotation(Euler(0, 0, 30)); }},
      {"a new parent", [](SceneObject& half) { half.FindDescendant("R3")->SetParent(half.FindDescendant("Mask")); }},
      {"a sibling's place", [](SceneObject& half) { half.FindDescendant("Under")->SetSiblingIndex(0); }},
      {"an inner canvas's order", [](SceneObject& half) { On<Canvas>(half, "Raised").SetSortingOrder(-1); }},
      {"an inner canvas switched off", [](SceneObject& half) { On<Canvas>(half, "Raised").SetEnabled(false); }},
      {"a new graphic",
       [this](SceneObject& half) {
         Spawn(R"({"rect": "bottom-left 50 50 100 100", "Image": {"color": "#fff"}})", half.FindDescendant("Row"));
       }},
      {"a destroyed graphic", [](SceneObject& half) { Destroy(half.FindDescendant("R3")); }},
      {"an ease", [](SceneObject& half) { half.FindDescendant("Pop")->SetActive(true); }, 15},
      {"a fade",
       [](SceneObject& half) {
         On<Image>(half, "R1").FadeTint({1, 0, 0, 1}, 0.2f);
       },
       15},
      {"a press", [this](SceneObject& half) { Press(half, "Press"); }, 10},
      {"the screen's size",
       [this](SceneObject&) {
         GetHost().SetScreenSize({1600, 900});
       },
       2, false},
  };
  for (const Change& change : changes) {
    ShowBoth();
    CaptureBoth();
    const std::vector<Pixel> before = Half(0);
    change.make(*kept);
    change.make(*fresh);
    bool hasChanged = false;
    for (int frame = change.isSeenAtOnce ? 0 : 1; frame <= change.frames; frame++) {
      if (frame > 0) Step();
      CaptureBoth();
      const std::vector<Pixel> shown = Half(0);
      EXPECT_EQ(Unlike(shown, Half(1)), 0) << change.name << ", frame " << frame;
      hasChanged |= shown != before;
    }
    EXPECT_TRUE(hasChanged) << change.name;
    Destroy(kept);
    Destroy(fresh);
    Step();
  }
}

// What the device holds of a canvas's batches must not outlast them: the canvas changes while switched off, and one
// destroyed gives way to another, drawn at once.
TEST_F(KeptCanvasTest, ACanvasSwitchedOffOrMadeAgainBetweenPicturesShowsWhatItHoldsNow) {
  const auto expectHalvesAlike = [&](std::string_view when) {
    CaptureBoth();
    EXPECT_EQ(Unlike(Half(0), Half(1)), 0) << when;
    return Half(0);
  };
  ShowBoth();
  const std::vector<Pixel> first = expectHalvesAlike("at first");
  for (SceneObject* half : {kept.Get(), fresh.Get()}) {
    half->GetComponent<Canvas>()->SetEnabled(false);
    On<Image>(*half, "R1").SetColor(kBlue.ToColor());
  }
  EXPECT_TRUE(expectHalvesAlike("switched off") != first);
  for (SceneObject* half : {kept.Get(), fresh.Get()}) half->GetComponent<Canvas>()->SetEnabled(true);
  const std::vector<Pixel> changed = expectHalvesAlike("switched on again");
  EXPECT_TRUE(changed != first);

  Destroy(kept);
  Destroy(fresh);
  Step();
  ShowBoth();
  EXPECT_TRUE(expectHalvesAlike("made again") == first);
}

}  // namespace
}  // namespace engine
