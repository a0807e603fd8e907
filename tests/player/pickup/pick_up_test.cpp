/*
 * Lays items before the hero and checks which one the pickup manager takes, and when. Selecting an
 * item turns the attack button into a take button, and the input reports this as its collect
 * state. An item counts how often it was really taken, which tells a take from a mere request to
 * hold it up. Tests that stop the level first wait for its state machine to reach the normal
 * state.
 */
#include "game_support/player_test.h"
#include "player/customization/customization_controller.h"
#include "player/pickup/player_pick_item_manager.h"
#include "shell/level/level_state_machine.h"

namespace player {
namespace {

using data::ItemType;

/// An item on the floor, which asks to be held up when it `isNovel`.
struct Find final : Component, dungeon::IPickupItem {
  std::string ItemID() const override { return id; }
  data::ItemType ItemType() const override { return type; }
  int ItemCount() const override { return 1; }
  Vec3 TargetPosition() const override { return Self().Position(); }
  Ref<SceneObject> PickOwner() const override { return PlayerController::Instance()->Self(); }
  Ref<SceneObject> PickItem() const override { return Self(); }
  void PickUp(bool needAnimation) override {
    // A novel item is taken in two steps. The first call starts the animation and counts nothing;
    // the count rises when the manager calls again without animation.
    if (needAnimation && isNovel) return PlayerPickItemManager::Instance()->PlayPickUpAnimation();
    ++timesTaken;
    if (isSold) shell::LevelStateMachine::Instance()->ChangeState(shell::LevelStateMachine::kPauseState);
  }

  std::string id;
  data::ItemType type{};
  bool isNovel = false;
  /// Opens a box to buy it in, as a merchant's ware does, which stops the level.
  bool isSold = false;
  int timesTaken = 0;
};

class PickUpTest : public PlayerTest {
 protected:
  Ref<Find> StepOn(const std::string& id, ItemType type) {
    const Ref<Find> find = SceneObject::Create(id)->AddComponent<Find>();
    find->id = id;
    find->type = type;
    // The id and type must be in place by now, because the manager may take the item within this
    // very call.
    manager->OnSelectPickItem(find);
    return find;
  }

  Ref<PlayerPickItemManager> manager = PlayerPickItemManager::Instance();
};

TEST_F(PickUpTest, TheAttackButtonTakesTheFirstItemAndStartsNoSwing) {
  const Ref<Find> axe = StepOn("Axe_A", ItemType::Weapon);
  const Ref<Find> spear = StepOn("Spear_A", ItemType::Weapon);
  // The spear is left before the press, so the axe alone remains to be taken and gives the icon.
  manager->OnExitSelectPickItem(spear);
  EXPECT_EQ(manager->IconName(), "Icon_Axe_A");
  // Held for the whole second: it must neither take twice nor turn into a swing once the axe is
  // gone.
  Input::PostKey(Key::J, true);
  RunFor(1);
  EXPECT_EQ(std::pair(axe->timesTaken, spear->timesTaken), std::pair(1, 0));
  EXPECT_TRUE(TakeStates().empty());
  EXPECT_FALSE(input->IsCollectState());
}

TEST_F(PickUpTest, KeysAreTakenUnaskedAndAVanishedItemFreesTheButton) {
  // Taken as soon as it is selected, with no button and no frame between.
  EXPECT_EQ(StepOn("PowerUp3", ItemType::PowerUp)->timesTaken, 1);
  // The item vanishes without an exit call, so the manager has to notice for itself and give the
  // button back to the attack.
  Destroy(StepOn("Axe_A", ItemType::Weapon)->Self());
  Step(2);
  EXPECT_FALSE(input->IsCollectState());
}

// The press that takes an item starts no swing for a moment after; a box that stopped the level meanwhile has outlasted
// that press, and the next take is not ignored.
TEST_F(PickUpTest, TheTakeButtonTakesAgainAsSoonAsABoxThatStoppedTheLevelCloses) {
  const auto level = stage->AddComponent<shell::LevelStateMachine>();
  ASSERT_TRUE(RunUntil([&] { return level->CurrentStateName() == "NormalState"; }));
  const Ref<Find> ware = StepOn("Axe_A", ItemType::Weapon);
  ware->isSold = true;
  Tap(Key::J);
  ASSERT_EQ(ware->timesTaken, 1);
  ASSERT_EQ(level->CurrentStateName(), "PauseState");
  // This second passes while the level is paused, so a wait that counts game time would not have
  // run out by the end of it.
  RunFor(1);
  level->ChangeState("NormalState");
  // No time is left between the closing and the next press, which is the case in question.
  manager->OnSelectPickItem(ware);
  Tap(Key::J);
  EXPECT_EQ(ware->timesTaken, 2);
}

TEST_F(PickUpTest, ANovelItemIsHeldUpWhileTheLevelStandsStill) {
  const auto level = stage->AddComponent<shell::LevelStateMachine>();
  ASSERT_TRUE(RunUntil([&] { return level->CurrentStateName() == "NormalState"; }));
  // Set before the item is selected; its name is then hidden until the item has been held up.
  hero->customization->useExternalData = true;
  const Ref<Find> rune = StepOn("Rune_Might", ItemType::Rune);
  rune->isNovel = true;
  EXPECT_EQ(manager->ItemName(), "???");

  Tap(Key::J);
  ASSERT_TRUE(RunUntilState("PickItemEndState"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_NE(manager->ItemName(), "???");
  EXPECT_GT(rune->Self().Position().y, 2);
  // Holding up is not yet taking. The item is counted after PickupItem is called with false, as a
  // player's confirmation would do.
  EXPECT_EQ(rune->timesTaken, 0);

  manager->PickupItem(false);
  level->ChangeState("NormalState");
  EXPECT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(rune->timesTaken, 1);
}

}  // namespace
}  // namespace player
