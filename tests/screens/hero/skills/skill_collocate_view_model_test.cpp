/*
 * Opens the skill loadout screen and checks how it weighs skills against the hero's limit of 45.
 * Cards and loadouts are changed in the server's inventory and pushed to the client before the
 * screen is spawned. The tests then tap slots, cards and page arrows, and read the outcome from
 * the view model, from the client's mirror in BagManager or from the server's inventory. The view
 * model counts pages from 1, while the stored loadouts are indexed from 0.
 */
#include "screens/hero/skills/skill_collocate_view_model.h"

#include <gmock/gmock.h>

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/ui/graphics/label.h"
#include "screens/hero/hub_screens_test.h"
#include "server/game/offline_game.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

using data::CostState;

// The Canvas step comes with the Shell/Root base; the spawned description itself names just the
// panels.
constexpr char kMenu[] = "UI/Canvas/Panels/SkillCollocateMenu";

// Weights: the hero's BladeCyclone 10, ShieldCounter 12, CobwebBomb 14, Crash 15, Invisible 16, Hyper 20, Beam 22.
// The hero carries 45 without talents.
class SkillLoadoutTest : public HubScreensTest {
 protected:
  // These four cards join the three that the starting loadout wears: BladeCyclone, ShieldCounter
  // and CobwebBomb, together 10 + 12 + 14 = 36. PushAll has to come after the additions for the
  // client to know of them.
  void SetUp() override {
    for (const char* skill : {"Crash", "Invisible", "Hyper", "Beam"}) {
      Game().inventory->AddSkillCard(*data::GameDataSet::Instance().GetSkillItemData(skill), 1);
    }
    PushAll();
    Step();
  }
  void OpenScreen() {
    SpawnHub();
    shell::ScreenManagerEx::Instance()->PushState("SkillCollocateMenu");
    RunFor(0.5f);
    screen = SkillCollocateViewModel::Instance();
  }
  Ref<SceneObject> Part(std::string_view name) const { return Find(kMenu)->FindDescendant(name); }
  std::shared_ptr<data::SkillItemModel> Card(const std::string& id) const {
    return screen->InventoryItemDic().GetOr(id);
  }
  /// The card's view in the list.
  SceneObject& View(const std::string& id) {
    // Views are matched by the name they show, so the order of the list does not matter. If two
    // cards shared a name, the first view would be returned.
    for (const Ref<SceneObject>& view : Part("Content")->Children()) {
      if (view->FindDescendant("Name")->GetComponent<Label>()->Text() == Card(id)->ItemName()) return *view;
    }
    // An ASSERT cannot be used in a function that returns a reference, so a missing view ends the
    // test by an exception, which gtest reports as a failure.
    throw std::runtime_error("No view of " + id);
  }
  // Reads the client's mirror, not the server's record; index 0 is the page that the screen calls
  // 1.
  std::shared_ptr<data::SkillConfigItem> Loadout(int index) const {
    return data::BagManager::Instance().SkillConfigDictionary().GetOr(index);
  }

  Ref<SkillCollocateViewModel> screen;
};

TEST_F(SkillLoadoutTest, TheDetailTellsWhatTheChosenSkillDoesWithItsFigures) {
  OpenScreen();
  // The labels are looked up anew on every call, so the same lambda serves after each tap.
  const auto shown = [&] {
    return std::pair{Part("Detail")->Find("Name")->GetComponent<Label>()->Text(),
                     Part("Detail")->Find("Text")->GetComponent<Label>()->Text()};
  };
  EXPECT_EQ(shown(), std::pair(Card("ShieldCounter")->ItemName(), Card("ShieldCounter")->Description()))
      << "the screen opens on its second slot";
  // A card too heavy to take still tells what it would do.
  Tap(View("Beam"));
  // Beam weighs 22 against a room of 21, so the tap raised a message box. It is closed and given
  // time to go before the slots are tapped.
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  RunFor(0.4f);
  EXPECT_EQ(shown().first, Card("Beam")->ItemName());
  EXPECT_THAT(shown().second, testing::ContainsRegex("[0-9]")) << shown().second;
  // Choosing a slot turns the detail from the last tapped card back to the skill that the slot
  // holds.
  Tap(*Part("Slots")->Find("Main"));
  EXPECT_EQ(shown().first, screen->MainSkillItemName());
}

TEST_F(SkillLoadoutTest, ASkillIsEquippedByTapsAndOneOverTheLimitIsRefused) {
  OpenScreen();
  ASSERT_EQ(screen->CurrentIndex(), 1);
  EXPECT_EQ(screen->CostContainer(), 45);
  EXPECT_EQ(screen->CostTotal(), 36);
  EXPECT_EQ(screen->CurrentPosition(), server::SkillPosition::SecondSkill);
  EXPECT_EQ(Card("ShieldCounter")->CurrentCostState(), CostState::Self);
  EXPECT_EQ(Card("Beam")->CurrentCostState(), CostState::NotEnough) << "Room is 45 - 36 + 12 = 21";
  EXPECT_EQ(Card("Hyper")->CurrentCostState(), CostState::Enough);

  Tap(View("Beam"));
  EXPECT_TRUE(shell::MessageBoxManager::Instance()->MsgboxNameStack() == std::vector<std::string>{"GeneralMessageBox"});
  // The refused tap leaves the slot as it was.
  EXPECT_EQ(Loadout(0)->SecondSkill(), "ShieldCounter");
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  RunFor(0.4f);

  Tap(View("Hyper"));
  EXPECT_EQ(Loadout(0)->SecondSkill(), "Hyper");
  // Hyper takes ShieldCounter's place: 36 - 12 + 20 = 44.
  EXPECT_EQ(screen->CostTotal(), 44);
  EXPECT_EQ(screen->SecondSkillItemName(), Card("Hyper")->ItemName());

  Tap(*Part("Slots")->Find("Third"));
  // The room counts the slot's own skill as free: 45 - 44 + 14 for CobwebBomb gives 15. Crash at
  // 15 fits, Invisible at 16 does not.
  EXPECT_EQ(Card("Crash")->CurrentCostState(), CostState::Enough) << "It fills the room of 15 exactly";
  EXPECT_EQ(Card("Invisible")->CurrentCostState(), CostState::NotEnough);
  Tap(View("Crash"));
  EXPECT_EQ(Loadout(0)->ThirdSkill(), "Crash");
  EXPECT_EQ(screen->CostTotal(), 45);

  Tap(View("Crash"));
  EXPECT_EQ(Loadout(0)->ThirdSkill(), "") << "Tapping the slot's own skill takes it out";

  // The mirror is fetched again after the relaunch, so the choice must have outlived the running
  // game and not just the open screen.
  Relaunch();
  EXPECT_EQ(data::BagManager::Instance().SkillConfigDictionary().GetOr(0)->SecondSkill(), "Hyper");
}

TEST_F(SkillLoadoutTest, ASkillInTheOtherSlotMovesOver) {
  OpenScreen();
  // The second slot is the chosen one and CobwebBomb sits in the third. The skill is moved, not
  // copied: ShieldCounter gives way and the third slot is left empty.
  Tap(View("CobwebBomb"));
  EXPECT_EQ(Loadout(0)->SecondSkill(), "CobwebBomb");
  EXPECT_EQ(Loadout(0)->ThirdSkill(), "");
}

TEST_F(SkillLoadoutTest, ANewPageReckonsItsRoomWithItsOwnSecondSkill) {
  // Index 1 is the second page, worth 10 + 20 + 15 = 45. The first page becomes 10 + 12 + 22 = 44,
  // so both stay within the limit and keep their skills when the screen opens.
  const auto page2 = Game().inventory->GetSkillConfigItem(1);
  page2->SetSecondSkill("Hyper");
  page2->SetThirdSkill("Crash");
  Game().inventory->GetSkillConfigItem(0)->SetThirdSkill("Beam");
  PushAll();
  OpenScreen();
  // Choosing Beam's slot first is what gives the page turn something to get wrong. Were Beam still
  // the reference on the new page, the room would be 45 - 45 + 22 = 22 and Beam would seem to fit.
  Tap(*Part("Slots")->Find("Third"));
  ASSERT_EQ(screen->CurrentPositionModel(), Card("Beam"));

  Tap(*Part("Pages")->Find("Right"));
  RunFor(0.5f);
  ASSERT_EQ(screen->CurrentIndex(), 2);
  EXPECT_EQ(screen->CurrentPosition(), server::SkillPosition::SecondSkill);
  EXPECT_EQ(screen->CostTotal(), 45);
  EXPECT_EQ(Card("Hyper")->CurrentCostState(), CostState::Self);
  EXPECT_EQ(Card("Beam")->CurrentCostState(), CostState::NotEnough) << "The room is 20, Hyper's, not the 22 of Beam";

  Tap(*Part("Pages")->Find("Left"));
  RunFor(0.5f);
  EXPECT_EQ(screen->CurrentIndex(), 1);
  // On the first page there is nothing further left, so the command has to be disabled.
  EXPECT_FALSE(Value(screen).Get("LeftScrollCommand").As<std::shared_ptr<ICommand>>()->CanExecute());
}

TEST_F(SkillLoadoutTest, ALoadoutOverTheLimitLosesItsLaterSlots) {
  // Both loadouts are written straight to the server, past the screen's own refusal. Page index 2
  // comes to 52 and index 3 to 45, one on each side of the limit.
  for (const auto& [index, second, third] : {std::tuple(2, "Beam", "Hyper"), {3, "Hyper", "Crash"}}) {
    Game().inventory->GetSkillConfigItem(index)->SetSecondSkill(second);
    Game().inventory->GetSkillConfigItem(index)->SetThirdSkill(third);
  }
  PushAll();
  OpenScreen();
  Step(2);
  // The server's records are read here, so the trimming has to reach them and not just the
  // client's mirror. Nothing was tapped: opening the screen is enough.
  EXPECT_EQ(Game().inventory->GetSkillConfigItem(2)->SecondSkill(), "Beam");
  EXPECT_EQ(Game().inventory->GetSkillConfigItem(2)->ThirdSkill(), "") << "10 + 22 + 20 is over 45";
  EXPECT_EQ(Game().inventory->GetSkillConfigItem(3)->ThirdSkill(), "Crash") << "10 + 20 + 15 is exactly 45";
}

TEST_F(SkillLoadoutTest, SavingMakesTheShownLoadoutTheCurrentOne) {
  OpenScreen();
  Tap(*Part("Pages")->Find("Right"));
  RunFor(0.5f);
  Tap(*Part("Save"));
  // The stored ID counts from 0 and the message from 1, so ID 1 is announced as loadout 2.
  EXPECT_EQ(data::PlayerCharacter::Instance().SkillConfigID(), 1);
  const auto box = Find("UI/Canvas/Panels/GeneralMessageBox");
  EXPECT_TRUE(box->IsActiveInHierarchy());
  EXPECT_EQ(box->FindDescendant("Message")->GetComponent<Label>()->Text(), "Loadout 2 saved.");
  EXPECT_FALSE(box->FindDescendant("Banner")->IsActiveInHierarchy()) << "the message says it all: no title, no ribbon";
}

}  // namespace
}  // namespace screens
