/*
 * Plays the hero selection screen in the hub by tapping heroes, looks and buttons, and compares
 * the view model, the player's mirrored data and the figure on the stage. A purchase goes from the
 * Buy button through a confirmation box to the game server, and its result returns to the mirrors
 * and the screen, so the helpers let time pass between the steps. OpenScreen has to run before
 * anything reads the view model, and again after a relaunch.
 */
#include "screens/hero/characters/character_selected_view_model.h"

#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/shader_values.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "presentation/figures/main_menu_customization_controller.h"
#include "screens/hero/hub_screens_test.h"
#include "server/game/offline_game.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

constexpr char kMenu[] = "UI/Canvas/Panels/CharacterSelectedMenu";

class CharacterSelectionTest : public HubScreensTest {
 protected:
  // Goes through the menu's state as the game does, and takes the view model only after half a
  // second, when the screen is up.
  void OpenScreen() {
    SpawnHub();
    shell::ScreenManagerEx::Instance()->PushState("CharacterSelectedMenu");
    RunFor(0.5f);
    screen = CharacterSelectedViewModel::Instance();
  }
  // Picks a cell by its place among the list's children, counted from 0; an index past the end
  // throws from at().
  SceneObject& Cell(std::string_view list, int index) {
    return *Find(fmt::format("{}/{}", kMenu, list))->Children().at(index);
  }
  void TapHero(int index) { Tap(Cell("Heroes", index)); }
  void TapLook(int index) { Tap(Cell("Looks/Cells", index)); }
  /// Buys what is shown, through the confirmation box.
  void Buy() {
    Tap(fmt::format("{}/Action/Buy", kMenu));
    const auto box = Find("UI/Canvas/Panels/ConfirmPurchaseMessageBox");
    ASSERT_TRUE(box->IsActiveInHierarchy());
    EXPECT_FALSE(StageModel().Active()) << "The stage, drawn over the panels, would hide the box";
    RunFor(0.4f);
    Tap(*box->FindDescendant("Yes"));
    RunFor(0.5f);
    EXPECT_TRUE(StageModel().Active());
  }
  // Needs a figure on the stage, as it dereferences the current model. Shown copes with an empty
  // stage by giving an empty name.
  SceneObject& StageModel() const { return *presentation::MainMenuCustomizationController::Instance()->CurrentModel(); }
  std::string Shown() const {
    const auto model = presentation::MainMenuCustomizationController::Instance()->CurrentModel();
    return model ? model->Name() : "";
  }

  Ref<CharacterSelectedViewModel> screen;
};

TEST_F(CharacterSelectionTest, TheCurrentHeroIsSelectedWithItsDefaultLookOnTheStage) {
  OpenScreen();
  ASSERT_EQ(screen->CharacterItemList().Count(), 4);
  EXPECT_EQ(screen->CurrentModel()->ItemID(), "CharacterA");
  EXPECT_EQ(screen->CurrentSkin()->ItemID(), "CharacterA_Skin1");
  EXPECT_EQ(screen->CharacterSkinItemsList().Count(), 2);
  EXPECT_EQ(screen->CurBehaviorState(), BehaviorState::Selected);
  EXPECT_EQ(Shown(), "CharacterA");
  EXPECT_FALSE(Find("UI/Canvas/Panels/CharacterSelectedMenu/Action/Buy")->Active());
  // Reads the tint of the portrait, which is white for an owned hero.
  const auto portrait = [&](int index) {
    return Cell("Heroes", index).Find("Portrait/Icon")->GetComponent<Image>()->GetColor();
  };
  EXPECT_EQ(portrait(0), kWhite);
  EXPECT_NE(portrait(1), kWhite) << "A hero that is not bought is shown dimmed";

  TapHero(1);
  EXPECT_EQ(screen->CurrentModel()->ItemID(), "CharacterB");
  EXPECT_EQ(screen->PurchaseState(), CharacterPurchaseState::Lock);
  EXPECT_EQ(screen->CurBehaviorState(), BehaviorState::Purchase);
  EXPECT_EQ(screen->Price(), 300) << "A default look costs what its hero costs";
  EXPECT_EQ(Shown(), "CharacterB");
  // Looks the command up by name, as a binding would, and finds that talents stay shut for a hero
  // not yet bought.
  EXPECT_FALSE(Value(screen).Get("OpenTalentCommand").As<std::shared_ptr<ICommand>>()->CanExecute());
}

TEST_F(CharacterSelectionTest, ALookOnOfferIsShownInItsColoursAndAHeroNotYetOwnedInGrey) {
  OpenScreen();
  // Searches the figure, inactive parts included, for the first renderer that has the grey value;
  // a w of 0 means grey. A figure without such a part fails the test, so that a missing value is
  // not taken for colour.
  const auto grey = [&] {
    RunFor(0.3f);  // the stage makes the figure a frame later
    for (const Ref<Renderer>& renderer : StageModel().GetComponentsInChildren<Renderer>(Inactive::Include)) {
      if (const auto value = renderer->Values().FindVector("_GrayColor")) return value->w == 0;
    }
    ADD_FAILURE() << "No part of the figure can be greyed";
    return false;
  };
  // This look is for sale too, but its hero is owned, so it stays in colour: the grey follows the
  // hero and not the look.
  TapLook(1);
  ASSERT_EQ(screen->CurBehaviorState(), BehaviorState::Purchase);
  EXPECT_FALSE(grey());
  TapHero(1);
  EXPECT_TRUE(grey());
  TapHero(0);
  EXPECT_FALSE(grey());
}

TEST_F(CharacterSelectionTest, TheSoulPriceTurnsRedWhenThePlayerCannotPayIt) {
  // One soul short of the price of 300. The 5000 in the other purse must not help.
  SetPurse(5000, 299);
  OpenScreen();
  TapHero(1);
  EXPECT_EQ(screen->PriceDesc(), R"(<color="#00000000"><quad name=Icon_hun size=50 /></color><color=red>300</color>)");
  // Exactly the price is enough. The text must lose its red while the screen stays open.
  SetPurse(0, 300);
  EXPECT_EQ(screen->PriceDesc(), R"(<color="#00000000"><quad name=Icon_hun size=50 /></color>300)");
}

TEST_F(CharacterSelectionTest, BuyingAHeroAndALookAndChoosingThemSurvivesARestart) {
  SetPurse(0, 1000);
  OpenScreen();
  TapHero(1);
  Buy();
  EXPECT_TRUE(data::BagManager::Instance().CharacterDictionary().Contains("CharacterB"));
  // The hero costs 300 of the 1000 souls; the look bought below costs 400 of the remaining 700,
  // which leaves 300.
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 700);
  EXPECT_EQ(screen->CurBehaviorState(), BehaviorState::Selected);

  TapLook(1);
  EXPECT_EQ(screen->CurrentSkin()->ItemID(), "CharacterB_Skin2");
  EXPECT_EQ(screen->CurBehaviorState(), BehaviorState::Purchase);
  Buy();
  EXPECT_TRUE(screen->CurrentSkin()->IsUnLocked());
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 300);

  Tap(fmt::format("{}/Action/Choose", kMenu));
  Step(2);
  EXPECT_EQ(data::PlayerCharacter::Instance().CurrentCharacter(), "CharacterB");
  EXPECT_EQ(data::PlayerCharacter::Instance().CurrentCharacterSkin(), "CharacterB_Skin2");
  EXPECT_EQ(shell::ScreenManagerEx::Instance()->GetPeekStateName(), "Hub");

  Relaunch();
  // The relaunch ends the run that the old view model belonged to, so the screen is opened and
  // fetched anew. What it shows now can only come from what was saved.
  OpenScreen();
  EXPECT_EQ(screen->CurrentModel()->ItemID(), "CharacterB");
  TapLook(1);
  EXPECT_EQ(screen->CurBehaviorState(), BehaviorState::Selected);
}

// A look can be owned before its hero (a reward may give it): buying the hero then unlocks that look too, and not
// only the hero's default one.
TEST_F(CharacterSelectionTest, BuyingAHeroUnlocksEveryLookOfItAlreadyOwned) {
  SetPurse(0, 1000);
  // Puts the look straight into the server's inventory. PushAll then brings it to the client's
  // mirrors before the screen reads them.
  Game().inventory->AddCharacterSkinItem("CharacterB_Skin2");
  PushAll();
  OpenScreen();
  TapHero(1);
  TapLook(1);
  ASSERT_EQ(screen->CurrentSkin()->ItemID(), "CharacterB_Skin2");
  EXPECT_FALSE(screen->CurrentSkin()->IsUnLocked()) << "the hero is not owned yet";
  // Back to the default look, the one through which the hero is bought.
  TapLook(0);
  Buy();
  TapLook(1);
  EXPECT_TRUE(screen->CurrentSkin()->IsUnLocked());
  EXPECT_EQ(screen->CurBehaviorState(), BehaviorState::Selected);
}

TEST_F(CharacterSelectionTest, APlayerShortOfSoulsIsToldWhatIsMissingRatherThanAskedToSpend) {
  SetPurse(0, 60);
  OpenScreen();
  // A hero that is not bought asks for its own price, a look of a bought hero for the look's.
  TapHero(1);
  // Taps the button directly because Buy would go on to answer Yes.
  Tap(fmt::format("{}/Action/Buy", kMenu));
  RunFor(0.4f);
  const auto box = Find("UI/Canvas/Panels/ConfirmPurchaseMessageBox");
  const std::string asked = box->FindDescendant("Message")->GetComponent<Label>()->Text();
  EXPECT_THAT(asked, testing::HasSubstr("costs 300"));
  EXPECT_THAT(asked, testing::HasSubstr("you have 60"));
  EXPECT_THAT(asked, testing::Not(testing::HasSubstr("Spend")));
  Tap(*box->FindDescendant("No"));
  RunFor(0.5f);
  EXPECT_FALSE(data::BagManager::Instance().CharacterDictionary().Contains("CharacterB"));
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 60);

  // This hero is owned already, so the same box now names the 400 of the look and not the 300 of a
  // hero.
  TapHero(0);
  TapLook(1);
  Tap(fmt::format("{}/Action/Buy", kMenu));
  EXPECT_THAT(box->FindDescendant("Message")->GetComponent<Label>()->Text(), testing::HasSubstr("costs 400"));
}

TEST_F(CharacterSelectionTest, TheBackKeyChoosesTheHeroShownAndWaitsWhileALockedOneIsShown) {
  OpenScreen();
  Spawn(R"({"BackKeyListener": {}})");  // the hub's main menu listens in the real square
  // Press and release fall in separate frames, as from a real key, and three more frames let the
  // screen react.
  const auto back = [&] {
    Input::PostKey(Key::Escape, true);
    Step();
    Input::PostKey(Key::Escape, false);
    Step(3);
  };
  // A locked hero cannot be chosen, so the key leaves the menu open. With an owned hero it acts
  // like the Choose button and returns to the hub.
  TapHero(1);
  back();
  EXPECT_EQ(shell::ScreenManagerEx::Instance()->GetPeekStateName(), "CharacterSelectedMenu");
  TapHero(0);
  back();
  EXPECT_EQ(shell::ScreenManagerEx::Instance()->GetPeekStateName(), "Hub");
  EXPECT_EQ(data::PlayerCharacter::Instance().CurrentCharacter(), "CharacterA");
}

TEST_F(CharacterSelectionTest, ARefusedPurchaseChangesNothingAndAnUnchangedChoiceSendsNothing) {
  // Enough for the price when Buy is tapped, so the box asks for the purchase and Yes really sends
  // it.
  SetPurse(0, 300);
  OpenScreen();
  TapHero(1);
  Tap(fmt::format("{}/Action/Buy", kMenu));
  SetPurse(0, 10);  // spent while the box was up: the server refuses
  RunFor(0.4f);
  Tap(*Find("UI/Canvas/Panels/ConfirmPurchaseMessageBox")->FindDescendant("Yes"));
  RunFor(0.5f);
  EXPECT_FALSE(data::BagManager::Instance().CharacterDictionary().Contains("CharacterB"));
  EXPECT_EQ(screen->CurBehaviorState(), BehaviorState::Purchase);

  // Hero and look are the ones already in use. The hub is expected right after the tap, with no
  // further frames given for an answer from the server.
  TapHero(0);
  TapLook(0);
  Tap(fmt::format("{}/Action/Choose", kMenu));
  EXPECT_EQ(shell::ScreenManagerEx::Instance()->GetPeekStateName(), "Hub");
  EXPECT_EQ(data::PlayerCharacter::Instance().CurrentCharacter(), "CharacterA");
}

}  // namespace
}  // namespace screens
