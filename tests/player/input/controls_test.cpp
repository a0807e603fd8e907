/*
 * Posts fingers and keys and checks both what the input object reports and what the hero does.
 * Posted events are read as frames are stepped, so the steps between a press and its release
 * decide whether it is a tap, a hold or a press within one frame. Touch positions come from the
 * controls on the canvas where one is meant, and many cases run once by key and once by finger,
 * since both must give the same result.
 */
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "game_support/player_test.h"
#include "player/input/touch_input.h"
#include "player/shooting/reloading_controller.h"

namespace player {
namespace {

class ControlsTest : public PlayerTest {
 protected:
  // Two frames pass after the event, so a press and a release sent this way never share a frame.
  // Tests that need them in one frame post them directly.
  void Finger(int id, TouchPhase phase, Vec2 point) {
    Input::PostTouch(id, phase, point);
    Step(2);
  }
  Vec2 Stick() const {
    return {input->GetButtonRaw(VirtualButton::Horizontal), input->GetButtonRaw(VirtualButton::Vertical)};
  }
};

TEST_F(ControlsTest, OneFingerRunsWhileAnotherAttacks) {
  const Vec2 stick = ControlPoint("Knob") + Vec2(35, 0);
  Finger(0, TouchPhase::Began, stick);
  // 35 to the right of the knob's centre is half of a full push.
  EXPECT_NEAR(Stick().x, 0.5, 0.01);
  RunFor(0.3f);
  EXPECT_GT(hero->TargetPosition().x, kStart.x + 1);

  Finger(1, TouchPhase::Began, ControlPoint("Attack"));
  EXPECT_EQ(StateName(), "AttackAState");
  // The second swing comes from the finger still resting on the button, without a new press.
  EXPECT_TRUE(RunUntilState("AttackBState", 1));
  Finger(1, TouchPhase::Ended, ControlPoint("Attack"));
  ASSERT_TRUE(RunUntilState("IdleState"));
  Step();
  // The first finger has been down all along, so the hero runs on once the attack is over.
  EXPECT_TRUE(hero->attributeConfig.isMoving);
  Finger(0, TouchPhase::Ended, stick);
  EXPECT_EQ(Stick(), Vec2());
}

TEST_F(ControlsTest, HoldingFireEmptiesTheMagazineAndRestRefillsIt) {
  const ReloadingController& magazine = *hero->reloadingController;
  const Ref<Dummy> target = AddDummy({0, 0, 3});
  Finger(0, TouchPhase::Began, ControlPoint("Fire"));
  ASSERT_TRUE(RunUntil([&] { return magazine.IsBulletEmpty(); }));
  Finger(0, TouchPhase::Ended, ControlPoint("Fire"));
  ASSERT_TRUE(RunUntilState("IdleState"));
  // No button is touched: the refill starts by itself after the shooting.
  EXPECT_TRUE(RunUntil([&] { return magazine.CurrentBullet() == 14; }, 8));
  // Fourteen hits for fourteen bullets: no shot went astray, and none left an empty magazine.
  EXPECT_EQ(target->hits.size(), 14u);
}

// The fire button is also the aiming stick: a drag shows the stick under the thumb and writes the aim, held to its
// reach; a tap is a single shot.
TEST_F(ControlsTest, TheFireButtonAimsWhileDraggedAndShootsOnceWhenTapped) {
  const ReloadingController& magazine = *hero->reloadingController;
  SceneObject& fire = *stage->Find("Canvas")->FindDescendant("Fire");
  const Vec2 middle = ControlPoint("Fire");
  Finger(0, TouchPhase::Began, middle);
  Finger(0, TouchPhase::Moved, middle + Vec2(100, 0));
  EXPECT_TRUE(input->IsFireJoyinput());
  // The thumb went 100 away, but the aim is held to a reach of 60.
  EXPECT_NEAR(input->FireJoystickInput().x, 60, 0.01);
  EXPECT_TRUE(fire.Find("Base")->Active());
  EXPECT_FALSE(fire.Find("Button/Icon")->Active());
  Finger(0, TouchPhase::Ended, middle + Vec2(100, 0));
  EXPECT_FALSE(input->IsFireJoyinput());
  EXPECT_FALSE(fire.Find("Base")->Active());
  EXPECT_TRUE(fire.Find("Button/Icon")->Active());
  ASSERT_TRUE(RunUntilState("IdleState"));
  // The drag has cost at least a bullet. The magazine must be full again before the tap, or 13
  // would not prove a single shot.
  ASSERT_TRUE(RunUntil([&] { return magazine.CurrentBullet() == 14; }, 8));

  Finger(0, TouchPhase::Began, middle);
  Finger(0, TouchPhase::Ended, middle);
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(magazine.CurrentBullet(), 13);
}

// The fixed stick steers from its base wherever its area is pressed, so a press in the area's middle must be one on the
// stick, and a press at each edge runs straight that way.
TEST_F(ControlsTest, AFixedStickRunsFromItsBaseTowardThePress) {
  ASSERT_EQ(GameInput::GetJoystickerInputFlag(), JoystickerMode::Fixed);
  // Opposite corners are enough to give the area's extent: 0 is the lower left and 2 the upper
  // right.
  const std::array<Vec3, 4> corners =
      stage->Find("Canvas")->FindDescendant("FixedArea")->GetComponent<RectTransform>()->WorldCorners();
  const Vec2 low(corners[0]), high(corners[2]);
  const Vec2 middle = (low + high) / 2.0f;
  // Keeps the press just inside the area, as one on the very edge might miss it.
  const float inset = 2;
  const struct {
    Vec2 press;
    Vec2 run;
  } cases[] = {
      {middle, {0, 0}},
      {{high.x - inset, middle.y}, {1, 0}},
      {{low.x + inset, middle.y}, {-1, 0}},
      {{middle.x, high.y - inset}, {0, 1}},
      {{middle.x, low.y + inset}, {0, -1}},
  };
  for (const auto& [press, run] : cases) {
    Finger(0, TouchPhase::Began, press);
    EXPECT_NEAR(Stick().x, run.x, 0.01) << "pressed at " << press.x << ", " << press.y;
    EXPECT_NEAR(Stick().y, run.y, 0.01) << "pressed at " << press.x << ", " << press.y;
    Finger(0, TouchPhase::Ended, press);
    RunFor(0.3f);
  }
}

TEST_F(ControlsTest, AFloatingJoystickFollowsTheFingerUntilItsModeChanges) {
  input->ChangeRightInput();
  ASSERT_EQ(GameInput::GetJoystickerInputFlag(), JoystickerMode::Floating);
  Finger(0, TouchPhase::Began, {500, 100});
  // The base appears under the finger, so the press alone steers nowhere.
  EXPECT_EQ(Stick(), Vec2());
  Finger(0, TouchPhase::Moved, {500, 400});
  Finger(0, TouchPhase::Moved, {500, 270});
  // At 400 the finger was 300 above the base, which follows to stay within its reach of 60 and so
  // stands at 340. The way down to 270 is then 70, more than the reach, and reads as a full push
  // down.
  EXPECT_NEAR(Stick().y, -1, 0.01) << "the base was dragged to 340";

  // The finger is still down. The change of mode must let go of the stick by itself, or the hero
  // would run on.
  input->ChangeRightInput();
  Step(2);
  EXPECT_EQ(Stick(), Vec2());
}

TEST_F(ControlsTest, APressIsADownThenAHoldThenAnUp) {
  // Steps one frame and reads the three flags of that frame. They exclude one another: down on the
  // first frame, hold from the second, up on the frame of the release.
  const auto edges = [&] {
    Step();
    return std::tuple(input->IsButtonDown(VirtualButton::SkillB), input->IsButtonHold(VirtualButton::SkillB),
                      input->IsButtonUp(VirtualButton::SkillB));
  };
  for (const bool byKey : {true, false}) {
    const auto post = [&](bool down) {
      byKey ? Input::PostKey(Key::I, down)
            : Input::PostTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, ControlPoint("SkillB"));
    };
    post(true);
    EXPECT_EQ(edges(), std::tuple(true, false, false));
    EXPECT_EQ(edges(), std::tuple(false, true, false));
    post(false);
    EXPECT_EQ(edges(), std::tuple(false, false, true));
  }
}

// On a slow phone a quick tap comes down and up between two frames: it is still one press, and one shot or one swing.
TEST_F(ControlsTest, APressAndItsReleaseWithinOneFrameAreOnePress) {
  // A frame now lasts about 0.09 s, long enough for a real tap to fall inside it.
  SetFrameRate(11);
  const Ref<Dummy> target = AddDummy({0, 0, 6});
  const struct {
    VirtualButton button;
    Key key;
    std::string_view control;
    std::string_view state;
  } cases[] = {
      {VirtualButton::Fire, Key::K, "Fire", "ShootState::ShootingState"},
      {VirtualButton::Attack, Key::J, "Attack", "AttackAState"},
  };
  for (const auto& [button, key, control, state] : cases) {
    for (const bool byKey : {true, false}) {
      SCOPED_TRACE(fmt::format("{} by {}", control, byKey ? "key" : "finger"));
      // The dummy keeps its hits through the whole loop, so the new one is counted from here.
      const size_t hitsBefore = target->hits.size();
      // Both events are posted before a frame is stepped, which puts them into the same one.
      for (const bool down : {true, false}) {
        byKey ? Input::PostKey(key, down)
              : Input::PostTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, ControlPoint(control));
      }
      // Empties the list of states, so that the count below covers this press alone.
      TakeStates();
      int downs = 0, ups = 0;
      // The release may be reported a frame after the press. Adding up over four frames allows for
      // that and still catches a press reported twice or lost.
      for (int frame = 0; frame < 4; ++frame) {
        Step();
        downs += input->IsButtonDown(button);
        ups += input->IsButtonUp(button);
      }
      EXPECT_EQ(std::tuple(downs, ups), std::tuple(1, 1));
      ASSERT_TRUE(RunUntilState("IdleState"));
      RunFor(0.5f);
      EXPECT_EQ(std::ranges::count(TakeStates(), state), 1);
      if (button == VirtualButton::Fire) EXPECT_EQ(target->hits.size(), hitsBefore + 1) << "one bullet";
    }
  }
}

// The rest of the buttons: the keys of the roll and of two skills are read only while held, and most of the buttons
// press as the finger comes down. A tap within one frame is one press on each of them too.
TEST_F(ControlsTest, EveryOtherButtonAndKeyCountsATapWithinOneFrameOnce) {
  // The same slow frame as above, so both events of a tap are again read together.
  SetFrameRate(11);
  const struct {
    VirtualButton button;
    Key key;
    std::string_view control;
  } cases[] = {
      {VirtualButton::Roll, Key::Space, "Roll"}, {VirtualButton::SkillA, Key::U, "SkillA"},
      {VirtualButton::SkillB, Key::I, "SkillB"}, {VirtualButton::SkillC, Key::O, "SkillC"},
      {VirtualButton::AttackB, Key::Q, "Swap"},
  };
  for (const auto& [button, key, control] : cases) {
    for (const bool byKey : {true, false}) {
      SCOPED_TRACE(fmt::format("{} by {}", control, byKey ? "key" : "finger"));
      for (const bool down : {true, false}) {
        byKey ? Input::PostKey(key, down)
              : Input::PostTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, ControlPoint(control));
      }
      int downs = 0, ups = 0;
      for (int frame = 0; frame < 4; ++frame) {
        Step();
        downs += input->IsButtonDown(button);
        ups += input->IsButtonUp(button);
      }
      EXPECT_EQ(std::tuple(downs, ups), std::tuple(1, 1));
      ASSERT_TRUE(RunUntilState("IdleState"));
      RunFor(1);
    }
  }
}

TEST_F(ControlsTest, AMoveSealLetsThePlayerOnlyTurnAndAClearedRoomSpeedsThemUp) {
  hero->EnableSeal(SealType::Move, true);
  Input::PostKey(Key::A, true);
  hero->clearAllEnemy = true;
  RunFor(1);
  // The seal holds the hero in place for the whole second, yet the key still turns the hero to
  // face west.
  EXPECT_NEAR(hero->TargetPosition().x, kStart.x, 0.001);
  EXPECT_NEAR(hero->Self().Forward().x, -1, 0.001);

  const AttributeConfig& config = hero->attributeConfig;
  hero->EnableSeal(SealType::Move, false);
  Step(30);
  // Thirty frames are half a second, hence the division by two. The speed is the sum of both
  // values, because the room still counts as cleared.
  EXPECT_NEAR(kStart.x - hero->TargetPosition().x, (config.moveSpeed + config.transientAdditionSpeed) / 2, 0.05);
  hero->clearAllEnemy = false;
  Step();
  EXPECT_EQ(config.currentSpeed, config.moveSpeed);
}

TEST_F(ControlsTest, StrokesBecomeSwipesAndTaps) {
  const Ref<TouchInput> touch = input->GetComponent<TouchInput>();
  // The four events write into one string, so their order is checked as well as their number.
  std::string seen;
  touch->OnSwipe.Add(this, [&](SwipeDirection direction) { seen += EnumName(direction); });
  touch->OnDelayedSingleTap.Add(this, [&] { seen += "1"; });
  touch->OnDoubleTap.Add(this, [&] { seen += "2"; });
  touch->OnSingleTap.Add(this, [&] { seen += "."; });
  const Vec2 from{640, 500};
  // A stroke of equal parts right and up counts as up, and a finger that slips by 3 still taps.
  for (const Vec2 stroke : {Vec2(60, 60), Vec2(-60, 10), Vec2(3, 0), Vec2(), Vec2(), Vec2()}) {
    Finger(0, TouchPhase::Began, from);
    Finger(0, TouchPhase::Moved, from + stroke);
    Finger(0, TouchPhase::Ended, from + stroke);
  }
  EXPECT_EQ(seen, "UpLeft.1.2..2");
}

TEST_F(ControlsTest, AClickableJoystickClicksOnATapAndSteersOnADrag) {
  const Ref<SceneObject> pad = Spawn(R"({
    "rect": "center 300 300", "Graphic": {}, "source": "GameInput",
    "JoystickClickableBinder": {"path": "JoystickInput", "flagPath": "IsJoyinput", "minMovement": 10, "maxMovement": 60,
      "container": ".", "bgItem": "Base", "moveItem": "Base/Knob", "clickItem": "Face", "clickArea": ".", "clickButton": "Click"},
    "/Base": {"rect": "center 80 80", "/Knob": {"rect": "center 40 40"}}, "/Face": {"rect": "fill"},
    "/Click": {"rect": "fill", "Button": {}}})",
                                     stage->Find("Canvas"));
  int clicks = 0;
  pad->GetComponentInChildren<Button>()->Clicked.Add(this, [&] { ++clicks; });
  const Vec2 middle{640, 360};
  Step();
  // A quick tap and a press held for 0.3 s. One click is expected in the end, so the longer press
  // gives none, and neither does the drag after it.
  for (const float heldSeconds : {0.0f, 0.3f}) {
    Finger(0, TouchPhase::Began, middle);
    RunFor(heldSeconds);
    Finger(0, TouchPhase::Ended, middle);
  }
  Finger(0, TouchPhase::Began, middle);
  Finger(0, TouchPhase::Moved, middle + Vec2(100, 0));
  // This binder passes the movement on in its own units, cut at `maxMovement`, so the 100 read as
  // 60 and not as 1.
  EXPECT_NEAR(Stick().x, 60, 0.01);
  Finger(0, TouchPhase::Ended, middle + Vec2(100, 0));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace player
