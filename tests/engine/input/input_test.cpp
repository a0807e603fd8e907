/*
 * Tests how posted input turns into the state that game code reads frame by frame. Events wait
 * until Step starts a frame, and when one key or finger has several in a frame, some are held back
 * so that no press or touch goes unseen. The last test feeds SDL events through SdlInput and
 * checks the conversion of positions, finger ids, keys and text.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/system/sdl_input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
 protected:
  /// Runs a frame and describes its touches.
  std::string NextTouches() {
    Step();
    std::string text;
    for (const Touch& touch : Input::Touches()) {
      text += fmt::format("[{} {} {},{}]", touch.fingerId, touch.phase, touch.position.x, touch.position.y);
    }
    return text;
  }
};

TEST_F(InputTest, APressShorterThanAFrameIsStillSeenDownAndThenUp) {
  Input::PostKey(Key::J, true);
  Input::PostKey(Key::J, false);
  // Posting alone changes nothing; the press shows only after a Step.
  EXPECT_FALSE(Input::IsButtonHeld("Attack"));
  Step();
  EXPECT_TRUE(Input::WasButtonPressed("Attack") && Input::IsButtonHeld("Attack"));
  EXPECT_FALSE(Input::WasButtonReleased("Attack") || Input::IsButtonHeld("NoSuchButton"));
  // The release came in the same frame as the press and was held over to this one.
  Step();
  EXPECT_TRUE(Input::WasButtonReleased("Attack") && !Input::IsButtonHeld("Attack"));
  Step();
  EXPECT_FALSE(Input::WasButtonReleased("Attack"));
}

TEST_F(InputTest, OppositeKeysCancelAndTwinKeysDoNotAddUp) {
  // The keys stay down from one round to the next: A gives -1, Left beside it still -1, and D then
  // cancels both.
  for (const auto& [key, axis] : {std::pair(Key::A, -1), {Key::Left, -1}, {Key::D, 0}}) {
    Input::PostKey(key, true);
    Step();
    EXPECT_EQ(Input::RawAxis("Horizontal"), axis);
    EXPECT_EQ(Input::RawAxis("Vertical"), 0);
  }
}

TEST_F(InputTest, ATouchBeginsWhereItWasPutDownAndKeepsItsPlaceInTheList) {
  Input::PostTouch(4, TouchPhase::Began, {1, 1});
  Input::PostTouch(2, TouchPhase::Began, {9, 9});
  Input::PostTouch(4, TouchPhase::Moved, {2, 1});
  Input::PostTouch(4, TouchPhase::Moved, {5, 1});
  EXPECT_EQ(NextTouches(), "[4 Began 1,1][2 Began 9,9]");
  // The two moves wait for the frame after Began and merge into the latest position.
  EXPECT_EQ(NextTouches(), "[4 Moved 5,1][2 Stationary 9,9]");
  // Measured from where the finger was put down: 5 - 1 = 4.
  EXPECT_EQ(Input::Touches().front().deltaPosition, Vec2(4, 0));

  Input::PostTouch(4, TouchPhase::Ended, {5, 1});
  Input::PostTouch(4, TouchPhase::Began, {7, 7});
  EXPECT_EQ(NextTouches(), "[4 Ended 5,1][2 Stationary 9,9]");
  // A finger put down again is a new touch, so it goes behind finger 2 although it came before it
  // earlier.
  EXPECT_EQ(NextTouches(), "[2 Stationary 9,9][4 Began 7,7]");
}

TEST_F(InputTest, LosingTheFocusLeavesNothingHeld) {
  Input::PostKey(Key::W, true);
  Input::PostTouch(0, TouchPhase::Began, {1, 1});
  Input::PostReleaseAll();
  EXPECT_EQ(NextTouches(), "[0 Began 1,1]");
  EXPECT_EQ(NextTouches(), "[0 Canceled 1,1]");
  EXPECT_TRUE(Input::WasKeyReleased(Key::W));
  // The touch was already canceled, so its late end must not show up.
  Input::PostTouch(0, TouchPhase::Ended, {1, 1});
  EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, WindowEventsArriveInPixelsFromTheLowerLeftWithSmallFingerIds) {
  SdlInput input;
  // The window has two pixels to a point, and its height is 100 pixels.
  const auto post = [&](const SDL_Event& event) { input.Post(event, {.points = {100, 50}, .pixels = {200, 100}}); };
  // Motion without a pressed button must not begin a touch.
  post({.motion = {.type = SDL_MOUSEMOTION, .x = 3, .y = 3}});
  post({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 0}});
  post({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7001, .x = 0.5f, .y = 0.25f}});
  post({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7002, .x = 1, .y = 1}});
  for (SDL_Scancode code : {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_7, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_KP_7}) {
    post({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {code}}});
  }
  post({.text = {.type = SDL_TEXTINPUT, .text = "龙"}});

  // The mouse is finger -1 and takes the middle of its point: (10.5 × 2, 100 - 0.5 × 2) is 21,99.
  // SDL's fingers 7001 and 7002 become 0 and 1, and their shares of the window are turned over in
  // height: (1 - 0.25) × 100 = 75.
  EXPECT_EQ(NextTouches(), "[-1 Began 21,99][0 Began 100,75][1 Began 200,0]");
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape) && Input::WasKeyPressed(Key::Digit7));
  // Of the four keys only Backspace adds a character; the digits would arrive as text events.
  EXPECT_EQ(Input::TypedText(), "\b龙");
}

}  // namespace
}  // namespace engine
