/*
 * Checks which object a pointer reaches and which calls it then receives, from press to release.
 * PointerProbe writes its handler calls into a string, so a test compares the whole sequence,
 * order and finger included. The remaining tests ask the event system directly what lies at a
 * point, or ask UiQueries what a player could see and press.
 */
#include "engine/ui/events/event_system.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/ui_queries.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

/// Notes each call with its pointer's id.
class PointerProbe : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
 public:
  // Empties the record, so that the next check sees only the calls made since this one.
  std::string Take() { return std::exchange(calls, ""); }

 private:
  void Note(const char* call, const PointerEvent& event) { calls += fmt::format("{}{} ", call, event.pointerId); }
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

  std::string calls;
};
REGISTER_TYPE(PointerProbe, Component);

class EventSystemTest : public UiTest {
 protected:
  // Gives an empty name where nothing is hit.
  std::string HitAt(Vec2 point) {
    Ref<SceneObject> object = EventSystem::Instance().HitAt(point).object;
    return object ? object->Name() : "";
  }
  std::string Calls(std::string_view name) { return Get<PointerProbe>(name).Take(); }
};

TEST_F(EventSystemTest, TwoFingersKeepTheirOwnTargets) {
  Show(R"("/Stick": {"rect": "bottom-left 200 200", "Image": {}, "PointerProbe": {}},
    "/Attack": {"rect": "bottom-right 200 200", "PointerProbe": {}, "/Icon": {"rect": "fill", "Image": {}}})");
  Finger(Began, {100, 100}, 1);
  // A move of 4 is too short to begin a drag, so nothing is noted for it.
  Finger(Moved, {104, 100}, 1);
  EXPECT_EQ(Calls("Stick"), "enter1 down1 ");
  Finger(Began, {1200, 100}, 2);
  // Finger 1 leaves Stick here, yet Stick goes on receiving its drag and release, and having
  // dragged it gets no click. Finger 2 lands on Icon, which has no handler, so its calls go to the
  // parent, Attack.
  Finger(Moved, {600, 100}, 1);
  Finger(Ended, {1200, 100}, 2);
  Finger(Ended, {600, 100}, 1);
  EXPECT_EQ(Calls("Stick"), "exit1 begin1 drag1 up1 end1 ");
  EXPECT_EQ(Calls("Attack"), "enter2 down2 up2 click2 exit2 ");
}

TEST_F(EventSystemTest, ACancelledOrSwitchedOffPressEndsWithoutAClick) {
  Show(R"("/A": {"rect": "fill", "Image": {}, "PointerProbe": {}})");
  Finger(Began, {50, 50});
  Finger(Canceled, {50, 50});
  EXPECT_EQ(Calls("A"), "enter0 down0 up0 exit0 ");
  Finger(Began, {50, 50});
  // Switching the system off in mid-press ends it as a cancel does, with up and exit but no click.
  // The release and the tap that follow add no calls.
  EventSystem::Instance().SetEnabled(false);
  Finger(Ended, {50, 50});
  Tap("A");
  EXPECT_EQ(Calls("A"), "enter0 down0 up0 exit0 ");
}

TEST_F(EventSystemTest, HitsFollowDrawingOrderMasksAndGroups) {
  Show(R"("/Raised": {"rect": "bottom-left 50 50", "Canvas": {"sortingOrder": 5}, "Image": {}},
    "/Back": {"rect": "fill", "Image": {}},
    "/Mask": {"rect": "bottom-left 100 100", "RectMask": {}, "/Clipped": {"rect": "bottom-left 300 300", "Image": {}}},
    "/Ghost": {"rect": "fill", "CanvasGroup": {"blocksPointer": false}, "Image": {}},
    "/Turned": {"rect": "center 400 20", "rotation": [0, 0, 90], "Image": {}},
    "/Words": {"rect": "fill", "Label": "Words"})");
  // Raised comes first in the tree but wins by its sorting order. Clipped reaches to 300, but its
  // mask ends at 100, so (200, 200) falls through to Back. Ghost and Words cover the whole screen
  // without taking a hit. Turned stands upright, covering x 630 to 650 and y 160 to 560: (640,
  // 500) hits it, while (800, 360) would only have hit it unturned.
  EXPECT_EQ(HitAt({20, 20}), "Raised");
  EXPECT_EQ(HitAt({80, 80}), "Clipped");
  EXPECT_EQ(HitAt({200, 200}), "Back");
  EXPECT_EQ(HitAt({640, 500}), "Turned");
  EXPECT_EQ(HitAt({800, 360}), "Back");
}

TEST_F(EventSystemTest, ACameraCanvasIsHitWhereItShowsAndLiesBehindOverlays) {
  Show(R"("/Over": {"rect": "bottom-left 50 50", "Image": {}})");
  Spawn(
      R"({"base": "UI/Screen", "/Canvas": {"Canvas": {"sortingOrder": 9}, "/A": {"rect": "bottom-left 100 100", "Image": {}}}})");
  Step();
  // Over is hit although the camera's canvas has the higher sorting order, 9: that order does not
  // lift it above an overlay.
  EXPECT_EQ(HitAt({40, 40}), "Over");
  EXPECT_EQ(HitAt({98, 98}), "A");
  EXPECT_EQ(HitAt({102, 98}), "");
}

TEST_F(EventSystemTest, AClickMayDestroyItsOwnButton) {
  Show(R"("/A": {"base": "UI/Button"})");
  // The object goes away inside its own click, while the exit that follows a click is still due.
  Get<Button>("A").Clicked.Add(this, [this] { Destroy(Named("A")); });
  Tap("A");
  Tap({640, 360});
  EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(EventSystemTest, QueriesTellWhatAPlayerCouldSeeAndPress) {
  Show(R"("/Covered": {"base": "UI/Button"}, "/Cover": {"rect": "center 300 300", "Image": {}},
    "/Group": {"rect": "fill", "CanvasGroup": {}, "/Free": {"base": "UI/Button", "rect": "top 200 64"}},
    "/Locked": {"base": "UI/Button", "rect": "left 200 64", "Button": {"interactable": false}},
    "/Away": {"base": "UI/Button", "rect": "top 0 200 200 64"})");
  // Covered lies under Cover, Locked is not interactable and Away sits 200 above the top edge,
  // which leaves Free.
  EXPECT_THAT(UiQueries::Pressable(), ElementsAre(Ref(&Named("Free"))));
  EXPECT_TRUE(UiQueries::IsVisible(Named("Group")));
  EXPECT_FALSE(UiQueries::IsVisible(Named("Away")));
  // Only the group is changed; its settings apply to the button below it.
  Get<CanvasGroup>("Group").SetInteractable(false);
  Get<CanvasGroup>("Group").SetAlpha(0);
  EXPECT_THAT(UiQueries::Pressable(), ElementsAre());
  EXPECT_FALSE(UiQueries::IsVisible(Named("Free")));
}

}  // namespace
}  // namespace engine
