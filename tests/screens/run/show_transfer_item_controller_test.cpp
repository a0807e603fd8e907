/*
 * Flies batches of items from the teleporter's show to a target object and times the flight in
 * game seconds. Start notes the time, asks for the flight and collects two kinds of callback: one
 * per landing, kept as an offset from the start, and one when the whole batch is done. The tests
 * then run the clock and compare those records with the configured pulse and flight times.
 */
#include "screens/run/transfer/show_transfer_item_controller.h"

#include "game_support/game_test.h"
#include "shell/boxes/message_box_manager.h"

namespace screens {
namespace {

/// The teleporter's show, with two display objects, a pulse of half a second and a flight of one.
class ShowTransferTest : public GameTest {
 protected:
  ShowTransferTest() {
    root = Spawn(R"({"base": "Shell/Root", "/#Panels": {"/FilmPlayMessageBox": {"base": "Outfit/FilmPlayBox"}}})");
    Spawn(
        R"({"base": "Dungeon/TransferShow", "ShowTransferItemController": {"flySpanTime": 0.5, "flyTime": 1, "items": [
                {"transform": "Icon1", "sprite": "Icon1:SpriteRenderer", "glowSprite": "Icon1/Glow:SpriteRenderer"},
                {"transform": "Icon2", "sprite": "Icon2:SpriteRenderer", "glowSprite": "Icon2/Glow:SpriteRenderer"}]}})");
    mouth = Spawn(R"({"position": [0, 1, 6]})");
    Step();
    show = ShowTransferItemController::Instance();
  }

  void Start(int count) {
    std::vector<data::ItemData> items;
    for (int i = 0; i < count; ++i) items.push_back({.itemID = "Gold_Purse", .itemType = data::ItemType::Currency});
    started = Time::Game();
    show->DoTeleporterItemFly(items, mouth, {this, [this] { doneAt = Time::Game(); }},
                              {this, [this] { landings.push_back(Time::Game() - started); }});
  }

  Ref<SceneObject> root;
  Ref<SceneObject> mouth;
  Ref<ShowTransferItemController> show;
  float started = 0;
  // Stays empty until the done callback comes, so the tests can wait on it.
  std::optional<float> doneAt;
  std::vector<float> landings;
};

TEST_F(ShowTransferTest, IconsPulseInTurnAndLandOneAfterAnother) {
  Start(3);
  RunFor(0.1f);
  EXPECT_TRUE(root->FindDescendant("FilmPlayMessageBox")->IsActiveInHierarchy());
  ASSERT_TRUE(RunUntil([&] { return doneAt.has_value(); }, 5));
  ASSERT_EQ(landings.size(), 3u);
  // An icon lands after its 0.5 pulse and a flight of 1, and each next one starts a pulse later:
  // 1.5 for the first, 2 * 0.5 + 1.5 = 2.5 for the third.
  EXPECT_NEAR(landings[0], 1.5f, 0.05f);
  EXPECT_NEAR(landings[2], 2.5f, 0.05f);
  EXPECT_GE(*doneAt - started, landings[2]);
  EXPECT_EQ(show->CurrentStateName(), "IdleState");
  // The box outlasts the flight by more than 0.6 seconds and closes within the second after that.
  RunFor(0.6f);
  EXPECT_TRUE(root->FindDescendant("FilmPlayMessageBox")->IsActiveInHierarchy());
  EXPECT_TRUE(RunUntil([&] { return !root->FindDescendant("FilmPlayMessageBox")->IsActiveInHierarchy(); }, 1));
}

TEST_F(ShowTransferTest, ASkipLetsTheIconsInFlightLandAndDropsTheRest) {
  Start(4);
  RunFor(0.7f);  // the first is in flight, the second pulses
  show->SkipTeleporterFly();
  // Done must still be reported after a skip, or whoever waits for it would hang.
  ASSERT_TRUE(RunUntil([&] { return doneAt.has_value(); }, 5));
  EXPECT_EQ(landings.size(), 1u);
}

}  // namespace
}  // namespace screens
