// Needs a display of its own: CTest runs it under Xvfb.
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "engine/system/files.h"
#include "engine/system/window_host.h"
#include "engine/ui/controls/button.h"

namespace engine {
namespace {

// Notes each notice with the number of the frame it came in, so that a test can tell whether
// frames ran between two of them.
struct PauseRecorder : Component {
  void OnApplicationPause(bool paused) override { notices.emplace_back(paused, Time::Frame()); }

  std::vector<std::pair<bool, int>> notices;
};

class WindowTest : public testing::Test, public Object {
 protected:
  // At the screen's corner, the screen positions given to mousemove are also positions in the
  // window. The focus is needed for keys to arrive.
  WindowTest() {
    Causes("windowmove 0 0 windowfocus --sync", [] { return Time::Real() > 0.5; });
  }
  ~WindowTest() override { Files::Remove(folder); }

  /// Has the X server act on the window as a player's hands would, and runs until `effect` shows.
  bool Causes(std::string_view action, FunctionRef<bool()> effect) {
    constexpr double kPatience = 20;
    if (std::system(fmt::format("xdotool search --name WindowTest {}", action).c_str()) != 0) return false;
    for (const double deadline = Time::Real() + kPatience; Time::Real() < deadline;) {
      // The effect is looked at after every single frame, because a key release or typed text may
      // show in one frame only.
      engine.RunFrame();
      if (effect()) return true;
    }
    return false;
  }

  // Declared before the engine, whose initializer reads it: members are built in this order.
  const std::string folder = Files::CreateTemporaryDirectory();
  Engine engine{std::make_unique<WindowHost>(WindowHost::Settings{"WindowTest", folder, {640, 360}})};
};

TEST_F(WindowTest, RealKeysAndClicksReachTheGameAlsoAfterAResize) {
  const Json screen =
      Json::Parse(R"({"base": "UI/Canvas", "/Ok": {"rect": "top-right 200 100", "Image": {}, "Button": {}}})");
  int clicks = 0;
  Instantiate(Templates::Build(screen, "Screen"))->GetComponentInChildren<Button>()->Clicked.Add(this, [&] {
    ++clicks;
  });

  // The button covers the right 200 and the top 100 of a window 640 wide, so (600, 20) is inside
  // it.
  EXPECT_TRUE(Causes("mousemove 600 20 click 1", [&] { return clicks == 1; }));
  EXPECT_TRUE(Causes("keydown --window 0 a", [] { return Input::RawAxis("Horizontal") == -1; }));
  EXPECT_TRUE(Causes("keyup --window 0 a", [] { return Input::RawAxis("Horizontal") == 0; }));
  EXPECT_TRUE(Causes("key --window 0 Escape", [] { return Input::WasBackReleased(); }));
  EXPECT_TRUE(Causes("key --window 0 shift+q", [] { return Input::TypedText() == "Q"; }));

  EXPECT_TRUE(Causes("windowsize 1000 500", [&] { return engine.GetHost().ScreenSize() == Vec2(1000, 500); }));
  // Gives the layout a frame at the new size before the click.
  engine.RunFrame();
  // 960 lies beyond the old width of 640, so the click counts only if both pointer and layout
  // follow the resize.
  EXPECT_TRUE(Causes("mousemove 960 20 click 1", [&] { return clicks == 2; }));

  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(WindowTest, NoFrameRunsWhileAnotherWindowHasTheFocus) {
  const Ref<PauseRecorder> recorder = SceneObject::Create("Recorder")->AddComponent<PauseRecorder>();
  // Focuses the root window, waits three seconds and focuses this one again. The trailing
  // ampersand lets frames run while that happens.
  ASSERT_TRUE(Causes("search --maxdepth 0 '' windowfocus sleep 3 search --maxdepth 1 --name WindowTest windowfocus &",
                     [&] { return recorder->notices.size() == 2; }));
  const int frame = recorder->notices.front().second;
  // Equal frame numbers on both notices mean that no frame ran in the three seconds between.
  EXPECT_THAT(recorder->notices, testing::ElementsAre(std::pair(true, frame), std::pair(false, frame)));
}

}  // namespace
}  // namespace engine
