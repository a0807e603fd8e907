/*
 * Plays the hero's talent screen: gold buys levels, levels give points, and points are spent on
 * the nodes of a disc with four branches. The fixture spawns a hub without a stage and pushes the
 * talent menu; the purse, where a test needs one, is filled before that. Node taps go through the
 * confirmation box, whose texts are checked as well as the resulting points, sums and bindings.
 * Timed waits between the taps let count-ups, boxes and turns of the disc finish, since an
 * unfinished one can block the next tap.
 */
#include "screens/hero/talents/character_talent_view_model.h"

#include "client/client_service.h"
#include "data/mirrors/player_character.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/label.h"
#include "foundation/binding/registry/data_context.h"
#include "presentation/layout/canvas_printer.h"
#include "screens/hero/hub_screens_test.h"
#include "screens/hero/skills/skill_collocate_view_model.h"
#include "screens/hero/talents/talent_disc_controller.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

constexpr char kMenu[] = "UI/Canvas/Panels/CharacterTalentMenu";

// The first hero's Body branch: A1 (3 points) leads to A2 (2), which leads to A3 and A4; A1 gives 8 health a point.
class TalentScreenTest : public HubScreensTest {
 protected:
  void OpenScreen() {
    // Stored in the inherited hub, because Find and Tap look there. The loadout's view model is
    // spawned along with the talents', since one test checks that its limit follows them.
    hub = Spawn(R"({
      "/UI": {
        "base": "Shell/Root",
        "/ViewModels": {"CharacterTalentViewModel": {}, "SkillCollocateViewModel": {}, "ShopViewModel": {}},
        "/#Panels": {
          "ScreenManagerEx": {"startState": "Hub"},
          "/Hub": {"base": "Shell/Page"},
          "/CharacterTalentMenu": {"base": "Heroes/Talents"},
          "/SkillCollocateMenu": {"base": "Heroes/SkillLoadout"},
          "/ConfirmTalentMessageBox": {"base": "Heroes/ConfirmTalentBox"},
          "/SoulProductMenu": {"base": "Shop/SoulShop"}
        }
      }
    })");
    Step(2);
    shell::ScreenManagerEx::Instance()->PushState("CharacterTalentMenu");
    RunFor(0.5f);
    screen = CharacterTalentViewModel::Instance();
  }
  void BuyLevels(int count) {
    // Each purchase's count-up keeps the button locked for a moment.
    for (int level = 0; level < count; ++level) {
      Tap(Part("Upgrade"));
      RunFor(0.6f);
    }
  }
  SceneObject& Part(std::string_view name) const { return *Find(kMenu)->FindDescendant(name); }
  SceneObject& NodeView(std::string_view id) {
    // A node's view is found by the talent's short id, such as A1, which serves as its object
    // name. A missing one throws, as a reference has to be returned.
    const auto view = Find(kMenu)->FindDescendant(id);
    if (!view) throw std::runtime_error("No view of " + std::string(id));
    return *view;
  }
  std::string BoxTitle() const {
    return Find("UI/Canvas/Panels/ConfirmTalentMessageBox")->FindDescendant("Title")->GetComponent<Label>()->Text();
  }
  std::string BoxMessage() const {
    return Find("UI/Canvas/Panels/ConfirmTalentMessageBox")->FindDescendant("Message")->GetComponent<Label>()->Text();
  }
  void Confirm() {
    Tap(*Find("UI/Canvas/Panels/ConfirmTalentMessageBox")->FindDescendant("Yes"));
    // Long enough for the animation of the spent point to end; the first test checks that it is no
    // longer playing.
    RunFor(1.5f);
  }
  // True for a box of any name on the stack, not just the talent confirmation.
  bool BoxOpen() const { return !shell::MessageBoxManager::Instance()->MsgboxNameStack().empty(); }

  Ref<CharacterTalentViewModel> screen;
};

TEST_F(TalentScreenTest, ABoughtLevelsPointGoesIntoTheFacingBranchOnly) {
  // The first figure is gold, which is what the levels are bought with.
  SetPurse(1000, 0);
  OpenScreen();
  ASSERT_EQ(screen->TreeNodeList().Count(), 5) << "Depths 0 to 4";
  EXPECT_EQ(screen->RemainTalentPoint(), 0);
  EXPECT_EQ(screen->CurrentCategory(), "Attribute");

  // Without a point, a node still tells what it would give.
  Tap(NodeView("A1"));
  // The box opens even with no points to spend: its title gives the node's effect and its message
  // the reason for the refusal.
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(BoxTitle(), "Health +8");
  EXPECT_EQ(BoxMessage(), "Not enough talent points\nLevel up the hero to gain talent points.");
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  RunFor(0.4f);

  BuyLevels(1);
  // One level is worth one point, so the hero at level 2 has exactly one to spend.
  EXPECT_EQ(screen->PlayerLevel(), 2);
  ASSERT_EQ(screen->RemainTalentPoint(), 1);

  Tap(NodeView("B1"));
  EXPECT_FALSE(BoxOpen()) << "The Arms branch does not face the player";

  Tap(NodeView("A1"));
  ASSERT_TRUE(BoxOpen());
  Confirm();
  EXPECT_EQ(screen->RemainTalentPoint(), 0);
  // One point of A1's three gives 8 health and fills a third of the ring.
  EXPECT_EQ(screen->GetTalentContext("A1")->AchiveRatio(), "1/3");
  EXPECT_FLOAT_EQ(screen->GetTalentAttributeValue("Hp"), 8);
  EXPECT_NEAR(screen->GetTalentContext("A1")->FillAmount(), 1.0f / 3, 0.01f);
  EXPECT_FALSE(screen->IsPlayUseTalentPointAnimation());
}

TEST_F(TalentScreenTest, ANodeAskedForPastUnlearntPredecessorsCountsTheirMissingPoints) {
  SetPurse(5000, 0);
  OpenScreen();
  BuyLevels(2);
  // Two levels give two points; one goes into A1 and one stays in hand.
  Tap(NodeView("A1"));
  Confirm();
  ASSERT_EQ(screen->RemainTalentPoint(), 1);

  // A1 has 1 of 3: A3 needs itself, the 2 missing of A1 and the 2 of A2, and only A2 is counted beyond A1 once.
  Tap(NodeView("A3"));
  // The path costs 2 + 2 + 1 = 5, and with one point in hand 4 are missing.
  EXPECT_EQ(BoxMessage(), "Not enough talent points\nThe talents before it need 5 points; 4 more are missing.");
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  RunFor(0.4f);

  // Four more levels bring the points to exactly the 5 that the path costs, so the purchase must
  // leave none.
  BuyLevels(4);
  Tap(NodeView("A3"));
  EXPECT_EQ(BoxMessage(), "This takes 5 talent points. Go ahead?");
  // A single confirmation pays for the whole path: it fills A1 and A2 and puts the last point into
  // A3.
  Confirm();
  EXPECT_EQ(screen->RemainTalentPoint(), 0);
  EXPECT_TRUE(screen->GetTalentContext("A1")->ArchivedTalent());
  EXPECT_TRUE(screen->GetTalentContext("A2")->ArchivedTalent());
  EXPECT_EQ(screen->GetTalentContext("A3")->AchiveRatio(), "1/2");
}

TEST_F(TalentScreenTest, AnotherHeroGetsItsOwnSumsRootAndOneChangeOfTheLimit) {
  SetPurse(1000, 100000);
  OpenScreen();
  BuyLevels(1);
  Tap(NodeView("A1"));
  Confirm();
  ASSERT_FLOAT_EQ(screen->GetTalentAttributeValue("Hp"), 8);

  int changes = 0;
  // Added after the first hero's point is spent, so the count covers just the purchase and the
  // change of hero. The change touches several sums, yet listeners must hear of it once.
  screen->OnTalentChanged.Add(screen.Get(), [&] { ++changes; });
  client::Server().BuyCharacterItem("CharacterB");
  Step(2);
  client::Server().ChangeCharacter("CharacterB");
  Step(3);

  EXPECT_FLOAT_EQ(screen->GetTalentAttributeValue("Hp"), 0) << "The first hero's branch sums are gone";
  EXPECT_EQ(screen->CategoryList().Count(), 1) << "Only the new hero's root is learnt";
  EXPECT_EQ(changes, 1);
  // Contexts are looked up by the short id for the hero in play, while ItemID also carries the
  // hero's name. That is how the test tells one hero's S1 from another's.
  EXPECT_EQ(screen->GetTalentContext("S1")->ItemID(), "CharacterB.S1");
  const auto root = Find(kMenu)->FindDescendant("Root")->GetComponent<IDataContext>();
  // Compares the objects themselves, so a view still bound to the former hero's item would fail
  // even if both showed the same figures.
  EXPECT_EQ(root->Source().TryObject<CharacterTalentItem>(), screen->GetTalentContext("S1").get());
  // The node views already on the disc show the new hero's nodes, without a turn of the disc.
  const auto learnt = NodeView("A1").GetComponent<IDataContext>();
  EXPECT_EQ(screen->GetTalentContext("A1")->ItemID(), "CharacterB.A1");
  EXPECT_EQ(learnt->Source().TryObject<CharacterTalentItem>(), screen->GetTalentContext("A1").get());
}

TEST_F(TalentScreenTest, TheDiscTurnsTheChosenBranchUpAndTheLoadoutLimitFollowsTheTalents) {
  SetPurse(5000, 0);
  OpenScreen();
  BuyLevels(5);
  const auto disc = Find(kMenu)->FindDescendant("Disc")->GetComponent<TalentDiscController>();
  // Rest holds the C nodes, opposite the Attribute branch that the screen opens on, so the disc
  // has half a turn to make.
  Tap(*Part("Branches").Find("Rest"));
  EXPECT_EQ(screen->CurrentCategory(), "Rest") << "The branch is chosen as the turn begins";
  EXPECT_TRUE(disc->DoingRotate());
  // The turn has to end before C3 is tapped, because nodes outside the facing branch do not
  // answer.
  RunFor(0.6f);
  EXPECT_FALSE(disc->DoingRotate());
  EXPECT_EQ(disc->CurrentIndex(), 2);

  // C3 raises the loadout's limit; the walk charges C1 and C2 with it.
  Tap(NodeView("C3"));
  Confirm();
  const float raised = screen->GetTalentAttributeValue("CostTotalPoint");
  ASSERT_GT(raised, 0);
  // The loadout menu is not opened in this test, so its view model must pick up the raised limit
  // from the talents by itself.
  EXPECT_EQ(SkillCollocateViewModel::Instance()->CostContainer(), SkillCollocateViewModel::kBaseCost + int(raised));

  const auto printer = Find(kMenu)->FindDescendant("View")->GetComponent<presentation::CanvasPrinter>();
  // This 45 bounds the number of node views and has nothing to do with the loadout's weight limit.
  EXPECT_LE(printer->ViewCount(), 45) << "Views come from pools";
}

TEST_F(TalentScreenTest, TheFacingBranchAndTheTwoBesideItLieWhollyInTheView) {
  OpenScreen();
  // Returns the upright box around an object's four corners. The disc turns its nodes, so no
  // single pair of corners could be taken as lowest and highest. The starting values are so
  // extreme that the first corner replaces both.
  const auto bounds = [](SceneObject& object) {
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec3& corner : object.GetComponent<RectTransform>()->WorldCorners()) {
      low = glm::min(low, Vec2(corner));
      high = glm::max(high, Vec2(corner));
    }
    return std::pair{low, high};
  };
  // Each branch turns up in turn; the one opposite it, turned away, may run off the view.
  const std::pair<const char*, char> turns[] = {{"Attribute", 'C'}, {"Attack", 'D'}, {"Rest", 'A'}, {"Skill", 'B'}};
  for (const auto& [branch, away] : turns) {
    // The screen opens on Attribute, so the first round needs no tap.
    if (screen->CurrentCategory() != branch) Tap(*Part("Branches").Find(branch));
    RunFor(0.6f);
    const auto [viewLow, viewHigh] = bounds(Part("View"));
    for (const char letter : {'A', 'B', 'C', 'D'}) {
      // The number is part of the node's id and not its distance from the root: A3 and A4 both
      // follow A2. The second condition skips the whole branch that is turned away, which leaves
      // 15 nodes to check in each round.
      for (int depth = 1; depth <= 5 && letter != away; ++depth) {
        const std::string id = fmt::format("{}{}", letter, depth);
        const auto [low, high] = bounds(NodeView(id));
        // Both axes must hold, and a node that just touches the edge still counts as inside.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(low, viewLow)) && glm::all(glm::lessThanEqual(high, viewHigh)))
            << id << " is cut by the view while " << branch << " faces up";
      }
    }
  }
}

TEST_F(TalentScreenTest, HeldGoldPoursInAfterASecondAndATapPoursOneCoin) {
  SetPurse(30, 0);
  OpenScreen();
  // The level needs 40 and the purse holds 30, so no level can be gained on the way and the
  // experience equals the gold poured in.
  ASSERT_EQ(screen->CurrentLevelNeedExp(), 40);

  Tap(Part("Infuse"));
  EXPECT_EQ(screen->CurrentLevelExp(), 1);
  EXPECT_EQ(data::PlayerCharacter::Instance().Gold(), 29);

  // The hold is set on the view model directly, so no tap adds a coin of its own to the count.
  screen->SetButtonHold(true);
  RunFor(0.9f);
  EXPECT_EQ(screen->CurrentLevelExp(), 1) << "Nothing flows before a second of holding";
  // The hold now lasts 1.5 seconds. Half a second of it lies past the first second, which at a
  // coin each tenth makes about 5; the upper bound leaves room for the length of the frames.
  RunFor(0.6f);
  screen->SetButtonHold(false);
  Step();
  EXPECT_GE(screen->CurrentLevelExp(), 1 + 5) << "A coin each tenth of a second";
  EXPECT_LE(screen->CurrentLevelExp(), 1 + 7);
  // Whatever number of coins flowed, each one taken from the purse must be found in the
  // experience.
  EXPECT_EQ(data::PlayerCharacter::Instance().Gold(), 30 - screen->CurrentLevelExp());
}

/// The tree drawn in a plain scroll view: a view binds to its node, and one whose node the tree lacks shows nothing.
TEST_F(TalentScreenTest, AScrollViewTreeBindsItsViewsToTheHerosNodes) {
  // Opened for its view model, which holds the hero's nodes that the separate canvas below binds
  // to.
  OpenScreen();
  // The metadata is JSON kept inside a JSON string, hence the escaped quotes. Of the two nodes, A1
  // exists in the hero's tree and Nowhere does not.
  const Ref<SceneObject> canvas = Spawn(R"({"base": "UI/Canvas", "/Tree": {"rect": "center 400 400",
      "ScrollView": {"content": "Content"}, "/Content": {"rect": "top 400 400"},
      "CanvasPrinter": {"data": {"width": 400, "height": 400, "nodeList": [
        {"viewTemplate": "@Heroes/TalentNode", "metadata": "{\"talentID\": \"A1\"}", "rect": [0, 0, 88, 88]},
        {"viewTemplate": "@Heroes/TalentNode", "metadata": "{\"talentID\": \"Nowhere\"}", "rect": [100, 0, 88, 88]}]}},
      "CharacterTalentCanvasController": {"canvasPrinter": "."}}})");
  RunFor(0.2f);
  const auto sourceOf = [&](std::string_view id) {
    const auto view = canvas->FindDescendant(id);
    // Null stands both for a view that was not found and for one without a source, so the check of
    // Nowhere accepts either.
    return view ? view->GetComponent<IDataContext>()->Source() : Value();
  };
  EXPECT_TRUE(sourceOf("A1") == Value(screen->GetTalentContext("A1")));
  EXPECT_TRUE(sourceOf("Nowhere").IsNull());
  // The unknown node is reported once, and A1 must add no error of its own.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("don't have node index: Nowhere"));
}

}  // namespace
}  // namespace screens
