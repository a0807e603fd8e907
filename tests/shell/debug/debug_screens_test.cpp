/*
 * Drives the two developer windows with simulated touches and checks how position, size and
 * sibling order respond. Window looks up a window's rectangle, and Drag turns a path and an offset
 * into one full touch. The checks build on one another, as each drag starts from where the last
 * one left the window.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/events/ui_queries.h"
#include "foundation/namespaces.h"
#include "support/engine_test.h"

namespace shell {
namespace {

/// The developer scene's two screens float as windows over the room.
class DebugScreensTest : public EngineTest {
 protected:
  void SetUp() override {
    Scenes::Load("DebugTools");
    Step(3);
  }
  static RectTransform& Window(std::string_view name) {
    return *Scenes::FindObject("Screens")->Find(name)->GetComponent<RectTransform>();
  }
  void Drag(std::string_view path, Vec2 by) {
    // Measured anew on each call, so a window moved by an earlier drag is still touched at its
    // present centre.
    const Vec2 from = *UiQueries::ScreenCenter(*Scenes::FindObject("Screens")->Find(path));
    for (const auto& [phase, at] : {std::pair{TouchPhase::Began, from},
                                    {TouchPhase::Moved, from + by / 2.0f},
                                    {TouchPhase::Moved, from + by},
                                    {TouchPhase::Ended, from + by}}) {
      Input::PostTouch(0, phase, at);
      Step();
    }
  }
};

TEST_F(DebugScreensTest, AWindowMovesByItsTitleSizesByItsCornerAndComesToTheFrontWhenTouched) {
  RectTransform& advertisement = Window("Advertisement");
  const Vec3 at = advertisement.Self().Position();
  const Vec2 size = advertisement.SizeDelta();
  Drag("Advertisement/Title", {-300, 120});
  EXPECT_NEAR(advertisement.Self().Position().x - at.x, -300, 1);
  EXPECT_NEAR(advertisement.Self().Position().y - at.y, 120, 1);
  EXPECT_EQ(advertisement.SizeDelta(), size) << "The title only moves it";

  // A y of -50 adds 50 to the height, so dragging the corner down enlarges the window.
  Drag("Advertisement/Corner", {100, -50});
  EXPECT_NEAR(advertisement.SizeDelta().x, size.x + 100, 1);
  EXPECT_NEAR(advertisement.SizeDelta().y, size.y + 50, 1);
  Drag("Advertisement/Corner", {-2000, 2000});
  EXPECT_EQ(advertisement.SizeDelta(), Vec2(400, 240)) << "No smaller than its least size";

  RectTransform& counter = Window("Counter");
  // Read after the drags above have raised this window. The counter has to take exactly this
  // index, not merely a higher one than before.
  const int front = advertisement.Self().SiblingIndex();
  EXPECT_LT(counter.Self().SiblingIndex(), front);
  // A zero offset still sends all four phases, so a press without movement has to be enough.
  Drag("Counter/Value", {0, 0});
  EXPECT_EQ(counter.Self().SiblingIndex(), front) << "A touch anywhere on it raises it";
}

}  // namespace
}  // namespace shell
