/*
 * Drives a tutorial manager through one stage of five steps and checks what the player would see
 * and what the server stores. Starting a stage picks its first step from the saved word, without
 * showing it; reaching a step by its type shows its note, and continuing hides the note, saves the
 * step's flag if it has one and moves on. The tests therefore set the saved word first, then start
 * the stage, then reach or leave steps. The head of the queue, the overlay nodes and the stored
 * word are the three things they observe.
 */
#include "shell/tutorial/game_tutorial_manager.h"

#include "data/texts/localization.h"
#include "data/texts/text_catalog.h"
#include "game_support/game_test.h"

namespace shell {
namespace {

// A stage of four saving and plain steps, on an overlay without pictures.
constexpr char kManager[] = R"({
  "GameTutorialManager": {
    "overlay": {"buttonNode": "Lifted", "imagePanel": "Picture", "ignoreTouchMask": "Blocker"},
    "tutorialStateConfig": [{
      "tutorialStage": "DungeonTutorialRoom",
      "stepList": [
        {"guideStepType": "Dungeon_Button_Move", "textDesc": "Tutorial.Move", "textNode": "Note",
         "savaFlag": true, "tutorialFlag": "DungeonTutorial"},
        {"guideStepType": "Dungeon_Button_Attack", "tutorialType": "Button", "buttonType": "Dungeon_AttackButton",
         "textDesc": "Tutorial.Attack", "textNode": "Note"},
        {"guideStepType": "None", "textDesc": "Tutorial.Loot", "textNode": "Note", "useDelayTime": true, "delayTime": 1,
         "ignoreTouch": true},
        {"guideStepType": "Dungeon_Button_RollBack", "textDesc": "Tutorial.Roll", "textNode": "Note", "forceStep": true,
         "savaFlag": true, "tutorialFlag": "SkillCollocate"},
        {"guideStepType": "Dungeon_Model_TreasureBox", "tutorialType": "ModelPosition", "tutorialModelType": "TreasureBox",
         "textDesc": "Tutorial.Chest", "textNode": "Note",
         "savaFlag": true, "tutorialFlag": "CharacterTalentUpgrade"}
      ]
    }]
  },
  "/Blocker": {"active": false}, "/Lifted": {"active": false}, "/Picture": {"active": false}, "/Note": {"rect": "center 300 80", "active": false}
})";

// Holds the scene built from kManager and references into it. The manager's overlay nodes begin
// inactive, so an active note or blocker in a test is the manager's doing.
class TutorialManagerTest : public foundation::GameTest {
 protected:
  // Must stay the first member: the references below are bound from it in order of declaration,
  // and it keeps their objects alive.
  Ref<SceneObject> root = Spawn(kManager);
  GameTutorialManager& manager = *root->GetComponent<GameTutorialManager>();
  SceneObject& note = *root->Find("Note");
  SceneObject& blocker = *root->Find("Blocker");

  // None has two meanings here: no step is left, or the current step is itself of type None, as
  // the loot step is. Where the difference matters, test CurrentTutorialStep or the overlay as
  // well.
  GuideStepType Head() const {
    const TutorialGuideStep* step = manager.CurrentTutorialStep();
    return step ? step->guideStepType : GuideStepType::None;
  }
  // Asks the server and waits for its reply, so the answer is the word as stored there and not the
  // manager's own idea of it.
  uint32_t StoredWord() {
    Server().GetTriggerTutorialState();
    return std::get<0>(Await(Facade().ReplyGetTriggerTutorialStateEvent));
  }
};

TEST_F(TutorialManagerTest, AStageResumesAfterItsLastSavedStep) {
  // The three saving steps own the bits 1 (Move), 2 (RollBack) and 4 (TreasureBox). With 1 | 2
  // saved, the attack and loot steps are passed over although they have no bit, because they stand
  // before the saved RollBack. With all three saved no step is left, which Head reports as None.
  const struct {
    uint32_t saved;
    GuideStepType head;
  } cases[] = {
      {0, GuideStepType::Dungeon_Button_Move},
      {1, GuideStepType::Dungeon_Button_Attack},
      {1 | 2, GuideStepType::Dungeon_Model_TreasureBox},
      // A later step saved on its own does not hide the earlier one that is not.
      {2, GuideStepType::Dungeon_Button_Move},
      {1 | 2 | 4, GuideStepType::None},
  };
  for (const auto& [saved, head] : cases) {
    // Drops the steps that the case before left waiting, so that the stage is started afresh from
    // the new word.
    manager.EndStage(GuideStageType::DungeonTutorialRoom);
    manager.SetTutorialFlag(saved);
    manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
    EXPECT_EQ(Head(), head) << saved;
  }
  // A stage that the scene does not hold never starts.
  manager.EndStage(GuideStageType::DungeonTutorialRoom);
  // With an empty word any step of a known stage would still be due, so the null below can come
  // from the unknown stage alone.
  manager.SetTutorialFlag(0);
  manager.AchiveStage(GuideStageType::MapScene);
  EXPECT_EQ(manager.CurrentTutorialStep(), nullptr);
}

TEST_F(TutorialManagerTest, OnlyAForcedStepJumpsTheQueue) {
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  // The attack step is second in the queue and has no forceStep, so reaching it while Move is
  // still due changes nothing.
  manager.AchiveStep(GuideStepType::Dungeon_Button_Attack);
  EXPECT_EQ(Head(), GuideStepType::Dungeon_Button_Move);
  EXPECT_FALSE(note.Active());

  // RollBack has forceStep, so it comes to the head at once, and Move, Attack and Loot before it
  // are dropped.
  manager.AchiveStep(GuideStepType::Dungeon_Button_RollBack);
  EXPECT_EQ(Head(), GuideStepType::Dungeon_Button_RollBack);
  EXPECT_TRUE(note.Active());
  EXPECT_EQ(manager.TuTorialText(), data::Localize("Tutorial.Roll"));

  // The dropped steps saved nothing; leaving the forced one saves its own bit alone.
  manager.ContinueStep();
  // Waits until the save has been answered before the word is read back. It is 2 and not 3, since
  // Move was dropped without being completed.
  Await(Facade().ReplySetTriggerTutorialStateEvent);
  EXPECT_FALSE(note.Active());
  EXPECT_EQ(StoredWord(), 2u);
  EXPECT_EQ(Head(), GuideStepType::Dungeon_Model_TreasureBox);
}

// No object with the button Dungeon_AttackButton is spawned here, so the step is reached but has
// nothing to lift. It keeps its place at the head, and neither the note nor the node for lifted
// buttons appears.
TEST_F(TutorialManagerTest, AStepWhoseTargetIsMissingShowsNothingAndWaits) {
  manager.SetTutorialFlag(1);
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  manager.AchiveStep(GuideStepType::Dungeon_Button_Attack);
  EXPECT_EQ(Head(), GuideStepType::Dungeon_Button_Attack);
  EXPECT_FALSE(note.Active());
  EXPECT_FALSE(root->Find("Lifted")->Active());
}

TEST_F(TutorialManagerTest, TheNoteOnScreenFollowsAChangeOfLanguage) {
  Step();
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  manager.AchiveStep(GuideStepType::Dungeon_Button_Move);
  ASSERT_EQ(manager.TuTorialText(), data::Localize("Tutorial.Move"));

  // The note is already showing, so its text has to be looked up again without the step being
  // reached a second time.
  data::Localization::Instance().SetLanguage(data::Language::CHS);
  EXPECT_EQ(manager.TuTorialText(), data::TextCatalog::Instance().Get("Tutorial.Move", "CHS"));
  manager.ContinueStep();
  // Attack is at the head after Move is left; the forced RollBack jumps over it. The second change
  // of language then shows that the text follows the current step and not the first one.
  manager.AchiveStep(GuideStepType::Dungeon_Button_RollBack);
  EXPECT_EQ(manager.TuTorialText(), data::Localize("Tutorial.Roll"));
  data::Localization::Instance().SetLanguage(data::Language::ENU);
  EXPECT_EQ(manager.TuTorialText(), data::TextCatalog::Instance().Get("Tutorial.Roll", "ENU"));
}

TEST_F(TutorialManagerTest, AButtonLiftedOutOfARowLeavesItsNeighboursInPlace) {
  const Ref<SceneObject> canvas = Spawn(R"({
    "base": "UI/Canvas",
    "/Row": {
      "rect": "center 600 100", "RowLayout": {"spacing": 10},
      "/A": {"rect": "center 100 100", "Graphic": {}, "Button": {}},
      "/B": {"rect": "center 100 100", "Graphic": {}, "Button": {}, "TutorialButton": "Dungeon_AttackButton"},
      "/C": {"rect": "center 100 100", "Graphic": {}, "Button": {}}
    }
  })");
  // Lets the row lay out its children before the neighbour's position is taken as the reference.
  Step(2);
  SceneObject& row = *canvas->Find("Row");
  // Taken before the step begins, as the button then changes its parent and is no longer reached
  // by this path.
  SceneObject& lifted = *canvas->Find("Row/B");
  const Vec3 neighbour = canvas->Find("Row/C")->Position();

  manager.SetTutorialFlag(1);
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  manager.AchiveStep(GuideStepType::Dungeon_Button_Attack);
  Step(2);
  ASSERT_EQ(lifted.Parent().Get(), root->Find("Lifted").Get());
  // With B gone from the row, a layout of A and C alone would move C; its place must be kept open
  // while B is lifted.
  EXPECT_EQ(canvas->Find("Row/C")->Position(), neighbour);

  manager.ContinueStep();
  Step(2);
  EXPECT_EQ(lifted.Parent().Get(), &row);
  // Back between A and C, and the count of three shows that nothing used to keep the place is left
  // behind in the row.
  EXPECT_EQ(lifted.SiblingIndex(), 1);
  EXPECT_EQ(row.Children().size(), 3u);
  EXPECT_EQ(canvas->Find("Row/C")->Position(), neighbour);
}

TEST_F(TutorialManagerTest, APointingStepShowsOnceItsObjectArrivesAndEndsWhenItIsReached) {
  manager.SetTutorialFlag(1 | 2);
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  manager.AchiveStep(GuideStepType::Dungeon_Model_TreasureBox);
  // The step is reached before its treasure box exists. It must wait without a note, and show by
  // itself once the object is there, with no second AchiveStep.
  Step();
  EXPECT_FALSE(note.Active());

  Spawn(R"({"TutorialModel": "TreasureBox"})");
  Step(2);
  EXPECT_TRUE(note.Active());
  EXPECT_EQ(manager.TuTorialText(), data::Localize("Tutorial.Chest"));

  // Continuing with a type that is not the current step's is ignored, so reaching some other
  // object cannot end this step.
  manager.ContinueStep(GuideStepType::Dungeon_Model_LevelTelepotor);
  EXPECT_EQ(Head(), GuideStepType::Dungeon_Model_TreasureBox);
  manager.ContinueStep(GuideStepType::Dungeon_Model_TreasureBox);
  EXPECT_EQ(manager.CurrentTutorialStep(), nullptr);
  Step();
  EXPECT_FALSE(note.Active());
  // The last step adds its bit 4 to the 1 | 2 set at the start; the earlier bits must survive the
  // save.
  EXPECT_EQ(StoredWord(), 1u | 2u | 4u);
}

TEST_F(TutorialManagerTest, AStepThatFollowsWithADelayBlocksTouchesUntilItShows) {
  manager.SetTutorialFlag(1);
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  // The attack step is left by hand here, as its button would leave it.
  manager.ContinueStep();
  EXPECT_EQ(Head(), GuideStepType::None);
  // The loot step has started its delay without an AchiveStep. The active blocker also proves that
  // None above is this step and not an empty queue.
  EXPECT_TRUE(blocker.Active());
  EXPECT_FALSE(note.Active());
  // Runs 72 frames at the default rate, a little past the step's delay of one second.
  RunFor(1.2f);
  EXPECT_FALSE(blocker.Active());
  EXPECT_TRUE(note.Active());
  EXPECT_EQ(manager.TuTorialText(), data::Localize("Tutorial.Loot"));
}

TEST_F(TutorialManagerTest, SavesThatFollowEachOtherKeepBothBits) {
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  manager.AchiveStep(GuideStepType::Dungeon_Button_Move);
  manager.ContinueStep();
  // Before the first reply has come.
  manager.AchiveStep(GuideStepType::Dungeon_Button_RollBack);
  // The second save must build on the first even though that is not yet confirmed. Built on the
  // last confirmed word, 0, it would store 2 and lose bit 1.
  manager.ContinueStep();
  Step(2);
  EXPECT_EQ(StoredWord(), 1u | 2u);
  // These ask the manager's own copy, which has to agree with the server's word above.
  EXPECT_TRUE(manager.IsSaved(TutorialStorageFlag::DungeonTutorial));
  EXPECT_TRUE(manager.IsSaved(TutorialStorageFlag::SkillCollocate));
}

TEST_F(TutorialManagerTest, EndingTheStageLeavesNoStepWaiting) {
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  manager.AchiveStep(GuideStepType::Dungeon_Button_Move);
  ASSERT_TRUE(note.Active());

  // Ending a stage that is not the running one leaves the running one alone.
  manager.EndStage(GuideStageType::SkillCollocatePanel);
  EXPECT_EQ(Head(), GuideStepType::Dungeon_Button_Move);
  manager.EndStage(GuideStageType::DungeonTutorialRoom);
  EXPECT_EQ(manager.CurrentTutorialStep(), nullptr);
  EXPECT_FALSE(note.Active());
  // Nothing was saved, so the stage begins again from its start.
  manager.AchiveStage(GuideStageType::DungeonTutorialRoom);
  EXPECT_EQ(Head(), GuideStepType::Dungeon_Button_Move);
}

}  // namespace
}  // namespace shell
