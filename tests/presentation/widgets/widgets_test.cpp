/*
 * Runs small presentation widgets inside a live engine and checks what a player would see of them.
 * Tests build their objects from JSON under a canvas, then post touches or call methods, let
 * frames or seconds pass, and read the outcome back from components and scene objects. Gestures
 * are made of single touches with a frame after each, so a widget meets them spread over time. The
 * canvas belongs to the fixture, which is built anew for each test, so nothing carries over from
 * one to the next.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "presentation/buttons/image_tween_color.h"
#include "presentation/buttons/press_buttons.h"
#include "presentation/figures/main_menu_customization_controller.h"
#include "presentation/flights/collection_fly_item.h"
#include "presentation/flights/ui_fly_item.h"
#include "presentation/flights/view_fly_item.h"
#include "presentation/layout/canvas_printer.h"
#include "presentation/layout/fitters.h"
#include "presentation/layout/sorting_groups.h"
#include "presentation/widgets/drag_areas.h"
#include "presentation/widgets/page_viewer.h"
#include "presentation/widgets/ui_auto_scroll.h"
#include "presentation/widgets/window_handles.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  // Finds the component on the spawned root or anywhere below it, so a test can name a deep one
  // directly. The three frames let the widget get through its first updates before the test reads
  // or touches it.
  template <class T>
  Ref<T> Show(std::string_view json) {
    const Ref<T> found = Spawn(json, canvas)->GetComponentInChildren<T>();
    Step(3);
    return found;
  }
  // Every touch uses finger 0 and gets a frame of its own; two phases posted before one frame
  // would reach the widgets together.
  void Touch(TouchPhase phase, Vec2 position) {
    Input::PostTouch(0, phase, position);
    Step();
  }
  // The start is measured once, before the press, because the object may move under the finger. A
  // drag by (80, 0) passes through +40 and +80, and the release repeats the last position so that
  // it adds no movement of its own.
  void Drag(SceneObject& object, Vec2 by) {
    const Vec2 from = *UiQueries::ScreenCenter(object);
    Touch(TouchPhase::Began, from);
    Touch(TouchPhase::Moved, from + by / 2.0f);
    Touch(TouchPhase::Moved, from + by);
    Touch(TouchPhase::Ended, from + by);
  }

  // The parent that Show gives to what it spawns. It is not const because a test may put another
  // kind of canvas in its place.
  Ref<SceneObject> canvas = Spawn(R"({"base": "UI/Canvas"})");
};

TEST_F(WidgetsTest, AHeldButtonLetsGoWhenItIsHidden) {
  // The viewer has no page objects below it, yet the press must still set its index to 2, which
  // shows that the JSON arguments arrive at the method.
  const auto button = Show<HoldClickButton>(R"({"rect": "center 99 99", "NonDrawingGraphic": {},
      "HoldClickButton": {"onPress": [{"target": "Pages", "method": "SwitchPageTo", "arguments": [2, true]}]},
      "/Pages": {"rect": "fill", "PageViewer": {"viewPort": "..", "contentTransform": "."}}})");
  Touch(TouchPhase::Began, *UiQueries::ScreenCenter(button->Self()));
  EXPECT_TRUE(button->ButtonHold());
  EXPECT_EQ(button->GetComponentInChildren<PageViewer>()->CurrentIndex(), 2);
  // No Ended touch is posted, so hiding the object is the only thing that can end the hold.
  button->Self().SetActive(false);
  EXPECT_FALSE(button->ButtonHold());
}

TEST_F(WidgetsTest, PagesTurnOneAtATimeAndStopAtTheEnds) {
  const auto viewer = Show<PageViewer>(R"({"rect": "center 400 300", "Graphic": {},
      "PageViewer": {"duration": 0.1, "viewPort": ".", "contentTransform": "Pages", "pagePointContent": "Points"},
      "/Pages": {"rect": "fill", "/A": {}, "/B": {}}, "/Points": {"/A": {}, "/B": {}}})");
  // Pages count from 1. The first swipe goes back from page 1 and the third goes on from page 2,
  // the last; both must leave the index where it is.
  for (const auto& [swipe, page] : {std::pair(80.0f, 1), {-80, 2}, {-80, 2}, {80, 1}}) {
    Drag(viewer->Self(), {swipe, 0});
    // Twice the viewer's duration of 0.1, so the slide is over when the position is compared
    // exactly.
    RunFor(0.2f);
    EXPECT_EQ(viewer->CurrentIndex(), page);
    // The content moves left by one view width for each page after the first, so page 2 of a 400
    // wide view lies at -400.
    EXPECT_EQ(viewer->Self().Find("Pages")->LocalPosition().x, page == 1 ? 0 : -400);
    EXPECT_EQ(viewer->Self().Find("Points/B")->Active(), page == 2);
  }
}

TEST_F(WidgetsTest, ASelecterTurnsItsViewerToItsPage) {
  const auto viewer = Show<PageViewer>(R"({"rect": "center 400 300", "Graphic": {},
      "PageViewer": {"duration": 0.1, "viewPort": ".", "contentTransform": "Pages"},
      "/Pages": {"rect": "fill", "/A": {}, "/B": {}, "/C": {}},
      "/ToC": {"PageViewerSelecter": {"targetIndex": 3, "pageViewer": ".."}}})");
  // Goes from page 1 straight to page 3, so the content ends at -(3 - 1) * 400 = -800.
  viewer->Self().Find("ToC")->GetComponent<PageViewerSelecter>()->OnSelectPage();
  RunFor(0.2f);
  EXPECT_EQ(viewer->CurrentIndex(), 3);
  EXPECT_EQ(viewer->Self().Find("Pages")->LocalPosition().x, -800);
}

/// A swipe across a panel turns the figure on the stage; one that is mostly upright turns nothing.
TEST_F(WidgetsTest, SwipesAndDragsTurnWhatTheyHold) {
  // With a range of 30 degrees, the swipe (-120, 10) lies about 5 degrees off the horizontal and
  // counts, while (10, 120) lies about 85 degrees off and does not.
  const auto panel = Show<SwipePanel>(R"({"rect": "center 400 300", "Graphic": {}, "SwipePanel": {"angleRange": 30}})");
  // Collects the callbacks in the order they come: brackets for the start and end of a drag, a
  // letter for a turn. The upright swipe therefore leaves an empty pair.
  std::string heard;
  panel->LeftRoteAction = {this, [&] { heard += "L"; }};
  panel->RightRoteAction = {this, [&] { heard += "R"; }};
  panel->BeginDragAction = {this, [&] { heard += "("; }};
  panel->EndDragAction = {this, [&] { heard += ")"; }};
  for (const Vec2 swipe : {Vec2(-120, 10), Vec2(120, -10), Vec2(10, 120)}) Drag(panel->Self(), swipe);
  EXPECT_EQ(heard, "(L)(R)()") << "One swipe, however many moves it takes, counts once";

  const Ref<SceneObject> figure = Spawn("{}");
  const auto area = Show<DragImageArea>(R"({"rect": "center 400 300", "DragImageArea": {}})");
  // The figure is spawned apart from the area, so it is handed over here and not by a path in the
  // JSON.
  area->dragTarget = figure;
  Drag(area->Self(), {60, 0});
  // Dragging 60 to the right turns the figure by -60 degrees. Adding 360 before the remainder
  // makes -60 and 300 the same answer, whichever form the angles are stored in.
  EXPECT_NEAR(std::fmod(figure->LocalEulerAngles().y + 360, 360), 300, 0.5f);
}

TEST_F(WidgetsTest, ATouchedPanelComesToTheFrontAndACreditListRollsWhileLeftAlone) {
  const auto back = Show<FocusPanel>(R"({"rect": "center 200 200", "Graphic": {}, "FocusPanel": {}})");
  // Spawned after the panel, so it becomes the later sibling and the panel has a place to gain
  // when touched.
  Show<RectTransform>(R"({"rect": "center 50 50"})");
  Touch(TouchPhase::Began, *UiQueries::ScreenCenter(back->Self()));
  Touch(TouchPhase::Ended, *UiQueries::ScreenCenter(back->Self()));
  EXPECT_EQ(back->Self().SiblingIndex(), canvas->ChildCount() - 1);

  // The content is 1000 high in a view of 200, which leaves 800 to roll through. A normalized
  // position of 1 is the top and 0 the bottom.
  const auto list = Show<UIAutoScrollRect>(R"({"rect": "center 200 200", "UIAutoScrollRect": {"content": "Content"},
      "UIAutoScroll": {"speed": 0.5}, "/Content": {"rect": "top 200 1000"}})");
  EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
  RunFor(1.5f);
  EXPECT_LT(list->VerticalNormalizedPosition(), 1);
  RunFor(2);
  EXPECT_GT(list->VerticalNormalizedPosition(), 0.5f) << "It starts again from the top";
}

/// What lays a panel out at once, or holds its edges.
TEST_F(WidgetsTest, LayoutHelpersSettleAtOnce) {
  // Two children of 40 make a column of 80, while the panels start at a height of 10, so a height
  // of 80 proves that the layout ran.
  constexpr std::string_view kColumn = R"("ColumnLayout": {}, "SizeFitter": "Height",
      "/A": {"rect": "center 100 40"}, "/B": {"rect": "center 100 40"})";
  // Spawned inactive so that switching it on is what triggers the layout. The doubled braces are
  // how fmt writes a single one.
  const auto fitted = Spawn(
      fmt::format(R"({{"active": false, "rect": "center 100 10", "ContentFitterGroup": {{}}, {}}})", kColumn), canvas);
  const auto rebuilt = Spawn(
      fmt::format(R"({{"active": false, "rect": "center 100 10", "AutoRebuildLayout": {{}}, {}}})", kColumn), canvas);
  fitted->SetActive(true);
  rebuilt->SetActive(true);
  // No frame passes between switching on and reading; a layout left for the next frame would fail
  // here.
  EXPECT_EQ(fitted->GetComponent<RectTransform>()->Size().y, 80);
  EXPECT_EQ(rebuilt->GetComponent<RectTransform>()->Size().y, 80);

  const auto pinned = Show<RectTransform>(R"({"rect": "fill 10", "UIContentFitter": {}})");
  // Moves the edges from their 10 to 30. One frame later the fitter must have put them back.
  pinned->SetOffsets({30, 30}, {-30, -30});
  Step();
  EXPECT_EQ(pinned->OffsetMin(), Vec2(10, 10));
}

/// A panel keeps clear of the notch and the rounded corners that the device reports, as they come and go.
TEST_F(WidgetsTest, PanelsKeepInsideTheSafeAreaOfTheScreen) {
  const auto bounds = Show<SetCanvasBounds>(
      R"({"rect": "fill", "/Panel": {"rect": "fill"}, "SetCanvasBounds": {"panels": ["Panel"]}})");
  const auto panel = bounds->Self().Find("Panel")->GetComponent<RectTransform>();
  EXPECT_EQ(panel->AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(panel->AnchorMax(), Vec2(1, 1));

  // On a screen of 1280 by 720 the left edge comes to 64 / 1280 = 0.05, the bottom to 36 / 720 =
  // 0.05 and the right to 1 - 128 / 1280 = 0.9. Heights count from the bottom, so the lower inset
  // raises the first corner of the safe area.
  GetHost().SetSafeInsets({.left = 64, .top = 0, .right = 128, .bottom = 36});
  Step();
  EXPECT_EQ(bounds->GetSafeArea(), Rect::FromCorners({64, 36}, {1280 - 128, 720}));
  EXPECT_NEAR(panel->AnchorMin().x, 0.05f, 1e-5f);
  EXPECT_NEAR(panel->AnchorMin().y, 0.05f, 1e-5f);
  EXPECT_NEAR(panel->AnchorMax().x, 0.9f, 1e-5f);
  EXPECT_NEAR(panel->GetRect().width, 1280 * 0.85f, 0.01f) << "A canvas at its design size spans the pixels";

  // Taken as they are, these would put the left edge far to the right of the right one and turn
  // the panel inside out.
  GetHost().SetSafeInsets({.left = 5000, .top = 0, .right = 5000, .bottom = 0});
  Step();
  EXPECT_GT(panel->AnchorMax().x, panel->AnchorMin().x) << "Insets wider than the screen still leave a panel";

  // With no insets the panel must return to the full screen, so the anchors cannot be worked out
  // from their previous values.
  GetHost().SetSafeInsets({});
  Step();
  EXPECT_EQ(panel->AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(panel->AnchorMax(), Vec2(1, 1));
}

/// The icon on a button tints with it: pressed while held, plain when let go, grey while the button is off.
TEST_F(WidgetsTest, AnIconDimsWithItsButton) {
  // The icon lies over the middle of the button, where the touch lands, and its image is no
  // raycast target, so the press reaches the button below it.
  const auto button = Show<PressButton>(R"({"rect": "center 120 120", "Image": {}, "PressButton": {
      "onPress": [{"target": "Icon", "method": "OnButtonPressed"}],
      "onPressRelease": [{"target": "Icon", "method": "OnButtonRelease"}]},
      "/Icon": {"rect": "center 60 60", "Image": {"raycastTarget": false}, "ImageTweenColor": {"sourceButton": ".."}}})");
  const auto icon = button->Self().Find("Icon")->GetComponent<Image>();
  const Vec2 centre = *UiQueries::ScreenCenter(button->Self());
  Touch(TouchPhase::Began, centre);
  RunFor(0.2f);
  EXPECT_EQ(icon->Tint(), button->GetColors().pressed);
  Touch(TouchPhase::Ended, centre);
  RunFor(0.2f);
  EXPECT_EQ(icon->Tint(), button->GetColors().normal);
  // No touch goes with this change, so the icon has to take the disabled colour without a press or
  // a release.
  button->SetInteractable(false);
  RunFor(0.2f);
  EXPECT_EQ(icon->Tint(), button->GetColors().disabled);
}

TEST_F(WidgetsTest, ADraggedItemLandsInItsGap) {
  const auto row = Show<RectTransform>(R"({"rect": "center 300 100", "RowLayout": {},
      "/A": {"Graphic": {}, "DraggableItem": {}}, "/B": {"Graphic": {}}, "/C": {"Graphic": {}}})");
  const auto item = row->Self().Find("A");
  // Carries A past B but not past C, so the order becomes B, A, C. The count of three shows that
  // nothing extra, such as a placeholder for the gap, stays in the row.
  Drag(*item, {130, 0});
  EXPECT_EQ(row->Self().ChildCount(), 3);
  EXPECT_EQ(item->SiblingIndex(), 1);
}

TEST_F(WidgetsTest, AWindowFollowsItsHandlesWithinItsLimits) {
  const auto window = Show<RectTransform>(R"({"rect": "center 200 200",
      "/Title": {"rect": "top 200 40", "Graphic": {}, "DragPanel": {}},
      "/Corner": {"rect": "bottom-right 40 40", "Graphic": {}, "ResizePanel": {"minSize": 100, "maxSize": 300}}})");
  Drag(*window->Self().Find("Title"), {60, -40});
  // The corner is at the bottom right and y points up, so moving it by 50 shrinks the height from
  // 200 to 150. The width would grow to 400 and stops at the maximum of 300. The position set by
  // the title drag must not change with the size.
  Drag(*window->Self().Find("Corner"), {200, 50});
  EXPECT_EQ(window->AnchoredPosition(), Vec2(60, -40));
  EXPECT_EQ(window->Size(), Vec2(300, 150));
}

TEST_F(WidgetsTest, ACircleRunsFromTheLeftThroughTheBottom) {
  // The component found sits on a sibling of Items, which is why the path climbs to the parent
  // first.
  const auto menu = Show<RectTransform>(R"({"/Arrow": {"rect": "center 9 9"}, "/Items": {
      "CircleLayoutController": {"outerRadius": 100, "downOffset": [0, -5], "rightOffset": [7, 0],
                                 "arrowItems": ["../Arrow", "../Arrow", "../Arrow"]},
      "/A": {"rect": "center 9 9"}, "/B": {"rect": "center 9 9"}, "/C": {"rect": "center 9 9"}}})")
                        ->Self()
                        .Find("../Items");
  // Three items share the half circle of radius 100. A is at the left without an offset, B at the
  // bottom with -5 added to -100, and C at the right with 7 added to 100.
  for (const auto& [name, place] : {std::pair("A", Vec3(-100, 0, 0)), {"B", {0, -105, 0}}, {"C", {107, 0, 0}}}) {
    EXPECT_LT(glm::distance(menu->Find(name)->LocalPosition(), place), 0.01f) << name;
  }
}

TEST_F(WidgetsTest, AGraphicThatFacesAwayIsNotHit) {
  // Has to come before Show, which parents the card to whatever this member holds at that moment.
  canvas = Spawn(R"({"base": "UI/GameCanvas"})");
  const auto card = Show<Button>(R"({"Graphic": {}, "Button": {}})");
  EXPECT_EQ(UiQueries::Pressable().size(), 1u);
  // Half a turn shows the card's back. The query follows without a frame between, so it must go by
  // the current rotation.
  card->Self().Rotate(Yaw(180));
  EXPECT_TRUE(UiQueries::Pressable().empty());
}

TEST_F(WidgetsTest, InlinePicturesAreReusedAndABadNameCostsOnlyItself) {
  const auto label = Show<Label>(
      R"({"rect": "center 400 80", "EmojiEffect": {}, "Label": "<quad name=Icon_key /><quad name=Icon_key />"})");
  // The first text made two pictures. The bad name leaves the first one hidden and unused, while
  // the second is taken again at size 50, so there are still two children.
  label->SetText("<quad name=Nothing /><quad name=Icon_key size=50 />");
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Invalid sprite name Nothing")));
  EXPECT_EQ(label->Self().ChildCount(), 2);
  EXPECT_FALSE(label->Self().Child(0).Active());
  EXPECT_EQ(label->Self().Child(1).GetComponent<RectTransform>()->Size(), Vec2(50));
}

TEST_F(WidgetsTest, APrinterKeepsViewsOnlyForTheSectionsInSight) {
  const auto printer = Show<CanvasPrinter>(R"({"rect": "center 100 100", "ScrollView": {"content": "Content"},
      "/Content": {"rect": "top 100 100"}, "CanvasPrinter": {"data": {"width": 100, "height": 1200, "nodeList": [
        {"viewTemplate": "@UI/Icon", "metadata": "top", "rect": [0, 0, 50, 50]},
        {"viewTemplate": "@UI/Divider", "metadata": "line", "index": 9, "lowDepth": true, "rect": [0, 0, 50, 1100]},
        {"viewTemplate": "@UI/Icon", "metadata": "bottom", "rect": [0, 1000, 50, 50]}]}}})");
  std::string changes;
  // Both listeners join after Show has let the first views appear, so the creation of the top icon
  // and the divider is not in the string.
  printer->ObjectCreated.Add(this,
                             [&](const CanvasPrinter::ObjectEventArgs& args) { changes += "+" + args.node.metadata; });
  printer->ObjectDestroyed.Add(
      this, [&](const CanvasPrinter::ObjectEventArgs& args) { changes += "-" + args.node.metadata; });
  RectTransform& content = *printer->GetComponent<ScrollView>()->Content();
  // The view is 100 high. At 500 it has left the top icon, which ends at 50; at 1000 it reaches
  // the bottom icon. The divider runs from 0 to 1100 and is in sight at every stop, so it is
  // neither destroyed nor made again.
  for (const float scrolled : {50, 500, 1000}) {
    content.SetAnchoredPosition({0, scrolled});
    Step();
  }
  EXPECT_EQ(changes, "-top+bottom");
  EXPECT_EQ(content.Self().ChildCount(), 2);
  EXPECT_EQ(content.Self().Child(0).Name(), "Divider");
}

TEST_F(WidgetsTest, SortingOrdersReachModifiersAndLateItems) {
  const auto group = Show<CanvasSortingGroup>(R"({"Canvas": {}, "CanvasSortingGroup": {},
      "/Above": {"ParticleSystem": {}, "SortingGroupModifier": 5},
      "/Fixed": {"Canvas": {}, "SortingGroupModifier": {"modifyType": "Override", "value": 5}}})");
  group->ApplySortingOrder(300);
  // Spawned after the order was applied, and nothing applies it again: the item must fetch the 300
  // itself and add its 1.
  Spawn(R"({"ParticleSystem": {}, "CreateItemSortingGroupModifier": {"value": 1}})", group->Self());
  std::vector<int> orders;
  for (const auto& drawable : group->GetComponentsInChildren<Drawable>()) orders.push_back(drawable->SortingOrder());
  // In the order of the hierarchy: the group's own 300, then 300 + 5, then the override that
  // ignores the group, then the late 300 + 1.
  EXPECT_THAT(orders, testing::ElementsAre(300, 305, 5, 301));
}

TEST_F(WidgetsTest, EachFlightKeepsItsOwnClockInAPause) {
  const auto reward = Show<UIFlyItem>(R"({"Image": {}, "UIFlyItem": {"holdTime": 0.1, "duration": 0.2, "icon": "."}})");
  const auto card = Show<CollectionFlyItem>(R"({"CollectionFlyItem": {}})");
  const auto spark = Show<ViewFlyItem>(R"({"ViewFlyItem": {"duration": 0.2}})");
  // Game time stands still from here, so whatever lands in the next 60 frames does not depend on
  // it.
  Time::SetScale(0);
  int landed = 0;
  reward->SetIcon("Icon_key");
  reward->StartFlyingFromUI2UI({}, kUp, {this, [&] { ++landed; }}, true);
  spark->StartFlying(nullptr, {}, kUp, {this, [&] { ++landed; }});
  // Has no callback, so the card never adds to the count; its landing is read from FlyDown
  // instead.
  card->DoFly(kUp, nullptr);
  Step(60);
  EXPECT_EQ(landed, 1);
  // The reward is gone once it has landed, the spark still waits for game time and the card is
  // down. When time runs again, only the spark is left to raise the count to 2.
  EXPECT_TRUE(!reward && spark && card->FlyDown());
  Time::SetScale(1);
  Step(60);
  EXPECT_EQ(landed, 2);
}

TEST_F(WidgetsTest, TheMenuStageShowsOneModelAndOnlyItsStand) {
  const auto stage = Show<MainMenuCustomizationController>(
      R"({"/Hero": {}, "/Foe": {}, "MainMenuCustomizationController": {"mainMenuModels": [
      {"modelItemType": "Character", "root": "Hero", "resourcesPath": "Figure"},
      {"modelItemType": "Enemy", "root": "Foe", "resourcesPath": "Figure"}]}})");
  stage->ChangeModelAvater("Knight", ModelItemType::Character);
  Step(2);
  const auto knight = stage->CurrentModel();
  stage->ChangeModelAvater("Slime", ModelItemType::Enemy);
  Step(2);
  // One check for two facts: the reference to the knight has become empty because its object was
  // destroyed, and the stand it stood on is switched off.
  EXPECT_FALSE(knight || stage->Self().Find("Hero")->Active());
  stage->CloseModelRoot();
  // Asks for the model that was shown last. It must appear again although the name has not changed
  // since the stage was closed.
  stage->ChangeModelAvater("Slime", ModelItemType::Enemy);
  Step(2);
  EXPECT_TRUE(stage->CurrentModel()->IsActiveInHierarchy());
}

}  // namespace
}  // namespace presentation
