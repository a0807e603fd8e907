/*
 * Plays through the forge's screens: the rack, the anvil, the bench, the sell box and the talent
 * tree. A test usually stocks the offline game, pushes that to the client, spawns the scene and
 * opens a screen, then selects a model and taps a button or runs a command. Results are checked on
 * both sides, in the game's inventory and player and in the screens' models, boxes and toasts. The
 * waits between the steps matter, since selections, boxes and the forging settle over several
 * frames.
 */
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "foundation/binding/model/command.h"
#include "presentation/figures/main_menu_customization_controller.h"
#include "screens/hero/hub_screens_test.h"
#include "screens/hero/talents/weapon_talent_view_model.h"
#include "screens/meta/weapons/sell_item_view_model.h"
#include "screens/meta/weapons/weapon_compose_view_model.h"
#include "screens/meta/weapons/weapon_select_view_model.h"
#include "screens/meta/weapons/weapon_upgrade_view_model.h"
#include "server/game/offline_game.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {
namespace {

using data::BagManager;
using data::TranslationID;
using shell::MessageBoxManager;
using shell::ScreenManagerEx;

/// The forge's screens over a new player's offline game: Sword_A (main, 1), Spear_A (second, 2), SubmachineGun_B
/// (firearm, 3), the plans of HeavySword_A and 60 soul.
class ForgeTest : public HubScreensTest {
 protected:
  void SpawnForge() {
    hub = Spawn(R"({
      "/Tutorial": {"base": "Shell/Tutorial"},
      "/Stage": {
        "MainMenuCustomizationController": {"mainMenuModels": [
          {"modelItemType": "WeaponUpgrade", "root": "Gear", "resourcesPath": "Showcase"},
          {"modelItemType": "WeaponCompose", "root": "Gear", "resourcesPath": "Showcase"}
        ]},
        "/Gear": {}
      },
      "/UI": {
        "base": "Shell/Root",
        "/ViewModels": {
          "MainMenuViewModel": {"shopViewModel": ".", "weaponSelectViewModel": ".", "sellItemModel": "."}, "ShopViewModel": {}, "AdvertisementViewModel": {},
          "ChangeWeaponController": {}, "WeaponViewModel": {}, "WeaponSelectViewModel": {}, "SellItemViewModel": {},
          "WeaponUpgradeViewModel": {}, "WeaponComposeViewModel": {"delayTime": 0.5}, "WeaponTalentViewModel": {}
        },
        "/#Panels": {
          "ScreenManagerEx": {"startState": "MainMenu"},
          "/MainMenu": {"base": "Shell/Page"}, "/CharacterSelectedMenu": {"base": "Shell/Page"}, "/SkillMainMenu": {"base": "Shell/Page"},
          "/SoulProductMenu": {"base": "Shop/SoulShop"}, "/AdShopMessageBox": {"base": "Hub/AdShopBox"},
          "/ChangeWeaponMessageBox": {"base": "Outfit/ChangeWeaponBox"},
          "/WeaponMainMenu": {"base": "Weapons/Forge"}, "/WeaponSelectMenu": {"base": "Weapons/Rack"},
          "/WeaponUpgradeMenu": {"base": "Weapons/Anvil"}, "/WeaponComposeMenu": {"base": "Weapons/Bench"},
          "/WeaponTalentMenu": {"base": "Weapons/Talents"},
          "/ComposedWeaponMessageBox": {"base": "Weapons/ComposedBox"}, "/SellItemMessageBox": {"base": "Weapons/SellBox"}
        }
      }
    })");
    Step(2);
    // The manager starts in MainMenu. Popping that state first means that Open does not push a
    // test's screen on top of it.
    ScreenManagerEx::Instance()->PopState();
    RunFor(0.3f);
  }
  void Open(const char* state) {
    ScreenManagerEx::Instance()->PushState(state);
    RunFor(0.5f);
  }
  template <class Screen>
  static Screen& Get() {
    // Dereferences the search result unchecked, so the screen must have been spawned before.
    return *Scenes::FindComponent<Screen>();
  }
  // Own and Hold change the game's inventory alone. The tests call PushAll afterwards, before they
  // expect the client's models to show the new items.
  static std::shared_ptr<data::WeaponItem> Own(const char* itemID) {
    return Game().inventory->AddWeapon(*data::GameDataSet::Instance().GetWeaponItemData(itemID));
  }
  static void Hold(const char* fragmentID, int number) { Game().inventory->AddFragment(fragmentID, number); }
  /// The screen's own model of the owned piece.
  template <class List>
  static auto ModelOf(const List& list, std::string_view itemID) {
    for (const auto& model : list) {
      if (model->ItemID() == itemID) return model;
    }
    // When nothing matches, this returns an empty pointer of the list's element type, so a test
    // can check for absence with EXPECT_FALSE. The list[0] inside decltype is never evaluated, so
    // an empty list does no harm.
    return std::decay_t<decltype(list[0])>{};
  }
  /// As a tap on its cell does; the detail settles in the frame after.
  void Select(const data::IInventoryItem& item) {
    item.SelectCommand()->Execute();
    RunFor(0.2f);
  }
  // Looks the command up by name and executes it without a button and without asking CanExecute.
  // That reaches commands whose button is hidden at the time.
  static void Run(Object& screen, const char* command) {
    Value(&screen).Get(command).As<std::shared_ptr<ICommand>>()->Execute();
  }
  std::string LabelIn(std::string_view panel, std::string_view name) const {
    return Find(panel)->FindDescendant(name)->GetComponent<Label>()->Text();
  }
  static std::string Toast() { return shell::ToastViewModel::Instance()->Description(); }
  // Searches the whole stack, so a box counts as open even when another one lies over it.
  static bool IsBoxOpen(std::string_view name) {
    const auto& boxes = MessageBoxManager::Instance()->MsgboxNameStack();
    return std::ranges::find(boxes, name) != boxes.end();
  }
};

constexpr char kRack[] = "UI/Canvas/Panels/WeaponSelectMenu";
constexpr char kSellBox[] = "UI/Canvas/Panels/SellItemMessageBox";

TEST_F(ForgeTest, TheRackRefusesToSellWhatIsCarriedAndForgetsWhatWasSold) {
  Own("Axe_A");
  PushAll();
  SpawnForge();
  Open("WeaponSelectMenu");
  auto& rack = Get<WeaponSelectViewModel>();
  // The three starting weapons and the added axe.
  ASSERT_EQ(rack.WeaponItems().Count(), 4);

  // The second weapon carries no mark, but it is carried all the same.
  const auto spear = ModelOf(rack.WeaponItems(), "Spear_A");
  EXPECT_FALSE(spear->IsEquiped());
  Select(*spear);
  Tap(*Find(kRack)->FindDescendant("Sell"));
  EXPECT_EQ(Toast(), data::Localize(TranslationID::EquipItemCantSellTip));
  EXPECT_FALSE(IsBoxOpen("SellItemMessageBox"));

  Select(*ModelOf(rack.WeaponItems(), "Axe_A"));
  Tap(*Find(kRack)->FindDescendant("Sell"));
  ASSERT_TRUE(IsBoxOpen("SellItemMessageBox"));
  // The axe sells for 40, which is also the whole of the player's gold afterwards.
  EXPECT_EQ(LabelIn(kSellBox, "Price"), Format(data::Localize(TranslationID::SellItem_Format), 40));
  Tap(*Find(kSellBox)->FindDescendant("Buttons")->Find("Sell"));
  RunFor(0.3f);

  EXPECT_EQ(data::PlayerCharacter::Instance().Gold(), 40);
  EXPECT_FALSE(Game().inventory->GetWeaponItemByItemID("Axe_A"));
  EXPECT_EQ(rack.WeaponItems().Count(), 3);
  EXPECT_FALSE(ModelOf(rack.WeaponItems(), "Axe_A"));
  EXPECT_FALSE(rack.CurWeaponModel().ValidSource()) << "The sold weapon was the selection";
  EXPECT_FALSE(ModelOf(Get<WeaponUpgradeViewModel>().ItemList(), "Axe_A")) << "The anvil lists it no more either";
  EXPECT_TRUE(BagManager::Instance().WeaponDictionary().Count() >= 4) << "The bag's models outlive the sale";
}

TEST_F(ForgeTest, TheRackMarksWhatTheChangeBoxEquips) {
  // Equipment is recorded by instance id and not by item id, so the id is kept for the check on
  // the player.
  const int axe = Own("Axe_A")->InstanceID();
  PushAll();
  SpawnForge();
  Open("WeaponSelectMenu");
  auto& rack = Get<WeaponSelectViewModel>();
  Select(*ModelOf(rack.WeaponItems(), "Axe_A"));
  Tap(*Find(kRack)->FindDescendant("Equip"));
  ASSERT_TRUE(IsBoxOpen("ChangeWeaponMessageBox"));
  // Take under Main puts the axe in the main slot. The sword that was there loses its mark, while
  // the firearm, which has a slot of its own, keeps it.
  Tap(*Find("UI/Canvas/Panels/ChangeWeaponMessageBox")->FindDescendant("Main")->Find("Take"));
  RunFor(0.3f);

  EXPECT_EQ(Game().player->MainWeaponID(), axe);
  EXPECT_TRUE(ModelOf(rack.WeaponItems(), "Axe_A")->IsEquiped());
  EXPECT_FALSE(ModelOf(rack.WeaponItems(), "Sword_A")->IsEquiped());
  EXPECT_TRUE(ModelOf(rack.WeaponItems(), "SubmachineGun_B")->IsEquiped());

  // Leaving the rack clears the selection.
  ScreenManagerEx::Instance()->PopState();
  RunFor(0.3f);
  EXPECT_FALSE(rack.CurWeaponModel().ValidSource());
  EXPECT_FALSE(ModelOf(rack.WeaponItems(), "Axe_A")->IsSelected());
}

// The first upgrade of Sword_A takes 3 iron and 30 soul.
TEST_F(ForgeTest, TheAnvilUpgradesOnlyWhatCanBePaid) {
  struct Case {
    const char* name;
    int iron;
    int soul;
    bool atMaxLevel;
    int levelAfter;
    // An empty value means that no toast may appear, not that the toast is left unchecked.
    std::optional<TranslationID> toast;
    bool lacking;
    bool quickShop;
  };
  // With a price of 3 iron and 30 soul, missing iron alone shows the word on the screen, and
  // missing both opens the quick shop instead. With the iron held and only 10 soul, the request
  // gets as far as the rules, whose refusal arrives as a toast. With 3 iron and 100 soul the sword
  // reaches level 2 and 70 soul remain.
  const Case cases[] = {
      {"materials lacking", 0, 100, false, 1, std::nullopt, true, false},
      {"materials and soul lacking", 0, 10, false, 1, std::nullopt, false, true},
      {"soul lacking, which the rules find", 3, 10, false, 1, TranslationID::NotEnoughFragment, false, false},
      {"everything held", 3, 100, false, 2, std::nullopt, false, false},
      {"at the highest level", 0, 0, true, 6, TranslationID::ReachMaxLevel, false, false},
  };
  SpawnForge();
  Open("WeaponUpgradeMenu");
  auto& anvil = Get<WeaponUpgradeViewModel>();
  const auto sword = Game().inventory->GetWeaponItemByItemID("Sword_A");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Clears what the case before left behind, so that the amount held is exactly the one in the
    // row. The refused third case, for one, still has its 3 iron when the fourth begins.
    Game().inventory->FragmentItems().Remove("Fragment_Iron");
    if (test.iron > 0) Hold("Fragment_Iron", test.iron);
    sword->SetLevel(test.atMaxLevel ? 6 : 1);
    SetPurse(0, test.soul);
    PushAll();
    Step();
    // Blanks the last toast, so that an empty text after the tap proves that none was shown.
    shell::ShowToast(std::string());
    Select(*ModelOf(anvil.ItemList(), "Sword_A"));
    if (test.atMaxLevel) EXPECT_EQ(anvil.SelectIconBgName(), "BG_wupindizuo_jin");

    // The button gives way to a word at the highest level, where the command meets the rules' refusal.
    if (test.atMaxLevel) {
      Run(anvil, "UpgradeCommand");
    } else {
      Tap(*Find("UI/Canvas/Panels/WeaponUpgradeMenu")->FindDescendant("Upgrade"));
    }
    RunFor(0.3f);
    EXPECT_EQ(sword->Level(), test.levelAfter);
    EXPECT_EQ(anvil.SelectItemLevel(), test.levelAfter);
    // The word is shown and hidden through its group's alpha, so anything above one half counts as
    // visible.
    const float lackingShown =
        Find("UI/Canvas/Panels/WeaponUpgradeMenu")->FindDescendant("Lacking")->GetComponent<CanvasGroup>()->Alpha();
    EXPECT_EQ(lackingShown > 0.5f, test.lacking) << "The word on the missing materials";
    EXPECT_EQ(IsBoxOpen("AdShopMessageBox"), test.quickShop);
    EXPECT_EQ(Toast(), test.toast ? data::Localize(*test.toast) : "");
    if (test.levelAfter == 2) {
      EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 70);
      ASSERT_EQ(anvil.MaterialList().Count(), 1);
      EXPECT_EQ(anvil.MaterialList()[0]->ConsumeNumber(), 6) << "The next level's materials";
    }
    // An open box would carry over into the next case, where its name on the stack would be taken
    // for a new one.
    if (test.quickShop) MessageBoxManager::Instance()->CloseCurrentMessagebox(false);
    // Leaves time for the word and the toast to fade. The second case expects the word hidden
    // right after the first has shown it.
    RunFor(2.5f);
  }
}

TEST_F(ForgeTest, TheFirstVisitForgesTheTutorialsWeaponForNothing) {
  // An empty purse makes the success below proof that the lesson's forging is free.
  SetPurse(0, 0);
  SpawnForge();
  // Each of the lesson's steps lifts its button above the shade, where the player taps it.
  const auto lifted = [this](std::string_view name) {
    RunFor(0.8f);
    return Find("Tutorial/Canvas/Lifted")->FindDescendant(name);
  };
  Open("WeaponMainMenu");
  ASSERT_EQ(shell::GameTutorialManager::Instance()->CurrentTutorialStage(), shell::GuideStageType::ComposeWeapon);
  Tap(*lifted("Go"));
  auto& bench = Get<WeaponComposeViewModel>();
  ASSERT_EQ(bench.BlueprintItems().Count(), 1);
  Tap(*lifted("BlueprintCell"));
  const auto compose = lifted("Compose");

  EXPECT_TRUE(bench.TutorialCompose());
  EXPECT_TRUE(bench.IsCanCompose());
  EXPECT_TRUE(bench.NewCompose());
  EXPECT_EQ(bench.SelectIconBgName(), "BG_wupindizuo_lan");
  EXPECT_TRUE(compose->FindDescendant("Cost")->GetComponent<Label>()->Text().ends_with("</color>/0"))
      << "The view was told of the price of nothing";

  Tap(*compose);
  // SpawnForge sets the bench's delayTime to 0.5 seconds. After 0.2 seconds the sword is already
  // owned but the box is still closed; the further 0.5 seconds make 0.7 in all, which is past the
  // delay.
  RunFor(0.2f);
  EXPECT_TRUE(Game().inventory->GetWeaponItemByItemID("HeavySword_A"));
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 0);
  EXPECT_EQ(bench.BlueprintItems().Count(), 0) << "The last plans were used up";
  EXPECT_FALSE(IsBoxOpen("ComposedWeaponMessageBox")) << "The box waits for the forging to be seen";
  RunFor(0.5f);
  ASSERT_TRUE(IsBoxOpen("ComposedWeaponMessageBox"));
  EXPECT_EQ(bench.CurrentWeapon().SourceModel()->ItemID(), "HeavySword_A");
  // The player owned no such sword before, so there is no earlier piece to compare with. Forging
  // an owned weapon fills this model as well.
  EXPECT_FALSE(bench.FirstWeapon().ValidSource());

  // With no plans left, the forged piece leaves the stage with the box.
  const auto& stage = *presentation::MainMenuCustomizationController::Instance();
  EXPECT_TRUE(stage.CurrentModel());
  Tap(*Find("UI/Canvas/Panels/ComposedWeaponMessageBox")->FindDescendant("Done"));
  RunFor(0.4f);
  EXPECT_FALSE(IsBoxOpen("ComposedWeaponMessageBox"));
  EXPECT_FALSE(stage.CurrentModel());
}

TEST_F(ForgeTest, ForgingAnOwnedPieceAgainOffersItsNewRoll) {
  Own("Axe_A");
  // Plans, iron and soul are all set up here, since the lesson's free price does not apply. The 80
  // soul are spent to the last.
  Hold("Blueprint_Axe_A", 1);
  Hold("Fragment_Iron", 4);
  SetPurse(0, 80);
  PushAll();
  SpawnForge();
  Open("WeaponComposeMenu");
  auto& bench = Get<WeaponComposeViewModel>();
  Select(*ModelOf(bench.BlueprintItems(), "Blueprint_Axe_A"));
  EXPECT_FALSE(bench.NewCompose());
  Run(bench, "ComposeCommand");
  // Longer than the bench's delay of 0.5 seconds, so the box is open by now.
  RunFor(0.8f);

  ASSERT_TRUE(IsBoxOpen("ComposedWeaponMessageBox"));
  EXPECT_EQ(bench.ChangeItemType(), data::ItemType::Weapon);
  // For an owned weapon the box holds two models to choose between, the current and the first. The
  // firearm's model stays empty because an axe is not one.
  ASSERT_TRUE(bench.CurrentWeapon().ValidSource());
  ASSERT_TRUE(bench.FirstWeapon().ValidSource());
  EXPECT_FALSE(bench.FirearmWeapon().ValidSource());
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 0);

  Tap(*Find("UI/Canvas/Panels/ComposedWeaponMessageBox")->FindDescendant("Take"));
  RunFor(0.4f);
  EXPECT_FALSE(IsBoxOpen("ComposedWeaponMessageBox"));
  // The pending message holds the offered roll until the player decides, so its absence shows that
  // Take was carried through to the game.
  EXPECT_FALSE(Game().composeWeaponAddtionMessage) << "The rules installed the new roll on the owned axe";
}

TEST_F(ForgeTest, PlansThatWereSoldAreNotListedAgain) {
  Hold("Blueprint_Axe_A", 2);
  PushAll();
  Server().SellItem(data::ItemType::Fragment, "Blueprint_HeavySword_A", 1);
  Step();
  // Makes sure of the case under test: the bag still has an entry for the sold plans. The bench
  // must therefore leave it out by itself and list just the axe's plans.
  ASSERT_TRUE(BagManager::Instance().FragmentDictionary().Contains("Blueprint_HeavySword_A"));
  SpawnForge();
  Open("WeaponComposeMenu");
  auto& bench = Get<WeaponComposeViewModel>();
  ASSERT_EQ(bench.BlueprintItems().Count(), 1);

  // Selling some of the selected plans keeps them; selling the rest takes them off the bench.
  const auto plans = bench.BlueprintItems()[0];
  Select(*plans);
  Run(bench, "SellItemBtnCommand");
  RunFor(0.3f);
  // The box is confirmed without touching its amount, which sells one of the two plans. The same
  // taps further down sell the last one and clear the selection.
  Tap(*Find(kSellBox)->FindDescendant("Buttons")->Find("Sell"));
  RunFor(0.3f);
  EXPECT_EQ(bench.BlueprintItems().Count(), 1);
  EXPECT_TRUE(bench.ValidTarget());
  EXPECT_FALSE(Find("UI/Canvas/Panels/WeaponComposeMenu")->FindDescendant("BlueprintCell")->Find("Count")->Active())
      << "One left is not counted on its cell";
  Run(bench, "SellItemBtnCommand");
  RunFor(0.3f);
  Tap(*Find(kSellBox)->FindDescendant("Buttons")->Find("Sell"));
  RunFor(0.3f);
  EXPECT_EQ(bench.BlueprintItems().Count(), 0);
  EXPECT_FALSE(bench.ValidTarget());
}

TEST_F(ForgeTest, TheSellBoxKeepsItsAmountWithinWhatIsHeldAndTellsARefusal) {
  Hold("Fragment_Iron", 5);
  PushAll();
  SpawnForge();
  auto& box = Get<SellItemViewModel>();
  const auto price = [](int gold) { return Format(data::Localize(TranslationID::SellItem_Format), gold); };

  // Iron sells for 3 gold apiece, so the 5 held make 15 and a single one makes 3. Add at the
  // maximum and Reduce at the minimum must leave the amount as it is, at 5 and at 1.
  box.OpenSellItemMessageBox(*BagManager::Instance().FragmentDictionary().At("Fragment_Iron"));
  RunFor(0.3f);
  Tap(*Find(kSellBox)->FindDescendant("Max"));
  EXPECT_EQ(box.ItemAmount(), 5);
  EXPECT_EQ(box.SellPrice(), price(15));
  Tap(*Find(kSellBox)->FindDescendant("Add"));
  EXPECT_EQ(box.ItemAmount(), 5);
  Tap(*Find(kSellBox)->FindDescendant("Min"));
  Tap(*Find(kSellBox)->FindDescendant("Reduce"));
  EXPECT_EQ(box.ItemAmount(), 1);
  EXPECT_EQ(box.SellPrice(), price(3));
  Tap(*Find(kSellBox)->FindDescendant("Cancel"));
  RunFor(0.3f);

  // The rules sell weapons and fragments only: a firearm stays, and the player is told why.
  const auto gun = BagManager::Instance().WeaponDictionary().At(3);
  box.OpenSellItemMessageBox(*gun);
  RunFor(0.3f);
  Tap(*Find(kSellBox)->FindDescendant("Add"));
  // A single piece is held, so Add has nowhere to go.
  EXPECT_EQ(box.ItemAmount(), 1);
  Tap(*Find(kSellBox)->FindDescendant("Buttons")->Find("Sell"));
  RunFor(0.3f);
  EXPECT_FALSE(IsBoxOpen("SellItemMessageBox"));
  EXPECT_TRUE(Game().inventory->GetWeaponItemByItemID("SubmachineGun_B"));
  EXPECT_EQ(Toast(), data::Localize(std::string_view("SellBox.CannotSell")));
}

TEST_F(ForgeTest, AWeaponKindsTalentsAreLaidOutByDepthAndLinkedById) {
  SpawnForge();
  auto& tree = Get<WeaponTalentViewModel>();
  const auto& depths = tree.TreeNodeList();
  ASSERT_EQ(depths.Count(), 3) << "The sword's tree is loaded on waking";
  // Pairs of depth and node count. The expected shape is a diamond: one root, two nodes beneath
  // it, and one last node that both lead to.
  std::vector<std::pair<int, int>> shape;
  for (const auto& depth : depths) shape.emplace_back(depth->Depth(), depth->ItemList().Count());
  EXPECT_EQ(shape, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 1}}));
  const auto& last = depths[2]->ItemList()[0];
  ASSERT_EQ(last->PreviousNodes().size(), 2u);
  // Compares pointers, so the link must lead to the very node listed at the depth above and not to
  // a copy of it.
  EXPECT_EQ(last->PreviousNodes()[0], depths[1]->ItemList()[0]);
  EXPECT_EQ(depths[0]->ItemList()[0]->NextNodes().size(), 2u);

  tree.LoadTalentData("Axe");
  EXPECT_EQ(tree.TreeNodeList().Count(), 0) << "A kind that lists no talents has an empty tree";
  tree.LoadTalentData("Halberd");
  EXPECT_EQ(tree.TreeNodeList().Count(), 0);
  // Both loads empty the tree, yet they report a single error between them, so an empty tree is
  // not in itself treated as a failure.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace screens
