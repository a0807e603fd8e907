/*
 * Drives the UI controls with simulated fingers, wheel and typed text, then checks the values they
 * announce and where their parts come to lie. Each test builds its tree with Show and finds the
 * objects by name. Record writes announced values into one list per test, so the order between two
 * controls or two events is checked too.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/page_scroller.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/label.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
 protected:
  template <class T>
  void Record(Event<T>& event) {
    event.Add(this, [this](T value) { notices.push_back(fmt::format("{}", value)); });
  }

  std::vector<std::string> notices;
};

TEST_F(ControlsTest, AButtonCallsWhatContentNamesAndAMisspeltMethodIsReported) {
  // A's click runs B's Click, whose own handler misspells a method of A. The content check reports
  // that once, for B alone; tapping A reaches it through B and reports it again.
  Show(R"("/A": {"base": "UI/Button", "Button": {"onClick": [{"target": "../B", "method": "Click"}]}},
    "/B": {"Button": {"onClick": [{"target": "../A", "method": "Clik"}]}, "rect": "top 9 9"})");
  Get<Button>("A").CheckContent();
  Get<Button>("B").CheckContent();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Clik")));
  Tap("A");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Clik")));
}

TEST_F(ControlsTest, TabsKeepExactlyOneOn) {
  Show(R"("/Tabs": {"base": "UI/Tabs", "/A": {"base": "UI/Tab", "Toggle": true}, "/B": {"base": "UI/Tab"}})");
  Record(Get<Toggle>("A").ValueChanged);
  Record(Get<Toggle>("B").ValueChanged);
  // A is already on, so this announces nothing, and neither does the second tap on B.
  Get<Toggle>("A").SetIsOn(true);
  Tap("B");
  Tap("B");
  EXPECT_THAT(notices, ElementsAre("false", "true"));
  EXPECT_FALSE(Named("A").Find("On")->Active());
  EXPECT_TRUE(Named("B").Find("On")->Active());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Show(
      R"("/S": {"base": "UI/Slider", "rect": "bottom-left 244 64", "Slider": {"maxValue": 10, "wholeNumbers": true}})");
  Slider& slider = Get<Slider>("S");
  Record(slider.ValueChanged);
  // Pressing the middle of the 244 wide slider gives 5; one step far past its end gives 10.
  // Setting 12 is then cut to 10 and goes unannounced, while the lower maximum pulls the value to
  // 4.
  Drag({122, 30}, {900, 300}, 1);
  EXPECT_EQ(ScreenRect("Handle").Center().x, 222);
  slider.SetValue(12);
  slider.SetMaxValue(4);
  EXPECT_THAT(notices, ElementsAre("5", "10", "4"));
}

TEST_F(ControlsTest, AListTakesTheDragFromItsButtonCoastsAndSpringsBack) {
  Show(R"("/List": {"base": "UI/ScrollList", "rect": "bottom-left 300 306",
    "/#Content": {"/Row": {"base": "UI/Button", "rect": "center 100 984"}}})");
  ScrollView& list = Get<ScrollView>("List");
  auto offset = [&] { return list.Content()->AnchoredPosition().y; };
  Get<Button>("Row").Clicked.Add(this, [] { ADD_FAILURE() << "a drag clicked"; });
  EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);

  // The finger rises 220 in 11 steps of 20, but the content follows by 200: the first 20 go before
  // the drag takes hold. Drag leaves the finger down, so the press is seen to be dropped before
  // the release.
  Drag({100, 50}, {100, 270}, 11);
  EXPECT_NEAR(offset(), 200, 0.1);
  EXPECT_FALSE(Get<Button>("Row").IsPressed());
  Finger(TouchPhase::Ended, {100, 270});
  RunFor(3);
  EXPECT_NEAR(offset(), 700, 0.5);

  list.SetVerticalNormalizedPosition(1);
  Drag({100, 250}, {100, 50});
  EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Finger(TouchPhase::Ended, {100, 50});
  RunFor(2);
  EXPECT_NEAR(offset(), 0, 0.5);

  Get<Scrollbar>("Scrollbar").SetValue(0.5f);
  EXPECT_NEAR(offset(), 350, 0.1);
  Input::PostMousePosition(Vec2(100));
  Input::PostScroll(-1);
  Step();
  EXPECT_NEAR(offset(), 410, 0.1);
}

TEST_F(ControlsTest, APageScrollerTurnsOnAFlickAndReturnsFromASlowPull) {
  Show(R"("/Pages": {"rect": "bottom-left 400 200", "Image": {}, "PageScroller": {"content": "Content"},
    "/Content": {"rect": "fill", "/A": {"rect": "fill"}, "/B": {"rect": "fill"}}})");
  Record(Get<PageScroller>("Pages").PageChanged);
  Record(Get<PageScroller>("Pages").SelectionChangeEnded);
  for (int frames : {60, 4}) {
    // Both pulls cover 100 of the page's 400. Over 60 frames the page falls back and a single 0 is
    // noted; over 4 it turns, and both events note 1.
    Drag({300, 50}, {200, 50}, frames);
    Finger(TouchPhase::Ended, {200, 50});
    RunFor(1);
  }
  EXPECT_THAT(notices, ElementsAre("0", "1", "1"));
  EXPECT_EQ(ScreenRect("B"), (Rect{0, 0, 400, 200}));
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAChoiceOrBesideIt) {
  Show(R"("/D": {"base": "UI/Dropdown", "rect": "bottom 280 64", "Dropdown": {"options": ["a", "b", "c"]}})");
  Record(Get<Dropdown>("D").ValueChanged);
  Tap("D");
  // The control takes up the bottom 64 of the screen, so the list opens upward from its top edge.
  EXPECT_EQ(ScreenRect("List").y, 64);
  Tap("Option2");
  EXPECT_EQ(Get<Label>("Label").Text(), "c");
  Tap("D");
  Tap({10, 700});
  EXPECT_FALSE(Named("List").Active());
  EXPECT_THAT(notices, ElementsAre("2"));
}

TEST_F(ControlsTest, AnInputFieldTakesValidTextOnlyWhileEdited) {
  Show(R"("/F": {"base": "UI/InputField", "InputField": {"characterLimit": 3}})");
  InputField& field = Get<InputField>("F");
  field.SetValidator({this, [](const std::string&, int, char32_t typed) { return typed == '!' ? U'\0' : typed; }});
  Record(field.EditEnded);
  auto type = [this](const char* text) { Input::PostText(text), Step(); };
  type("x");
  Tap("F");
  // The validator refuses "!", the backspace removes the second 龙, and "b" makes three characters,
  // so "c" is dropped. The limit counts characters, not bytes. In the second edit the line break
  // ends editing, which is why "z" is lost.
  type("a!龙龙\bbc");
  Tap({5, 5});
  Tap("F");
  type("\b\nz");
  EXPECT_THAT(notices, ElementsAre("a龙b", "a龙"));
}

}  // namespace
}  // namespace engine
