// Before anything that declares foundation::State, which the server's documents would otherwise mistake for theirs.
// clang-format off
#include "server/game/offline_game.h"
// clang-format on

#include "data/config/game_data_set.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/elements/element.h"
#include "dungeon/npcs/dungeon_event_npc.h"
#include "dungeon/run/run_shortcuts.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/ui_queries.h"
#include "foundation/binding/registry/data_context.h"
#include "game_support/run_test.h"
#include "player/attributes/game_attribute_container.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/events/dungeon_event_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/boxes/message_box_view_model.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {
namespace {

using dungeon::DungeonEventNpc;
using shell::LevelStateMachine;
using shell::MessageBoxManager;
namespace Panels = shell::ScreenPanelsContainer;

// Runs events through the one event view model, with a dialog that pauses the level and a server
// that settles prices and rewards. Tests bring up an event with Show, act on a choice, wait for
// the reply and then compare the hero, the purse and the dialog. A fatal assertion in a helper
// ends that helper alone, whereas a throw ends the test.
class DungeonEventTest : public dungeon::RunTest {
 protected:
  // Looked up on each use instead of being kept, since a test may continue a stored run in
  // between.
  static DungeonEventViewModel& Screen() { return *DungeonEventViewModel::Instance(); }

  /// Draws until the event of that id is on show, closing the others unanswered. The bag makes that a few draws.
  void Show(std::string_view eventID) {
    const auto row = data::GameDataSet::Instance().eventDataDictionary.Get(eventID);
    ASSERT_TRUE(row);
    // Events cannot be asked for by id, so they are drawn until the title matches. The bound, one
    // draw more than there are events, turns an event that does not come into a failure instead of
    // an endless loop.
    for (int draw = 0; draw <= data::GameDataSet::Instance().eventDataDictionary.Count(); ++draw) {
      Screen().GenerateDungeonEvent(nullptr);
      Step();
      if (Screen().Title() == row->Title) return;
      Screen().CloseMessageBox();
    }
    FAIL() << eventID << " never came";
  }

  static std::shared_ptr<DungeonEvenSelectionModel> Choice(std::string_view selectionID) {
    for (const auto& choice : Screen().SelectionItemList()) {
      if (choice->SelectionID() == selectionID) return choice;
    }
    // Throws instead of returning null, so callers can use the result without a check.
    throw std::runtime_error(fmt::format("{} is not on show", selectionID));
  }

  /// Takes a choice whose price is paid at once, and lets the server answer it.
  void Take(std::string_view selectionID) {
    Choice(selectionID)->SelectCommand()->Execute();
    // Execute only sends the request; the dialog and the hero are worth checking once the reply is
    // in.
    Await(Facade().ReplyAchieveDungeonEventRewardEvent);
  }

  static bool DialogIsOpen() {
    return shell::ScreenManagerEx::Instance()->IsPanelOpened(Panels::DungeonEventMessageBox);
  }
  static bool Paused() { return LevelStateMachine::Instance()->IsPaused(); }
  float Attribute(std::string_view key) const { return hero->AttributeContainer()->GetAttributeValue(key); }
  // Gold and Soul read the client's cached message, so they show a change once it has reached the
  // cache.
  static int64_t Gold() { return data::InGameCacheManager::Instance().CacheMessage()->Gold(); }
  static int64_t Soul() { return data::InGameCacheManager::Instance().CacheMessage()->Soul(); }

  void Collect(const std::string& itemID, data::ItemType type, int count) {
    // Empty until the callback has run, which tells "no answer yet" from an answer that is not
    // Success.
    std::optional<player::PickItemResult> answer;
    InGameInventoryViewModel::Instance()->CollectItem(
        itemID, type, count, {this, [&](player::PickItemResult result, int) { answer = result; }});
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    ASSERT_EQ(answer, player::PickItemResult::Success);
  }

  void AnswerIllFortune(shell::MessageBoxResult answer) {
    // Makes sure that the question is the box in front before its view model is fetched and
    // clicked directly, without a touch.
    ASSERT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), Panels::YesNoMessageBox);
    auto& buttons = *Scenes::FindObject(Panels::YesNoMessageBox)
                         ->GetComponent<IDataContext>()
                         ->Source()
                         .As<Ref<shell::MessageBoxViewModel>>();
    answer == shell::MessageBoxResult::Yes ? buttons.ClickYes() : buttons.ClickNo();
    Step();
  }

  void CloseVideoEarly() {
    const Vec2 point = UiQueries::ScreenCenter(*Scenes::FindObject("CloseVideo")).value();
    // Press and release fall into separate steps, so that the button sees both phases.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::PostTouch(0, phase, point);
      Step();
    }
  }
};

// Draws as many events as the table has rows and closes each one. The set refuses a title it
// already holds, so a repeat within the round fails at once.
TEST_F(DungeonEventTest, EveryEventIsToldOnceBeforeAnyIsToldAgain) {
  StartAt();
  const auto& events = data::GameDataSet::Instance().eventDataDictionary;
  ASSERT_GE(events.Count(), 5);
  std::set<std::string> told;
  for (int draw = 0; draw < events.Count(); ++draw) {
    Screen().GenerateDungeonEvent(nullptr);
    EXPECT_TRUE(DialogIsOpen() && Paused());
    EXPECT_TRUE(told.insert(Screen().Title()).second) << Screen().Title() << " came twice";
    Screen().CloseMessageBox();
    EXPECT_FALSE(DialogIsOpen() || Paused());
  }
  // All titles have been told by now, so the next one has to be a known title, whichever event it
  // is.
  Screen().GenerateDungeonEvent(nullptr);
  EXPECT_TRUE(told.contains(Screen().Title())) << "the bag is filled again";
}

TEST_F(DungeonEventTest, AChoiceIsOpenOnlyWhileEveryPriceOfItCanBePaid) {
  StartAt();
  struct Case {
    const char* event;
    const char* choice;
    std::function<void()> arrange;
    bool open;
  };
  // The cases share one run and go in order, so the Tinker without fragments has to come before
  // the one that collects them. The limits differ: 30 health does not open a price of 30, since
  // the hero must have some left, while 20 energy is enough for the spring.
  const std::vector<Case> cases{
      {"BloodAltar", "AltarBleed", [&] { hero->SetHP(30); }, false},
      {"BloodAltar", "AltarBleed", [&] { hero->SetHP(31); }, true},
      {"ManaSpring", "SpringDrink", [&] { hero->SetEnergy(19); }, false},
      {"ManaSpring", "SpringDrink", [&] { hero->SetEnergy(20); }, true},
      {"MaskedStranger", "MaskTrade", [] {}, false},
      {"Tinker", "TinkerShow", [] {}, false},
      {"Tinker", "TinkerShow", [&] { Collect("Fragment_Amber", data::ItemType::Fragment, 3); }, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", test.choice, test.open));
    // Arranged before the event is shown, because the prices are checked against what the hero has
    // when the dialog opens.
    test.arrange();
    Show(test.event);
    EXPECT_EQ(Choice(test.choice)->ReachCondition(), test.open);
    // The command must agree with the condition, or a choice shown as closed could still be
    // executed.
    EXPECT_EQ(Choice(test.choice)->SelectCommand()->CanExecute(), test.open);
    Screen().CloseMessageBox();
  }
}

TEST_F(DungeonEventTest, ShowingFragmentsTakesNoneOfThem) {
  StartAt();
  Collect("Fragment_Amber", data::ItemType::Fragment, 3);
  // Adds up the stacks of this fragment, since the same item may lie in more than one.
  const auto fragments = [] {
    int count = 0;
    for (const auto& [id, stack] : data::InGameCacheManager::Instance().CacheMessage()->FragmentItems()) {
      if (stack->ItemID() == "Fragment_Amber") count += stack->Number();
    }
    return count;
  };
  const int before = fragments();
  Show("Tinker");
  Take("TinkerShow");
  EXPECT_FALSE(DialogIsOpen() || Paused());
  EXPECT_EQ(fragments(), before);
}

TEST_F(DungeonEventTest, BloodIsPaidOnceAndTheStrengthItBuysOutlastsAContinuedRun) {
  StartAt();
  // Keeps damage from elsewhere out of the exact health compared below.
  hero->SetPlayerInvicinble(1000);
  const float damage = Attribute("DamagePoint");
  hero->SetHP(100);
  Show("BloodAltar");
  Take("AltarBleed");
  // 100 - 30 = 70: a price taken by both the client and the server would leave 40.
  EXPECT_EQ(hero->HP(), 70);
  EXPECT_EQ(Attribute("DamagePoint"), damage + 4);
  EXPECT_FALSE(DialogIsOpen() || Paused());

  const auto stored = run->GenerateStorageData();
  ASSERT_TRUE(stored->generalContainer.Find(DungeonEventViewModel::BindName));
  Continue(stored);
  // The continued hero has the bonus of 4 a single time; applying the stored bonus twice would
  // give 8.
  EXPECT_EQ(Attribute("DamagePoint"), damage + 4);
  EXPECT_EQ(Screen().AttributeDataItems().size(), 1u) << "stored once, restored once";
}

TEST_F(DungeonEventTest, ARuneBoughtFromTheSellerIsOneThatTheHeroDoesNotHoldYet) {
  StartAt();
  SetPurse(0, 100);
  const auto panel = InGameInventoryViewModel::Instance()->CharacterViewModel();
  // With these three held, Rune_Spirit is the one expected from the seller. The count of 4
  // afterwards, 3 + 1, also rules out a repeated rune.
  for (const char* held : {"Rune_Stone", "Rune_Hawk", "Rune_Vigour"}) panel->OnCollectRunes(held, false);
  Show("RuneSeller");
  Take("RuneBuy");
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_TRUE(panel->CheckContainsRune("Rune_Spirit"));
  EXPECT_EQ(panel->RuneItemList().Count(), 4);
}

TEST_F(DungeonEventTest, WalkingAwayClosesTheDialogAndTheLevelGoesOn) {
  StartAt();
  const int64_t gold = Gold();
  Show("BloodAltar");
  // Makes sure that this choice is the way out, so the test awaits no server reply after it.
  ASSERT_TRUE(Choice("AltarLeave")->IsExitSelection());
  Choice("AltarLeave")->SelectCommand()->Execute();
  Step();
  EXPECT_FALSE(DialogIsOpen() || Paused());
  EXPECT_EQ(Gold(), gold);
  // No attribute bonus may be left behind by an event that was declined.
  EXPECT_TRUE(Screen().AttributeDataItems().empty());
}

TEST_F(DungeonEventTest, AnIllFortuneBefallsTheHeroWhoClosesTheVideoEarlyAndIsTurnedAwayByOneWatched) {
  SetPurse(0, 100);
  StartAt();
  const auto robTheWell = [&](shell::MessageBoxResult answer) {
    // Shows the well again for each round; the purse carries over, so the expected sums build on
    // one another.
    Show("WishingWell");
    Choice("WellRob")->SelectCommand()->Execute();
    Step();
    AnswerIllFortune(answer);
  };
  robTheWell(shell::MessageBoxResult::No);
  ASSERT_TRUE(RunUntil([] { return !DialogIsOpen(); }, 2));
  // From 100 soul and 0 gold, one robbery with its ill fortune leads to 90 and 40.
  EXPECT_EQ(Soul(), 90) << "No bears the ill fortune without a video";
  EXPECT_EQ(Gold(), 40);

  robTheWell(shell::MessageBoxResult::Yes);
  Step(5);
  // After Yes the dialog waits for the video, so nothing is settled yet.
  EXPECT_TRUE(DialogIsOpen());
  CloseVideoEarly();
  ASSERT_TRUE(RunUntil([] { return !DialogIsOpen(); }, 2));
  // Closing early counts like No: another 10 soul are lost and another 40 gold gained, 80 and 80.
  EXPECT_EQ(Soul(), 80);
  EXPECT_EQ(Gold(), 80);

  robTheWell(shell::MessageBoxResult::Yes);
  // Long enough for the video to end by itself. Soul and gold then both stay at 80.
  RunFor(3.5f);
  EXPECT_FALSE(DialogIsOpen() || Paused());
  EXPECT_EQ(Soul(), 80);
  EXPECT_EQ(Gold(), 80);
}

TEST_F(DungeonEventTest, AChoiceThatTheServerRefusesLeavesTheDialogOpenAndTheLevelPaused) {
  SetPurse(60, 0);
  StartAt();
  Show("WishingWell");
  ASSERT_TRUE(Choice("WellOffer")->ReachCondition());
  // The purse was counted when the dialog opened; the server counts it again.
  Game().wallet.SpendInGame(data::CurrencyType::Gold, 20);
  // Read after the spending above, so that the later comparison concerns the refused choice alone.
  const int64_t soul = Soul();
  Choice("WellOffer")->SelectCommand()->Execute();
  const auto [result, selection] = Await(Facade().ReplyAchieveDungeonEventRewardEvent);
  // The choice was open with 60 gold and is refused with 40, so the server goes by its own wallet
  // and not by what the dialog had counted.
  EXPECT_EQ(result, server::InventoryResult::NotEnoughGold);
  Step(2);
  // The refusal is told by a toast, and the dialog stays open so that another choice can be made.
  EXPECT_TRUE(DialogIsOpen() && Paused());
  EXPECT_TRUE(shell::ScreenManagerEx::Instance()->IsPanelOpened("ToastMessageBox"));
  EXPECT_EQ(Soul(), soul);
}

/// In the first floor of the run that has a room where a storyteller waits.
class StorytellerTest : public DungeonEventTest {
 protected:
  Ref<DungeonEventNpc> WalkUpToStoryteller() {
    StartAt();
    // The room is looked for again after each jump. If the fifth floor has none either, the helper
    // throws.
    for (int floor = 1; !dungeon::RunShortcuts::FindRoom("Wayside"); ++floor) {
      if (floor > 4) throw std::runtime_error("no floor of the first level has a storyteller");
      run->JumpToFloor(1, floor + 1);
      // The new floor must be in play before its rooms are searched.
      RunUntilPlaying();
    }
    dungeon::RunShortcuts::MoveHeroInto(*dungeon::RunShortcuts::FindRoom("Wayside"));
    Step(2);
    return StandBy();
  }

  Ref<DungeonEventNpc> StandBy() {
    const auto npc = Scenes::FindComponent<DungeonEventNpc>();
    // Callers have to check for null: there may be no storyteller in the scene.
    if (!npc) return nullptr;
    // Puts the hero 1.8 units from the storyteller, and the steps after it let his nearness be
    // noticed, which the tooltip depends on.
    hero->Self().SetPosition(npc->Self().Position() + kForward * -1.8f);
    Step(3);
    return npc;
  }
};

TEST_F(StorytellerTest, TellsOneStoryAndAContinuedRunRemembersThatItWasTold) {
  Ref<DungeonEventNpc> npc = WalkUpToStoryteller();
  ASSERT_TRUE(npc);
  EXPECT_TRUE(npc->Self().Find("Tooltip")->IsActiveInHierarchy()) << "the hero stands where he is heard";
  npc->ExcuteAction();
  Step();
  ASSERT_TRUE(DialogIsOpen());
  // Closing the dialog without a choice is enough for the story to count as told.
  Screen().CloseMessageBox();
  Step();

  npc->ExcuteAction();
  Step();
  EXPECT_FALSE(DialogIsOpen()) << "a story is told once";
  EXPECT_FALSE(npc->Self().Find("Tooltip")->IsActiveInHierarchy());
  EXPECT_TRUE(shell::ScreenManagerEx::Instance()->IsPanelOpened("ToastMessageBox"));

  // The storage is taken after the story was told, so the continued run has to bring that back.
  Continue(run->GenerateStorageData());
  dungeon::RunShortcuts::MoveHeroInto(*dungeon::RunShortcuts::FindRoom("Wayside"));
  Step(2);
  // Looked up again, because the earlier reference belongs to the run before it was continued.
  npc = StandBy();
  ASSERT_TRUE(npc) << "the storyteller stays in his room";
  // The restored mark is checked first, and then its effect: the action opens no dialog.
  EXPECT_TRUE(npc->IsUsed());
  npc->ExcuteAction();
  Step();
  EXPECT_FALSE(DialogIsOpen());
}

}  // namespace
}  // namespace screens
