/*
 * Plays out stretches of a dungeon run through the screens' own view models and checks which boxes
 * open, whether the level is paused and what is stored, shown or asked of the server. The
 * fixture's tests begin in a run made by StartAt, cause something by reporting a KPI, setting the
 * hero's health or pressing a bound command, let frames pass, and then read the result. Much of
 * that state lives in singletons reached through Instance(), so the order of steps within a test
 * matters: a box or label is looked at only after the frames that bring it up. The last test needs
 * no run and checks a plain choice by weight.
 */
#include <gmock/gmock.h>

#include "client/session/network_hold_manager.h"
#include "data/config/rows/level_rows.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/saves/game_storage_message.h"
#include "engine/system/files.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/binding_manager.h"
#include "foundation/binding/registry/data_context.h"
#include "foundation/serialization/json_extension.h"
#include "game_support/run_test.h"
#include "screens/meta/runes/rune_shop_view_model.h"
#include "screens/run/challenges/room_challenge_view_model.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/ending/game_ending_view_model.h"
#include "screens/run/hints/mission_npc_hint_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "screens/run/pause/game_resume_view_model.h"
#include "screens/run/revive/game_revive_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/boxes/message_box_view_model.h"
#include "shell/game_data_manager.h"
#include "shell/hints/hint_controller.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/level/level_state_machine.h"

namespace screens {
namespace {

using data::KPIType;
using shell::LevelStateMachine;
using shell::MessageBoxManager;
using testing::Contains;
using testing::HasSubstr;

/// The screens of a run, in the dungeon's own scene.
class RunFlowTest : public dungeon::RunTest {
 protected:
  // Runs before each test of this fixture, so a test body finds the run already started.
  void SetUp() override { StartAt(1, 1); }

  // Searches the whole stack of names, so a box still counts as open while another lies over it. A
  // check for the topmost box has to compare CurrentOpenMSG, as AnswerCannotSave does.
  static bool IsOpen(std::string_view box) {
    return std::ranges::count(MessageBoxManager::Instance()->MsgboxNameStack(), box) > 0;
  }
  /// The town is loaded by way of the loading screen.
  void ExpectTownAhead() {
    // Waits for the name of the scene to come, not for the scene itself, so this holds even where
    // the town cannot be loaded.
    EXPECT_TRUE(RunUntil([] { return shell::GameDataManager::GetInstance()->NextSceneName == "MainMenu"; }));
    // Gives the load a second to be tried, so that an error about it is among those taken below.
    // No error at all passes too, as the loop then has nothing to check.
    RunFor(1);
    // The town is another screen's, and may not be there.
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("\"MainMenu\""));
  }
  static bool IsPaused() { return LevelStateMachine::Instance()->IsPaused(); }
  /// Picks up the blueprints and skill cards, falls, and gives the revive panel's cards in sight order.
  std::vector<Ref<SceneObject>> DieHolding(std::initializer_list<const char*> blueprints,
                                           std::initializer_list<const char*> skills) {
    // Waits after each pick-up until the network is no longer busy, so the next one starts with
    // the last one answered and the finds keep the order in which they were given.
    const auto collect = [this](const char* item, data::ItemType type) {
      InGameInventoryViewModel::Instance()->CollectItem(item, type, 1, nullptr);
      EXPECT_TRUE(RunUntil([] { return !client::NetworkHoldManager::Instance()->CheckNetworkIsBusy(); }));
    };
    for (const char* blueprint : blueprints) collect(blueprint, data::ItemType::Fragment);
    for (const char* skill : skills) collect(skill, data::ItemType::Skill);
    // The fall comes after the last pick-up is answered, so the panel is opened with all the finds
    // in the inventory.
    hero->SetHP(0);
    EXPECT_TRUE(RunUntil([] { return IsOpen(GameReviveViewModel::kPanel); }));
    // A name on the stack says nothing of the cards inside, so the panel gets half a second before
    // its row is read and its cards are measured.
    RunFor(0.5f);
    const Ref<SceneObject> row = Scenes::FindObject("RevivePanel/Window/Body/Content/Found/Cards/Row");
    // A missing row gives an empty list, which the callers' checks of its size then report.
    if (!row) return {};
    std::vector<Ref<SceneObject>> cards = row->Children();
    // The row also holds cards that are switched off. Dropping them leaves the ones in sight:
    // seven finds give five cards here.
    std::erase_if(cards, [](const Ref<SceneObject>& card) { return !card->Active(); });
    return cards;
  }
  /// The name of the sprite that a card's part shows; empty when it shows none.
  static std::string SpriteOf(SceneObject& card, std::string_view part) {
    // The part must exist and carry an Image; only its sprite may be missing.
    const std::shared_ptr<Sprite>& sprite = card.Find(part)->GetComponent<Image>()->GetSprite();
    return sprite ? sprite->AssetName() : std::string();
  }
  // Uses the world position, so that objects under different parents, such as a card and a
  // heading, can be compared.
  static float Middle(SceneObject& object) { return object.GetComponent<RectTransform>()->WorldCenter().x; }
  static constexpr char kCannotSaveBox[] = "GeneralTwoWayMessageBox";
  // Reaches the view model through the box's data context and clicks there. An ASSERT that fails
  // in here leaves only this helper, not the test that called it, so the caller's later lines
  // still run.
  void AnswerCannotSave(shell::MessageBoxResult answer) {
    ASSERT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), kCannotSaveBox);
    auto& box = *Scenes::FindObject(kCannotSaveBox)
                     ->GetComponent<IDataContext>()
                     ->Source()
                     .As<Ref<shell::MessageBoxViewModel>>();
    EXPECT_EQ(box.TitleText(), "The game cannot save");
    // Whatever is not Yes is answered as No.
    answer == shell::MessageBoxResult::Yes ? box.ClickYes() : box.ClickNo();
    Step();
  }
  /// As the command's button would.
  static void Press(std::string_view source, std::string_view command) {
    // Finds the source and the command by their registered names, as a binding does, so a press
    // also proves that the command is bound under that name. Both must exist, since the result is
    // used directly.
    Value(BindingManager::Instance().GetSource(source)).Get(command).TryObject<ICommand>()->ExecuteIfAble();
  }

  /// Gives the room being fought these missions, with their progress, as a stored run would.
  static void SetChallenge(const std::string& missions) {
    // Goes through Deserialize, so no draw is involved and the missions are known beforehand. The
    // doubled braces come out single: {"missionID": "Swift"} is stored as {"dataList":
    // [{"missionID": "Swift"}]}. Braces inside the argument are left alone, because only the
    // format string is parsed.
    data::GameStorageMessage storage;
    storage.generalContainer["RoomChallengeViewModel"] = fmt::format(R"({{"dataList": [{}]}})", missions);
    RoomChallengeViewModel::Instance()->Deserialize(storage);
  }
  // Gives one line a mission, in list order, as progress, done, failed: "2 true false" is a
  // mission at 2 that is met and not lost. Whole progress prints without a decimal point.
  static std::vector<std::string> Outcome() {
    std::vector<std::string> lines;
    for (const auto& mission : RoomChallengeViewModel::Instance()->MissionItemList()) {
      lines.push_back(fmt::format("{} {} {}", mission->CurrentDoneProgress(), mission->IsDone(), mission->IsFail()));
    }
    return lines;
  }
  // An absent key and an empty text both come back as "", so a caller cannot tell them apart.
  static std::string Stored(dungeon::IDungeonSerializer& screen, const char* key) {
    data::GameStorageMessage storage;
    screen.Serialize(storage);
    const std::string* text = storage.generalContainer.Find(key);
    return text ? *text : "";
  }
};

// Covers both sides of the draw: a fight room gets a challenge that pauses the level until it is
// accepted, and a room without enemies gets none.
TEST_F(RunFlowTest, ADrawnChallengeWaitsInItsBoxUntilAccepted) {
  RoomChallengeViewModel& challenge = *RoomChallengeViewModel::Instance();
  dungeon::RoomDataContainer& room = GoTo("Fight");
  // One draw may bring nothing, so up to thirty are made, stopping at the first mission. The
  // assertion after it fails only if none of them gave one.
  for (int draw = 0; draw < 30 && !challenge.ContainsMission(); ++draw) challenge.LoadCurrentRoomChallengeMission(room);
  ASSERT_TRUE(challenge.ContainsMission());
  Step();
  EXPECT_TRUE(IsOpen(RoomChallengeViewModel::kBox));
  EXPECT_TRUE(IsPaused());
  AcceptChallenge();
  EXPECT_FALSE(IsOpen(RoomChallengeViewModel::kBox));
  EXPECT_FALSE(IsPaused());

  dungeon::RoomDataContainer& start = GoTo("Start");
  // With no enemy asset the room has nobody to fight, which is the case under test.
  start.enemyAsset = nullptr;
  // Missions left from the first room would make ContainsMission true whatever the second draw
  // did, so they go first.
  challenge.ClearMissionList();
  challenge.LoadCurrentRoomChallengeMission(start);
  Step();
  EXPECT_FALSE(challenge.ContainsMission());
  EXPECT_FALSE(IsOpen(RoomChallengeViewModel::kBox));
}

// Two rounds with the same kinds of mission: the first is won by clearing the room, the second is
// lost by one hit too many.
TEST_F(RunFlowTest, AChallengeMetToTheEndIsWonAndOneMissedIsLost) {
  GoTo("Fight");
  // The reports below bring NoFirearm to 0, Juggler to 2 and FewHits to 1, and all three count as
  // done when the fight is won.
  SetChallenge(R"({"missionID": "NoFirearm"}, {"missionID": "Juggler"}, {"missionID": "FewHits"})");
  for (int i = 0; i < 2; ++i) ReportKPI(KPIType::SwitchWeapon);
  ReportKPI(KPIType::GetHurt);
  const auto banner = shell::HintController::Instance();
  // An earlier hint must be gone from the banner first, so that the category read after the fight
  // can be put down to the win.
  ASSERT_TRUE(RunUntil([&] { return banner->CurrentCategory() == shell::HintController::HintCategory::None; }));
  WinFight();
  EXPECT_EQ(shell::HintController::Instance()->DetailCategory(), shell::HintController::SubCategory::MissionComplete);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"0 true false", "2 true false", "1 true false"}));
  // A finished challenge is no longer stored, although its missions stay in the list, as Outcome
  // has just shown, for about two seconds more.
  EXPECT_EQ(Stored(*RoomChallengeViewModel::Instance(), "RoomChallengeViewModel"), "");
  RunFor(2.1f);
  EXPECT_FALSE(RoomChallengeViewModel::Instance()->ContainsMission());

  RoomChallengeViewModel& challenge = *RoomChallengeViewModel::Instance();
  // Three missions go in and two lines come out below: the id that is not known is left out of the
  // list.
  SetChallenge(R"({"missionID": "FewHits"}, {"missionID": "Juggler"}, {"missionID": "Unknown"})");
  // The bound of FewHits is 2 and may be reached: two hits leave it "2 true false", and the third
  // turns it to "3 false true".
  ReportKPI(KPIType::GetHurt, 2);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"2 true false", "0 false false"}));
  ReportKPI(KPIType::GetHurt);
  ReportKPI(KPIType::SwitchWeapon, 2);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"3 false true", "2 true false"}));
  // Asked twice on purpose: ending a challenge that has already ended gives the same answer for as
  // long as its missions are listed, and kNoChallenge once they have been cleared.
  EXPECT_EQ(challenge.EndCurrentRoomChallenge(), RoomChallengeViewModel::kMissed);
  EXPECT_EQ(challenge.EndCurrentRoomChallenge(), RoomChallengeViewModel::kMissed);
  RunFor(2.1f);
  EXPECT_EQ(challenge.EndCurrentRoomChallenge(), RoomChallengeViewModel::kNoChallenge);
  TakeWarnings();
}

// Each mission's row in the box fills a bar towards its target and counts up to it; past the target the bar stays
// full.
TEST_F(RunFlowTest, EachMissionOfTheBoxFillsItsBarTowardsItsTarget) {
  GoTo("Fight");
  SetChallenge(R"({"missionID": "Juggler", "progress": 1}, {"missionID": "FewHits"})");
  const auto& missions = RoomChallengeViewModel::Instance()->MissionItemList();
  ASSERT_EQ(missions.Count(), 2);
  // Total progress, target and ratio in one line. Juggler restored at 1 with a target of 2 gives
  // "1 2 0.5".
  const auto measures = [&](int index) {
    const auto& mission = missions[index];
    return fmt::format("{} {} {}", mission->TotalProgress(), mission->TargetValue(), mission->DoneRatio());
  };
  EXPECT_EQ(measures(0), "1 2 0.5");
  EXPECT_EQ(measures(1), "0 2 0");
  // Opened by name, because SetChallenge fills the list without drawing and so does not rely on
  // the draw to bring the box up.
  MessageBoxManager::Instance()->Open(RoomChallengeViewModel::kBox);
  RunFor(0.5f);
  const Ref<SceneObject> rows = Scenes::FindObject("RoomChallengeMessageBox/Window/Body/Missions");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->Children().size(), 2u);
  const auto bar = [&](int index) {
    return rows->Children().at(index)->Find("Bar/Fill")->GetComponent<Image>()->FillAmount();
  };
  const auto count = [&](int index) {
    SceneObject& row = *rows->Children().at(index);
    return row.Find("Count/Done")->GetComponent<Label>()->Text() +
           row.Find("Count/Target")->GetComponent<Label>()->Text();
  };
  EXPECT_EQ(bar(0), 0.5f);
  EXPECT_EQ(count(0), "1/2");
  ReportKPI(KPIType::SwitchWeapon, 2);
  ReportKPI(KPIType::GetHurt);
  Step();
  // Two more switches on top of the stored one make 3 against a target of 2. The ratio, and the
  // bar with it, is held at 1, while the count goes on to say "3/2".
  EXPECT_EQ(measures(0), "3 2 1");
  EXPECT_EQ(bar(0), 1);
  EXPECT_EQ(count(0), "3/2");
  EXPECT_EQ(bar(1), 0.5f) << "a bound not to be reached fills as it comes nearer";
}

// A mission kept by never doing a thing shows no count towards a target of nought: its bar is full while it is kept
// and empties when it is broken.
TEST_F(RunFlowTest, AMissionToDoNothingShowsABarAndNoCount) {
  GoTo("Fight");
  SetChallenge(R"({"missionID": "NoSkills"}, {"missionID": "FewHits"})");
  MessageBoxManager::Instance()->Open(RoomChallengeViewModel::kBox);
  RunFor(0.5f);
  const Ref<SceneObject> rows = Scenes::FindObject("RoomChallengeMessageBox/Window/Body/Missions");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->Children().size(), 2u);
  const auto row = [&](int index) -> SceneObject& { return *rows->Children().at(index); };
  const auto bar = [&](int index) { return row(index).Find("Bar/Fill")->GetComponent<Image>()->FillAmount(); };
  // The second row serves as the contrast: it has a target above nought, so its count must stay
  // visible in the same box.
  EXPECT_FALSE(row(0).Find("Count")->IsActiveInHierarchy());
  EXPECT_TRUE(row(1).Find("Count")->IsActiveInHierarchy());
  EXPECT_EQ(bar(0), 1);
  ReportKPI(KPIType::TakeSkill);
  Step();
  // A single skill breaks the mission, so the bar drops from full to empty with no step between.
  EXPECT_EQ(bar(0), 0);
  EXPECT_FALSE(row(0).Find("Count")->IsActiveInHierarchy());
}

// The level's report counts a death, of the cause that dealt the last blow; poison that only wears the hero down
// counts no failure.
TEST_F(RunFlowTest, OnlyTheKillingTickOfADamageOverTimeCountsAsAFailure) {
  // Asks for the controller's data afresh at each call, so the same lambda serves before and after
  // the blows.
  const auto report = [] { return shell::GamePlayStateController::Instance()->LevelAnalyticData(); };
  // Kept as a starting point, so the checks ask for a rise of none and then of exactly one,
  // whatever the count was before.
  const int failures = report().FailCount;
  for (int tick = 0; tick < 3; ++tick) hero->DecreaseHP(1, combat::GenericAttackType::Poison);
  EXPECT_EQ(report().FailCount, failures);
  // Far more than the hero's health, so this blow kills. Its type differs from the earlier poison,
  // which shows that DeadType is taken from the last blow and not from the first damage.
  hero->DecreaseHP(100000, combat::GenericAttackType::Fire);
  EXPECT_EQ(report().FailCount, failures + 1);
  EXPECT_EQ(report().DeadType, "Fire");
}

// A rune takes nothing from the server, so a chosen one is given even while a pick-up still waits for its answer:
// the shop closes and empties its offer either way, and the choice would be lost.
TEST_F(RunFlowTest, ARuneChosenWhileAPickUpWaitsForTheServerIsStillGiven) {
  MessageBoxManager::Instance()->Open("ChooseRuneMessageBox");
  RunFor(0.5f);
  const RuneShopViewModel& shop = *RuneShopViewModel::Instance();
  ASSERT_GT(shop.RuneItemList().Count(), 0);
  // Copied out of the list, because the shop empties its offer when it closes and the rune's id is
  // still needed for the last check.
  const auto rune = shop.RuneItemList()[0];
  rune->SelectCommand()->Execute();
  // The pick-up starts after the rune is selected and before the choice is confirmed, and no frame
  // passes in between, so the confirmation falls while the answer is still awaited.
  InGameInventoryViewModel::Instance()->CollectItem("Fragment_Amber", data::ItemType::Fragment, 1, nullptr);
  ASSERT_TRUE(client::NetworkHoldManager::Instance()->CheckNetworkIsBusy()) << "the fragment waits for the server";
  Press("RuneShopViewModel", "ConfirmChoose");
  Step();
  EXPECT_TRUE(InGameInventoryViewModel::Instance()->CharacterViewModel()->CheckContainsRune(rune->ItemID()));
}

// The clear reports its own time and the hero's health before it ends the challenge, which judges them.
TEST_F(RunFlowTest, ARoomClearedSwiftlyAndInHealthWinsTheChallengesOfTimeAndHealth) {
  GoTo("Fight");
  SetChallenge(R"({"missionID": "Swift"}, {"missionID": "Healthy"})");
  // A hero who starts too weak could miss the health mission for a reason that has nothing to do
  // with the order of the reports.
  ASSERT_GE(hero->HP(), 60);
  WinFight();
  EXPECT_EQ(shell::HintController::Instance()->DetailCategory(), shell::HintController::SubCategory::MissionComplete);
  // The judged missions are still listed at this point, since the list is cleared only some two
  // seconds after the challenge ends.
  for (const auto& mission : RoomChallengeViewModel::Instance()->MissionItemList()) {
    EXPECT_TRUE(mission->IsDone() && !mission->IsFail()) << mission->CurrentDoneProgress();
  }
}

// Whole progress comes through storing unchanged, while a fraction goes up to the next whole
// number.
TEST_F(RunFlowTest, AStoredChallengeKeepsItsProgressRoundedUp) {
  GoTo("Fight");
  SetChallenge(R"({"missionID": "FewRolls", "progress": 1}, {"missionID": "Swift"})");
  // 2.4 is stored as 3. Rounding to the nearest would give 2, so the value tells the two apart.
  RoomChallengeViewModel::Instance()->MissionItemList()[1]->SetCurrentDoneProgress(2.4f);
  const std::string stored = Stored(*RoomChallengeViewModel::Instance(), "RoomChallengeViewModel");
  EXPECT_EQ(stored, R"({"dataList":[{"missionID":"FewRolls","progress":1},{"missionID":"Swift","progress":3}]})");
}

// Follows two hints through adding, counting, storing, restoring and removal, with a room
// challenge alongside that the restoring of hints must leave as it is.
TEST_F(RunFlowTest, HintsFollowTheirOwnMissionsAndComeBackWithoutTouchingOthers) {
  MissionNpcHintViewModel& hints = *MissionNpcHintViewModel::Instance();
  const auto cull = hints.AddMissionHint("Cull");
  ASSERT_TRUE(cull);
  // Adding a mission a second time returns the hint that is already there, so the list below holds
  // two and not three.
  EXPECT_EQ(hints.AddMissionHint("Cull"), cull);
  const auto survey = hints.AddMissionHint("Survey");
  EXPECT_EQ(hints.HintList().Count(), 2);
  EXPECT_EQ(hints.AddMissionHint("Nobody's"), nullptr);
  TakeWarnings();

  int done = 0;
  // Listens to this very hint object; the hint that Deserialize builds later is another one and
  // does not carry this callback.
  cull->MissionCompleteCallBack.Add(&hints, [&] { ++done; });
  // Four kills leave six, so the target is ten. The ten further kills after the restore go past
  // it, and the text stops at 0 instead of falling to -4.
  for (int i = 0; i < 4; ++i) ReportKPI(KPIType::KillEnemy);
  EXPECT_EQ(hints.HintList()[0]->ProgressDesc(), "Foes left to slay: 6");
  InGameKPIManager::Instance().UpdateKPIData(3, KPIType::ExploreRoom);
  EXPECT_EQ(hints.HintList()[1]->ProgressDesc(), "Rooms left: 3");

  GoTo("Fight");
  SetChallenge(R"({"missionID": "FewHits", "progress": 1})");
  // Taken before the hints are cleared, so it holds both of them with the progress made so far.
  const auto stored = run->GenerateStorageData();
  hints.ClearMissionHint();
  EXPECT_FALSE(hints.HaveMission());
  hints.Deserialize(*stored);
  ASSERT_EQ(hints.HintList().Count(), 2);
  EXPECT_EQ(hints.HintList()[0]->ProgressDesc(), "Foes left to slay: 6");
  EXPECT_EQ(hints.HintList()[1]->ProgressDesc(), "Rooms left: 2") << "one more room has been entered";
  // The challenge keeps the progress of 1 that it was given: clearing and restoring the hints has
  // not changed it.
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"1 true false"}));
  for (int i = 0; i < 10; ++i) ReportKPI(KPIType::KillEnemy);
  EXPECT_EQ(hints.HintList()[0]->ProgressDesc(), "Foes left to slay: 0");
  EXPECT_TRUE(hints.HintList()[0]->ComplateMission());
  EXPECT_EQ(done, 0) << "the restored condition is a new one";

  hints.RemoveMissionHint("Cull");
  EXPECT_EQ(hints.HintList().Count(), 1);
  EXPECT_EQ(survey->CurrentDoneProgress(), 2);
}

// Resuming runs in two stages: the level starts again when the count reaches nought, and the pause
// box closes about half a second later.
TEST_F(RunFlowTest, PausingWaitsForAThreeSecondCountdownInRealTime) {
  GameResumeViewModel& pause = *GameResumeViewModel::Instance();
  pause.PauseCommand();
  Step();
  EXPECT_TRUE(IsOpen(GameResumeViewModel::kPauseBox));
  EXPECT_TRUE(IsPaused());
  pause.ResumeCommand();
  RunFor(1.5f);
  // A second command during the count must not start it over. After 1.5 seconds the count stands
  // at 2, and it still ends on time.
  pause.ResumeCommand();
  EXPECT_EQ(pause.DownCount(), 2);
  // Makes 3.2 seconds in all: the count is over and the level runs, but the box is still up. The
  // 0.6 seconds further down bring it to 3.8, past the closing.
  RunFor(1.7f);
  EXPECT_EQ(pause.DownCount(), 0);
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(IsOpen(GameResumeViewModel::kPauseBox));
  RunFor(0.6f);
  EXPECT_FALSE(IsOpen(GameResumeViewModel::kPauseBox));
  EXPECT_FALSE(pause.EnableInputMask());

  // Whoever paused the level first answers for resuming it.
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
  pause.PauseCommand();
  Step();
  EXPECT_FALSE(IsOpen(GameResumeViewModel::kPauseBox));
}

// Quitting is tied to the reply to the save: input stays locked until it comes, a failure asks the
// player, and only a success to a pending request quits.
TEST_F(RunFlowTest, StoringTheRunQuitsOnlyOnceItIsStored) {
  GameResumeViewModel& pause = *GameResumeViewModel::Instance();
  pause.PauseCommand();
  Step();
  pause.ExitApplication();
  EXPECT_TRUE(pause.LockInput());
  // Raised by hand before any frame passes, so the failure is the first reply that the waiting
  // request meets.
  Facade().ReplySaveDungeonDataEvent.Raise(server::LevelResult::Failed);
  EXPECT_FALSE(pause.LockInput());
  AnswerCannotSave(shell::MessageBoxResult::No);
  EXPECT_FALSE(Engine::Current().QuitRequested());
  EXPECT_TRUE(IsOpen(GameResumeViewModel::kPauseBox));
  Facade().ReplySaveDungeonDataEvent.Raise(server::LevelResult::Success);
  EXPECT_FALSE(Engine::Current().QuitRequested()) << "a reply to nobody's request";

  pause.ExitApplication();
  // This time nothing is raised by hand; the frames let the server's own reply arrive.
  Step(2);
  EXPECT_TRUE(Engine::Current().QuitRequested());
  EXPECT_FALSE(IsOpen(kCannotSaveBox));
  // Loading the run back shows that it really was stored before the quit was requested.
  Server().LoadDungeonData();
  EXPECT_EQ(std::get<0>(Await(Facade().ReplyLoadDungeonDataEvent)), server::LevelResult::Success);
}

// The store's own notice waits for the boxes to close; the player hears of this failure at once, over the pause box.
TEST_F(RunFlowTest, OnAFullDiskThePlayerMayStayOrQuitWithoutStoringTheRun) {
  GameResumeViewModel& pause = *GameResumeViewModel::Instance();
  pause.PauseCommand();
  Step();
  // Makes each attempt to create a file fail as a full disk would, so both rounds below meet the
  // same error.
  Files::SetWriteWatcher([](std::string_view step, const std::string&) {
    if (step == "create") throw FileError("No space left on device");
  });
  // No goes first because the quit flag is read in each round, and the round for No expects it to
  // be unset.
  for (const auto choice : {shell::MessageBoxResult::No, shell::MessageBoxResult::Yes}) {
    pause.ExitApplication();
    Step(2);
    EXPECT_TRUE(IsOpen(GameResumeViewModel::kPauseBox));
    AnswerCannotSave(choice);
    EXPECT_EQ(Engine::Current().QuitRequested(), choice == shell::MessageBoxResult::Yes);
  }
  // The watcher is set on the class, not on this test, so left in place it would go on failing the
  // writes of whatever runs next.
  Files::SetWriteWatcher(nullptr);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No space left on device")));
}

TEST_F(RunFlowTest, GivingUpSendsTheHeroToTownWithoutItsLoot) {
  SetPurse(0, 0);
  GameResumeViewModel& pause = *GameResumeViewModel::Instance();
  pause.PauseCommand();
  Step();
  // Hands the answer straight to the callback, without a confirming box: No keeps the pause box
  // open, Yes leads to town.
  pause.OnExitGameCallback(shell::MessageBoxResult::No);
  Step();
  EXPECT_TRUE(IsOpen(GameResumeViewModel::kPauseBox));
  pause.OnExitGameCallback(shell::MessageBoxResult::Yes);
  ExpectTownAhead();
}

// Falls twice in one run: the first time the revive panel opens, the second time the result box
// comes directly.
TEST_F(RunFlowTest, TheFirstDeathOffersARevivalAndTheSecondEndsTheRun) {
  hero->SetHP(0);
  ASSERT_TRUE(RunUntil([] { return IsOpen(GameReviveViewModel::kPanel); }));
  GameReviveViewModel& revive = *GameReviveViewModel::Instance();
  EXPECT_TRUE(revive.CanRevive());
  EXPECT_TRUE(revive.EnableContent());
  EXPECT_TRUE(IsPaused());
  EXPECT_EQ(revive.ReviveCost(), 50);
  EXPECT_FALSE(revive.IsCanScrollLeft());
  // The hero's setup reads no server data here, so the revival is free and immediate.
  Press("GameReviveViewModel", "Revive");
  Step();
  EXPECT_FALSE(IsOpen(GameReviveViewModel::kPanel));
  EXPECT_FALSE(IsPaused());
  // The panel closes and the level resumes before the hero is necessarily up, so the second fall
  // has to wait until the hero is alive again.
  ASSERT_TRUE(RunUntil([&] { return !hero->IsDead(); }));

  // Using the revival does not by itself set this flag. The notice that belongs to a second fall
  // is checked on the box's own label further down.
  EXPECT_FALSE(GameResumeViewModel::Instance()->ReviveSpent());

  hero->SetHP(0);
  ASSERT_TRUE(RunUntil([] { return IsOpen(GameResumeViewModel::kResultBox); }));
  EXPECT_FALSE(IsOpen(GameReviveViewModel::kPanel));
  EXPECT_TRUE(GameResumeViewModel::Instance()->EnableContent());
  EXPECT_FALSE(GameResumeViewModel::Instance()->CompleteAllLevel());
  // Without the panel, the box itself tells why there is no way back this time.
  Step();
  const Ref<SceneObject> spent = Scenes::FindObject(GameResumeViewModel::kResultBox)->Find("Window/Body/Content/Spent");
  ASSERT_TRUE(spent);
  EXPECT_TRUE(spent->IsActiveInHierarchy());
  EXPECT_EQ(spent->GetComponent<Label>()->Text(), "You fell a second time: a run lets you rise again only once.");
  Press("GameResumeViewModel", "ExitGameCommand");
  ExpectTownAhead();
}

// The finds of the run stand in a row centred under their heading, as the heading is under the box's title.
TEST_F(RunFlowTest, TheRevivePanelCentresTheRunsFindsUnderTheirHeading) {
  const std::vector<Ref<SceneObject>> cards = DieHolding({"Blueprint_Axe_A"}, {"ShieldCounter"});
  ASSERT_EQ(cards.size(), 2u);
  const Ref<SceneObject> found = Scenes::FindObject("RevivePanel/Window/Body/Content/Found");
  // The middle of the row is halfway between its first and last card: centres at 4 and 6 would
  // give 5. Both must exist, which the check of the size ensures.
  const float row = (Middle(*cards.front()) + Middle(*cards.back())) / 2;
  EXPECT_NEAR(row, Middle(*found->Find("Lead")), 0.01f);
}

// Every plan shares one sprite, so a found blueprint says what it makes by the piece drawn over it; a skill card has
// nothing over its own icon.
TEST_F(RunFlowTest, TheRevivePanelShowsThePieceThatEachFoundBlueprintMakes) {
  const std::vector<Ref<SceneObject>> cards =
      DieHolding({"Blueprint_Axe_A", "Blueprint_Shotgun_A", "Blueprint_Sword_B"}, {"ShieldCounter"});
  ASSERT_EQ(cards.size(), 4u);
  std::vector<std::string> pieces;
  for (const Ref<SceneObject>& card : cards) pieces.push_back(SpriteOf(*card, "Target"));
  // Cards stand in the order of the pick-ups, blueprints before skills, so the empty name at the
  // end belongs to the skill card.
  EXPECT_THAT(pieces, testing::ElementsAre("Icon_Axe_A", "Icon_Shotgun_A", "Icon_Sword_B", ""));
  EXPECT_EQ(SpriteOf(*cards.back(), "Icon"), "Icon_ShieldCounter");
}

// Five cards are in sight at a time; the arrows page the rest into the centred row, one card a press.
TEST_F(RunFlowTest, TheRevivePanelsArrowsPageSevenFindsThroughTheRow) {
  const std::vector<Ref<SceneObject>> first =
      DieHolding({"Blueprint_Axe_A", "Blueprint_Shotgun_A", "Blueprint_Sword_B", "Blueprint_Spear_B"},
                 {"ShieldCounter", "BladeCyclone", "Missile"});
  GameReviveViewModel& revive = *GameReviveViewModel::Instance();
  ASSERT_EQ(revive.CollectionItems().Count(), 7);
  const Ref<SceneObject> found = Scenes::FindObject("RevivePanel/Window/Body/Content/Found");
  // Reads the row's children anew at each call, so it tells what is in sight after the latest
  // press and not what was there when the panel opened.
  const auto inSight = [&found] {
    std::vector<std::string> icons;
    for (const Ref<SceneObject>& card : found->Find("Cards/Row")->Children()) {
      if (card->Active()) icons.push_back(SpriteOf(*card, "Icon"));
    }
    return icons;
  };
  const auto arrows = [&found] { return std::pair(found->Find("Left")->Active(), found->Find("Right")->Active()); };
  const auto skill = [](const char* id) { return std::string("Icon_") + id; };
  const std::string plan = "Icon_Blueprint";
  EXPECT_EQ(first.size(), 5u);
  // Four blueprints and three skills make seven finds; the first five are the four plans and the
  // first skill, with more to the right only.
  EXPECT_THAT(inSight(), testing::ElementsAre(plan, plan, plan, plan, skill("ShieldCounter")));
  EXPECT_EQ(arrows(), std::pair(false, true));

  for (int press = 0; press < 2; press++) {
    Press("GameReviveViewModel", "RightCommand");
    Step();
  }
  // Index 2 shows the finds at 2 to 6. With seven finds and five places this is the last index, 7
  // - 5, so the right arrow goes out and a further press changes nothing.
  EXPECT_EQ(revive.CollectionItemsIndex(), 2);
  EXPECT_THAT(inSight(),
              testing::ElementsAre(plan, plan, skill("ShieldCounter"), skill("BladeCyclone"), skill("Missile")));
  EXPECT_EQ(arrows(), std::pair(true, false));
  Press("GameReviveViewModel", "RightCommand");
  EXPECT_EQ(revive.CollectionItemsIndex(), 2) << "the last card is already in sight";

  Press("GameReviveViewModel", "LeftCommand");
  Step();
  EXPECT_EQ(revive.CollectionItemsIndex(), 1);
  EXPECT_EQ(arrows(), std::pair(true, true));
  const std::vector<std::string> middle = inSight();
  ASSERT_EQ(middle.size(), 5u);
  // Index 1 shows the finds at 1 to 5, three plans and two skills, so the second skill stands last
  // and both arrows are lit.
  EXPECT_EQ(middle.back(), skill("BladeCyclone"));
}

// The pause button stays on the screen while the hero falls; a pause taken then must not cost the player the revival.
TEST_F(RunFlowTest, AFallenHeroCannotPauseAwayTheRevival) {
  GameResumeViewModel& pause = *GameResumeViewModel::Instance();
  hero->SetHP(0);
  Step();
  Press("GameResumeViewModel", "PauseCommand");
  Step();
  EXPECT_FALSE(IsOpen(GameResumeViewModel::kPauseBox));
  // Entered only when the check above has failed, which does not stop the test; it then plays on
  // to show whether the revival was lost as well.
  if (IsOpen(GameResumeViewModel::kPauseBox)) {
    // Resumed as soon as the box shows, as a player who tapped it by mistake would.
    RunFor(0.5f);
    Press("GameResumeViewModel", "ResumeCommand");
  }
  // Long enough for the fall and for a whole countdown, had one been started.
  RunFor(6);
  EXPECT_TRUE(IsOpen(GameReviveViewModel::kPanel));
  EXPECT_FALSE(pause.EnableDownCount());
}

// The level runs again for the last half second of the count, and the hero may fall in it: the count's end closes
// the pause box alone, and the box that the fall brings stays up.
TEST_F(RunFlowTest, TheCountdownsEndClosesOnlyThePauseBox) {
  const GameResumeViewModel& pause = *GameResumeViewModel::Instance();
  Press("GameResumeViewModel", "PauseCommand");
  Step();
  ASSERT_TRUE(IsOpen(GameResumeViewModel::kPauseBox));
  Press("GameResumeViewModel", "ResumeCommand");
  // From here the level runs while the pause box is still waiting to close, the short span in
  // which the fall has to come.
  ASSERT_TRUE(RunUntil([&] { return pause.DownCount() <= 0; }));
  ASSERT_FALSE(IsPaused());
  hero->SetHP(0);
  // Opens the panel at once instead of waiting for the fall to play out, so that it is surely up
  // before the pause box closes.
  GameReviveViewModel::EnterRevivePanel();
  RunFor(1);
  EXPECT_FALSE(pause.EnableDownCount());
  EXPECT_FALSE(IsOpen(GameResumeViewModel::kPauseBox));
  EXPECT_TRUE(IsOpen(GameReviveViewModel::kPanel));
  // Watches a while longer, so that a late closing of the panel would be noticed too.
  RunFor(4);
  EXPECT_TRUE(IsOpen(GameReviveViewModel::kPanel));
  TakeWarnings();
}

// Trying again ends the old run, starts a new one and loads the same scene, without a warning on
// the way.
TEST_F(RunFlowTest, TryingAgainLeavesTheNextRunsBagToTheNextScene) {
  const std::string dungeon = run->Self().GetScene()->Name();
  hero->SetHP(0);
  ASSERT_TRUE(RunUntil([] { return IsOpen(GameReviveViewModel::kPanel); }));
  Press("GameReviveViewModel", "GameOver");
  Step();
  ASSERT_TRUE(IsOpen(GameResumeViewModel::kResultBox));
  // Clears the warnings of the fall and the boxes, so the check at the end sees only those that
  // the restart causes.
  TakeWarnings();
  Press("GameResumeViewModel", "RestartCommand");
  // The old run's end is awaited before the new run's start, in the order in which the two replies
  // are expected.
  Await(Facade().ReplyEndGameLevelEvent);
  EXPECT_EQ(std::get<0>(Await(Facade().ReplyStartGameEvent)), server::LevelResult::Success);
  EXPECT_TRUE(RunUntil([&] { return shell::GameDataManager::GetInstance()->NextSceneName == dungeon; }));
  EXPECT_GT(data::InGameCacheManager::Instance().CacheMessage()->WeaponItems().Count(), 0) << "the new run is packed";
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(RunFlowTest, GivingUpOnThePanelOpensTheResultBoxWithTheRunsTime) {
  // Lets the clock pass its first whole second, as the time shown must differ from "00:00".
  RunFor(2);
  hero->SetHP(0);
  ASSERT_TRUE(RunUntil([] { return IsOpen(GameReviveViewModel::kPanel); }));
  Press("GameReviveViewModel", "GameOver");
  Step();
  EXPECT_FALSE(IsOpen(GameReviveViewModel::kPanel));
  EXPECT_TRUE(IsOpen(GameResumeViewModel::kResultBox));
  EXPECT_FALSE(GameReviveViewModel::Instance()->EnableContent());
  EXPECT_FALSE(GameResumeViewModel::Instance()->ReviveSpent()) << "the hero chose to give up";
  EXPECT_NE(shell::GamePlayStateController::Instance()->PlayTimeDesc(), "00:00") << "the clock stops as the box opens";
}

// A run that is stored on the way and continued by a new launch still counts everything from its start when it ends.
TEST_F(RunFlowTest, TheResultBoxOfAContinuedRunCountsTheWholeRun) {
  GoTo("Fight");
  WinFight();
  auto play = shell::GamePlayStateController::Instance();
  // A boss and an attack are entered by hand, so that the tally has something to carry over in
  // each of the fields compared later.
  play->StatisticBoss("BossMagicBook");
  play->AddAttackCount();
  RunFor(3);
  // A copy, so it keeps the values of this moment while the run goes on.
  const shell::RunTally stored = play->Tally();
  ASSERT_GT(stored.killEnemyNumber, 0);
  ASSERT_GT(stored.playGameTime, 3);
  Continue(run->GenerateStorageData());

  hero->SetHP(0);
  ASSERT_TRUE(RunUntil([] { return IsOpen(GameReviveViewModel::kPanel); }));
  Press("GameReviveViewModel", "GameOver");
  Step();
  ASSERT_TRUE(IsOpen(GameResumeViewModel::kResultBox));
  // Fetched again after Continue, so that the tally comes from the controller now in use and not
  // from the one held before.
  play = shell::GamePlayStateController::Instance();
  const shell::RunTally shown = play->Tally();
  EXPECT_EQ(shown.killEnemyNumber, stored.killEnemyNumber);
  EXPECT_EQ(shown.killBossNumber, 1);
  EXPECT_EQ(shown.attackCount, stored.attackCount);
  EXPECT_GT(shown.playGameTime, stored.playGameTime);
  const platform::Analytic::LevelData report = play->LevelAnalyticData();
  EXPECT_EQ((std::tuple{report.EnemyCount, report.BossCount, report.AttackCount}),
            (std::tuple{stored.killEnemyNumber, 1, stored.attackCount}))
      << "the level's report counts from the run's start too";
  const Ref<SceneObject> box = Scenes::FindObject(GameResumeViewModel::kResultBox);
  EXPECT_EQ(box->FindDescendant("Kills")->Find("Value")->GetComponent<Label>()->Text(),
            std::to_string(stored.killEnemyNumber));
  EXPECT_EQ(box->FindDescendant("Bosses")->Find("Value")->GetComponent<Label>()->Text(), "1");
  // Compares texts, which agrees with comparing times here because minutes and seconds are padded
  // to two digits. More than 3 seconds had been played before storing.
  EXPECT_GE(play->PlayTimeDesc(), "00:03");
  TakeWarnings();
}

// One command leads through the boxes in turn: ending, thanks, rewards, new difficulty, and then
// the town. Each press acts on the box that the press before it opened, so the order cannot be
// changed.
TEST_F(RunFlowTest, AClearedRunShowsItsEndingRewardsAndTheNextDifficulty) {
  for (int i = 0; i < 3; ++i) ReportKPI(KPIType::KillEnemy);
  GameResumeViewModel& result = *GameResumeViewModel::Instance();
  // Marks the run as won before the result box opens, so the box comes up with the outcome already
  // set.
  result.SetPropertyOnSuccess();
  MessageBoxManager::Instance()->Open(GameResumeViewModel::kResultBox);
  Step();
  Press("GameResumeViewModel", "ConfirmSuccessCommand");
  GameEndingViewModel& ending = *GameEndingViewModel::Instance();
  ASSERT_TRUE(RunUntil([&] { return IsOpen("UnlockEndingMessageBox"); }));
  EXPECT_EQ(ending.ImageName(), "Ending_Dawn") << "Victor is done, Hoarder is not";
  EXPECT_EQ(ending.GamePlus(), 1);
  EXPECT_EQ(ending.Difficulty(), "Normal");
  EXPECT_EQ(ending.AttackAddition(), "40%");
  EXPECT_EQ(ending.HPAddition(), "60%");
  Press("GameEndingViewModel", "EnterNextCommand");
  Step(2);
  EXPECT_TRUE(IsOpen("ThanksMessageBox"));
  EXPECT_FALSE(IsOpen("UnlockEndingMessageBox"));
  Press("GameEndingViewModel", "EnterNextCommand");
  Step(2);
  EXPECT_TRUE(IsOpen("RewardsMessageBox"));
  ASSERT_EQ(ending.RewardsList().Count(), 1);
  EXPECT_TRUE(ending.RewardsList()[0]->PlayOpen());
  Press("GameEndingViewModel", "EnterNextCommand");
  Step(2);
  EXPECT_TRUE(IsOpen("UnlockLevelDiffcultyMessageBox")) << "the first clear of Normal";
  Press("GameEndingViewModel", "EnterNextCommand");
  ExpectTownAhead();
}

// The roll is passed in, so the draw can be checked without chance. Weights 1 and 3 add up to 4: a
// roll up to and including 1 takes the light ending, one above it the heavy, and one beyond 4
// falls back to the first. An empty list gives null.
TEST(GameEndingTest, SeveralEarnedEndingsAreDrawnByWeight) {
  auto light = std::make_shared<data::LevelEndingData>();
  light->Random = 1;
  auto heavy = std::make_shared<data::LevelEndingData>();
  heavy->Random = 3;
  const std::vector<std::shared_ptr<const data::LevelEndingData>> earned{light, heavy};
  EXPECT_EQ(GameEndingViewModel::ChooseEnding(earned, 0.5f), light);
  EXPECT_EQ(GameEndingViewModel::ChooseEnding(earned, 1), light);
  EXPECT_EQ(GameEndingViewModel::ChooseEnding(earned, 1.01f), heavy);
  EXPECT_EQ(GameEndingViewModel::ChooseEnding(earned, 9), light) << "past the sum, the first";
  EXPECT_EQ(GameEndingViewModel::ChooseEnding({heavy}, 0.5f), heavy);
  EXPECT_EQ(GameEndingViewModel::ChooseEnding({}, 0.5f), nullptr);
}

}  // namespace
}  // namespace screens
