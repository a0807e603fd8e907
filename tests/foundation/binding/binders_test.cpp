/*
 * Runs the binders on views built from JSON inside a canvas bound to a Stall. Tests change a
 * property of the stall and read the control, or change the control and read the stall; First and
 * Second take values of many types, Gold a number. Tables of cases cover binders that simply carry
 * a value, and separate tests cover what depends on frames, pauses, rebinding or a source that
 * goes away. A view is destroyed and a step run before the next case, so that an old binder
 * doesn't react to the new value.
 */
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/page_scroller.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/label.h"
#include "presentation/binding/button_binders.h"
#include "stall.h"

namespace foundation::stall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BindersTest : public StallTest {
 protected:
  /// The component of that class name, for reading and writing by reflection.
  static Value ComponentOf(const Ref<SceneObject>& object, std::string_view name) {
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
      if (component->ClassName() == name) return component;
    }
    // An empty value stands for a component the object doesn't have.
    return {};
  }
};

// The value is set before the view is built, so these cases cover what a binder shows on binding,
// not on a later change.
TEST_F(BindersTest, DisplayBindersDriveTheirElements) {
  // Some values are converted on the way. Null replaces the text "x" with an empty one, and the
  // text "0.5" becomes a number for Alpha. A masked fill of 1.5 is held to 1, which puts the
  // element at its end position of 80. The reverted mask fill leaves 1 - 0.25 of 101, which is
  // 75.75, rounded to 76. "Other" matches no config, so ColorSetter falls back to its default
  // colour.
  const struct {
    const char* members;
    Value bound;
    const char* element;
    const char* property;
    Value shown;
  } cases[] = {
      {R"("Label": {"text": "x"}, "TextBinder": "First")", nullptr, "Label", "Text", ""},
      {R"("Label": {}, "CultureTextBinder": {"textSourcePath": "First", "textFormatString": "{0:N0}"})", 1234567,
       "Label", "Text", "1,234,567"},
      {R"("Image": {}, "ColorBinder": "First")", kBlack, "Image", "Color", kBlack},
      {R"("Image": {}, "FillAmountBinder": "First")", 0.25, "Image", "FillAmount", 0.25f},
      {R"("Button": {}, "InteractableBinder": {"path": "First", "targets": ["."]})", false, "Button", "Interactable",
       false},
      {R"("rect": "center 9 9", "RectTransformBinder": {"sizeDeltaPath": "First"})", Vec2(3, 4), "RectTransform",
       "SizeDelta", Vec2(3, 4)},
      {R"("rect": "center 9 9", "MaskedFillAmountBinder": {"path": "First", "target": ".", "positionEnd": [80, 0]})",
       1.5, "RectTransform", "AnchoredPosition", Vec2(80, 0)},
      {R"("rect": "center 101 9", "MaskFillBinder": {"fillAmountSourcePath": "First", "revert": true})", 0.25,
       "RectTransform", "SizeDelta", Vec2(76, 9)},
      {R"("CanvasGroup": {},
          "CustomizedBinder": {"target": ":CanvasGroup", "configs": [{"path": "First", "targetPath": "Alpha"}]})",
       "0.5", "CanvasGroup", "Alpha", 0.5f},
      {R"("Image": {}, "ColorSetter": {"path": "First", "configs": [{"value": "True", "color": "#000"}]})", true,
       "Image", "Color", kBlack},
      {R"("Image": {}, "ColorSetter": {"path": "First", "defaultColor": "#0000"})", "Other", "Image", "Color", kClear},
      {R"("Dropdown": {}, "DropdownBinder": {"valuePath": "Gold", "stringOptionsPath": "First"})",
       Value::List{"a", "b"}, "Dropdown", "Value", 0},
  };
  for (const auto& one : cases) {
    stall->SetFirst(one.bound);
    const Ref<SceneObject> view = View(one.members);
    EXPECT_EQ(ComponentOf(view, one.element).Get(one.property), one.shown) << one.members;
    Destroy(view);
    Step();
  }
}

TEST_F(BindersTest, InputBindersShowTheSourceAndWriteChangesBack) {
  const struct {
    const char* members;
    const char* control;
    const char* property;
    Value bound;
    Value entered;
  } cases[] = {
      {R"("Slider": {}, "SliderBinder": {"valuePath": "First", "maxValuePath": "Gold"})", "Slider", "Value", 150.0f,
       20.0f},
      {R"("Scrollbar": {}, "ScrollbarBinder": "First")", "Scrollbar", "Value", 0.5f, 0.25f},
      {R"("Toggle": {}, "ToggleBinder": "First")", "Toggle", "IsOn", true, false},
      {R"("Dropdown": {}, "DropdownBinder": {"valuePath": "First", "stringOptionsPath": "Second"})", "Dropdown",
       "Value", 2, 1},
      {R"("InputField": {}, "InputFieldBinder": "First")", "InputField", "Text", "old", "new"},
      {R"("/Page": {"rect": "top * 500"}, "ScrollView": {"content": "Page"}, "ScrollRectBinder": "First")",
       "ScrollView", "NormalizedPosition", Vec2(0, 0.5f), Vec2(0, 0.25f)},
  };
  // The slider takes its maximum from Gold, and 150 has to lie within it or the slider would not
  // show it unchanged.
  stall->SetGold(200);
  // Three options make index 2 valid for the dropdown.
  stall->SetSecond(Value::List{"a", "b", "c"});
  for (const auto& one : cases) {
    stall->SetFirst(one.bound);
    const Ref<SceneObject> view = View(one.members);
    // The Value refers to the live component, so Set below changes the control itself although
    // this variable is const.
    const Value control = ComponentOf(view, one.control);
    EXPECT_EQ(control.Get(one.property), one.bound) << one.members;
    control.Set(one.property, one.entered);
    Destroy(view);
    Step();
    // Read after the view is gone, so this also shows that unbinding leaves the entered value in
    // the source.
    EXPECT_EQ(stall->First(), one.entered) << one.members;
  }
}

// The slider still holds 150 when the new stall with its lower maximum comes in. Holding the
// slider to that maximum must not pass for an edit by the player, or the result would be written
// over the new stall's First, which has to stay 5.
TEST_F(BindersTest, RebindingAControlWritesNothingIntoTheNewSource) {
  stall->SetGold(200);
  stall->SetFirst(150.0f);
  const Ref<SceneObject> view = View(R"("Slider": {}, "SliderBinder": {"valuePath": "First", "maxValuePath": "Gold"})");
  Destroy(stall);
  Step();
  stall = Spawn(R"({"Stall": {}})")->GetComponent<Stall>();
  stall->SetGold(10);
  stall->SetFirst(5.0f);
  Step();
  EXPECT_EQ(stall->First(), Value(5.0f));
  EXPECT_EQ(view->GetComponent<Slider>()->GetValue(), 5);
}

TEST_F(BindersTest, AnInputFieldIsVettedAndWrittenBackWhenTheEditEnds) {
  const Ref<InputField> field = View(R"("InputField": {}, "InputFieldBinder":
      {"textPath": "First", "validateInputPath": "DigitsOnly", "updateSourceTrigger": "EditEnd"})")
                                    ->GetComponent<InputField>();
  field->BeginEdit();
  // The validator refuses the x alone, so the two digits around it remain and give 42.
  Input::PostText("4x2");
  Step();
  // With EditEnd as the trigger, typing changes the field but not yet the source.
  EXPECT_TRUE(stall->First().IsNull());
  field->EndEdit();
  EXPECT_EQ(stall->First(), Value("42"));
}

TEST_F(BindersTest, AButtonReportsEachLockingOnceAndIgnoresClicksWhileUnbound) {
  int runs = 0, changes = 0;
  bool able = true;
  stall->SetFirst(MakeCommand(
      this, [&] { ++runs; }, [&] { return able; }));
  const Ref<SceneObject> view = View(R"("Image": {}, "Button": {}, "ButtonBinder": "First")");
  // Added after the view is bound, so the state taken over on binding is not counted.
  view->GetComponent<presentation::ButtonBinder>()->interactableEvent.Add(this, [&] { ++changes; });

  // Changing able announces nothing, so the binder has to notice by itself during the steps. Three
  // steps follow each change, yet each is reported once: one locking and one unlocking make 2.
  able = false;
  view->GetComponent<Button>()->Click();
  Step(3);
  able = true;
  Step(3);
  Click(view);
  Destroy(stall);
  Step();
  Click(view);
  // Of the three clicks only the second counts: the first meets a locked command and the last
  // comes after the source is gone.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(changes, 2);
}

TEST_F(BindersTest, AComponentIsLentWhileItsViewIsBound) {
  const Ref<SceneObject> view = View(R"("Label": {}, "ComponentGetter": {"path": "First", "target": ":Label"})");
  EXPECT_EQ(view->GetComponent<Label>(), stall->First().TryObject<Label>());
  // Only the binder goes and the label lives on, so the null below comes from the binder taking
  // the label back, not from the label's death.
  Destroy(view->GetComponent<Binder>());
  Step();
  EXPECT_TRUE(stall->First().IsNull());
}

TEST_F(BindersTest, SelectorsShowExactlyTheChosenObjects) {
  // A config shows its object when its number is less than the value: at 2, 0 and 1 pass and the
  // third config's 2 does not, which gives A and B.
  const char* stars =
      R"("IntSelector": {"path": "First", "testFunction": "Less", "configs": [[0, "A"], [1, "B"], [2, "C"]]})";
  // Both configs name Add and the first one wins, so C stays hidden. The names are compared with
  // case, so "add" matches neither and shows nothing.
  const char* states = R"("StringSelector": {"path": "First", "configs": [["Add", "A", "B"], ["Add", "C"]]})";
  // Gold stays 0 in this test, which counts as false and is inverted to true, so First alone
  // decides.
  const char* all = R"("MultiConditionBinder": {"type": "And", "targets": ["A"], "inverseTargets": ["B", "C"],
                       "paths": ["First", {"path": "Gold", "valueInverse": true}]})";
  // An object in both lists, like B in the first case, is shown whichever way the condition goes.
  // Flags match on any shared bit: 6 is 2 + 4, so B matches by 2 and C by the 4 within 12, while
  // neither 1 nor 0 shows A. MultiConditionBinder without a type is content with one true path. A
  // BoolSelector without targets switches its own object, so D vanishes and A, B and C stay.
  const std::tuple<const char*, Value, const char*> cases[] = {
      {R"("BoolSelector": {"path": "First", "inverse": true, "targets": ["A", "B"], "inverseTargets": ["B", "C"]})",
       true, "BC"},
      {stars, 2, "AB"},
      {stars, 5, "ABC"},
      {states, NotifyCollectionChangedAction::Add, "AB"},
      {states, "add", ""},
      {R"("FlagsEnumBinder": {"path": "First", "configs": [[1, "A"], [2, "B"], [12, "C"], [0, "A"]]})", 6, "BC"},
      {all, true, "A"},
      {all, false, "BC"},
      {R"("MultiConditionBinder": {"paths": ["First", "Gold"], "targets": ["A"], "inverseTargets": ["B", "C"]})", true,
       "A"},
      {R"("/D": {"BoolSelector": "First"})", false, "ABC"},
  };
  for (const auto& [members, value, shown] : cases) {
    // The view is bound to null first, so the value under test reaches it as a change.
    stall->SetFirst(nullptr);
    const Ref<SceneObject> view = View(fmt::format(R"("/A": {{}}, "/B": {{}}, "/C": {{}}, {0})", members));
    stall->SetFirst(value);
    EXPECT_EQ(Shown(*view), shown) << members;
    Destroy(view);
    Step();
  }
}

TEST_F(BindersTest, AStyleGoesOnPastAPropertyThatIsNotThere) {
  const Ref<Label> label = View(R"("Label": {}, "CustomizedSetter": {"path": "First", "target": ":Label",
      "defaultStyle": [{"targetPath": "Text", "value": "plain"}],
      "configs": [{"value": "Loud", "style": [{"targetPath": "Volume", "value": 11}, {"targetPath": "Color", "value": "#000"}]}]})")
                               ->GetComponent<Label>();
  EXPECT_EQ(label->Text(), "plain");
  // Volume stands before Color in this style, so stopping at the failure would leave the colour as
  // it was.
  stall->SetFirst("Loud");
  EXPECT_EQ(label->GetColor(), kBlack);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid propery Volume, targetType=Label")));
}

TEST_F(BindersTest, AnAnimatorGetsItsValueAndAFreshCueBackWhenItIsShown) {
  Content::Mount(
      "animators/StallChest.json",
      R"({"parameters": {"Full": false}, "layers": {"0": {"Shut": {"clip": ""}, "Ajar": {"clip": "", "on": "Open"}}}})");
  AnimatorTrigger open;
  // SetTrigger is called on open below and has to reach the binder through the stall's value, so
  // both must stand for one cue.
  stall->SetFirst(open);
  const Ref<SceneObject> chest = View(R"("AnimatorBinder": {"path": "First", "parameterName": "Open"},
      "AnimatorBinder#full": {"path": "Second", "parameterType": "Bool", "parameterName": "Full"},
      "Animator": "StallChest")");
  const Ref<Animator> animator = chest->GetComponent<Animator>();
  // A cue given while the chest is hidden still counts when it is shown one frame later, but is
  // stale after three. The bool has no such age and is right both times. The second round starts
  // with Open still set from the first, so hiding the chest must also clear a trigger that was not
  // used.
  for (const int frames : {1, 3}) {
    chest->SetActive(false);
    stall->SetSecond(true);
    open.SetTrigger();
    Step(frames);
    chest->SetActive(true);
    EXPECT_TRUE(animator->GetBool("Full"));
    EXPECT_EQ(animator->GetBool("Open"), frames == 1);
  }
  Destroy(stall);
  Step();
  // With the source gone the binder no longer listens, so a new cue must not reach the animator.
  open.SetTrigger();
  EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(BindersTest, EffectsAreShownByValueAndForAWhileAfterACue) {
  AnimatorTrigger cue;
  stall->SetFirst(cue);
  // Below the condition value of 0.1, so Glow starts hidden. The later 0.5 lies above it, and Glow
  // stays for as long as the value does.
  stall->SetSecond(0.05);
  const Ref<SceneObject> view = View(R"("/Burst": {"ParticleSystem": {}}, "/Glow": {"ParticleSystem": {}},
      "ParticlePlayBinder": {"sourcePath": "First", "fx": "Burst", "isUseDelayTime": true, "delayTime": 0.5, "isScaledTime": true},
      "ParticleFillViewBinder": {"sourcePath": "Second", "fx": "Glow", "fxViewCondition": [{"conditionValue": 0.1}]})");
  EXPECT_EQ(Shown(*view), "");
  // The delay runs on unscaled time even with isScaledTime set: at a scale of 0, Burst is still
  // there after 25 steps, within its half second, and gone after 35.
  Time::SetScale(0);
  cue.SetTrigger();
  stall->SetSecond(0.5);
  Step(25);
  EXPECT_EQ(Shown(*view), "BurstGlow");
  Step(10);
  EXPECT_EQ(Shown(*view), "Glow");
}

TEST_F(BindersTest, APageScrollerReportsItsPageWhileMovingAndAtRest) {
  const Ref<SceneObject> view = View(R"("/Pages": {"rect": "fill", "/A": {"rect": "fill"}, "/B": {"rect": "fill"}},
      "PageScroller": {"content": "Pages"}, "HorizontalScrollSnapBinder": {"sourcePath": "Gold", "changeSourcePath": "First"})");
  view->GetComponent<PageScroller>()->NextPage();
  // The page arrives at two moments: First gets it while the content is still moving, and Gold
  // gets it once the content rests. That is why Gold must still be 0 at this point.
  ASSERT_TRUE(RunUntil([&] { return stall->First() == Value(1); }));
  EXPECT_EQ(stall->Gold(), 0);
  EXPECT_TRUE(RunUntil([&] { return stall->Gold() == 1; }));
}

TEST_F(BindersTest, AListScrollsToTheAnnouncedItemAlsoWhileTheGameIsPaused) {
  // A scroll that ran on scaled time would never move at this scale.
  Time::SetScale(0);
  const Ref<SceneObject> view =
      View(R"("/Grid": {"rect": "top * 1000"}, "ScrollView": {"content": "Grid"}, "Graphic": {},
      "FocusIndexedItemBinder": {"path": "Gold", "fixedCount": 4, "itemSize": 100, "topOffset": 10, "downOffset": 300,
                                 "protectGroup": "."})");
  RectTransform& grid = *view->Find("Grid")->GetComponent<RectTransform>();
  // Items stand four to a row of 100. Index 5 is in row 1, so the grid moves to 100 - 10 = 90.
  // Index 39 is in row 9, and 900 - 10 = 890 is held to 1000 - 300 = 700. Index -1 names no item
  // and leaves the grid alone. Index 3 is in row 0, where 0 - 10 is held to 0.
  for (const auto& [index, height] : {std::pair(5, 90), {39, 700}, {-1, 700}, {3, 0}}) {
    stall->SetGold(index);
    // Read before the steps: a valid index makes the protecting graphic catch raycasts at once,
    // and -1 doesn't.
    EXPECT_EQ(view->GetComponent<Graphic>()->RaycastTarget(), index >= 0);
    Step(20);
    EXPECT_EQ(grid.AnchoredPosition().y, height) << index;
  }
  // Gold is still 3, and being told the same index again must not leave the graphic catching
  // raycasts.
  stall->NotifyAllPropertiesChanged();
  EXPECT_FALSE(view->GetComponent<Graphic>()->RaycastTarget());
}

}  // namespace
}  // namespace foundation::stall
