/*
 * Plays through the bag of a run: picking items up, drinking potions, opening chests, destroying
 * items, buying cells and sending items home. Requests go out through the inventory view model and
 * are answered some frames later, so a test waits with RunUntil before it reads the cells, the
 * cached bag or the hero. Menus are worked by posted touches that must really reach their button,
 * while cells are mostly selected through their commands. Much of the checking concerns answers:
 * each caller must hear its own, once, even while another request is open.
 */
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/config/rows/hero_rows.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/records/inventory_cache_message.h"
#include "dungeon/elements/treasure_box.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/ui_queries.h"
#include "game_support/run_test.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "player/customization/weapon_template.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/hud/in_game_ui_character_controller.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

using data::ItemType;
using player::PickItemResult;
using Table = InGameInventoryViewModel::SelectedTable;

// Keys and potions share the item type PowerUp, so only the id separates a thing that opens locks
// from a thing that heals.
constexpr char kKey[] = "PowerUp3";
constexpr char kPotion[] = "PowerUp1";

/// A real run on its first floor, with the bag's menus in the dungeon's scene, touched as a player touches them.
class InventoryTest : public dungeon::RunTest {
 protected:
  void SetUp() override {
    // The run has to be started first, because the view model's instance is looked up in what the
    // run has built.
    StartAt(1, 1);
    inventory = InGameInventoryViewModel::Instance();
  }

  // Fetches the cached record of the bag, which the tests compare with what the view model and the
  // menus show.
  data::InventoryCacheMessage& Bag() const { return *data::InGameCacheManager::Instance().CacheMessage(); }

  /// Picks up and waits for the answer.
  PickItemResult PickUp(const std::string& id, ItemType type, int number = 1) {
    std::optional<PickItemResult> answer;
    inventory->CollectItem(id, type, number, {&listener, [&](PickItemResult result, int) { answer = result; }});
    RunUntil([&] { return answer.has_value(); });
    // If no answer comes before the wait gives up, the result reads as NetworkBusy, so a test that
    // expects Success fails instead of hanging.
    return answer.value_or(PickItemResult::NetworkBusy);
  }

  /// Waits until a press on the middle of the first visible object whose path ends so would reach it, and taps it.
  void Tap(const std::string& pathEnd) {
    std::optional<Vec2> center;
    const auto reachable = [&] {
      // Forgets the middle found in an earlier frame, because a menu may still be sliding or may
      // have been covered since.
      center.reset();
      Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
        // The slash put before both strings makes the match begin at a whole name: "QuickBag/Bag"
        // fits "Hud/QuickBag/Bag" but not "OldQuickBag/Bag". Once a middle is found, later objects
        // are passed over, so the first match wins.
        if (center || !("/" + object.Path()).ends_with("/" + pathEnd) || !UiQueries::IsVisible(object)) return false;
        const auto middle = UiQueries::ScreenCenter(object);
        const Ref<SceneObject> target = middle ? EventSystem::Instance().PressTargetAt(*middle) : nullptr;
        // The press may land on a child of the object, such as its label, but not on something
        // that lies over it.
        if (target && target->IsWithin(object)) center = middle;
        return false;
      });
      return center.has_value();
    };
    ASSERT_TRUE(RunUntil(reachable, 3)) << "a press does not reach " << pathEnd;
    // The frame between touch and release lets the event system see a press before it sees the
    // release. The frames afterwards let the tapped button take effect.
    Input::PostTouch(0, TouchPhase::Began, *center);
    Step();
    Input::PostTouch(0, TouchPhase::Ended, *center);
    Step(3);
  }

  bool BoxIsOpen(std::string_view name) const {
    // Looks through the whole stack, so a box counts as open even when another one lies on top of
    // it.
    return std::ranges::count(shell::MessageBoxManager::Instance()->MsgboxNameStack(), name) > 0;
  }

  void OpenBag() {
    // The bag opens on the character page, so a second tap is needed to reach the page with the
    // cells.
    Tap("QuickBag/Bag");
    ASSERT_TRUE(RunUntil([&] { return inventory->IsInGameBag(); }));
    Tap("Pages/Bag");
    Step(3);
  }

  /// The bag's cell that holds an item of that id.
  std::shared_ptr<InventoryCellModel> CellOf(const std::string& id) const {
    // Despite its name, this list holds all of the bag's cells: filled, free and locked. The first
    // cell with the id is returned, or null if the bag has none.
    for (const auto& cell : inventory->EmptyCellList()) {
      if (cell->ItemID() == id) return cell;
    }
    return nullptr;
  }

  int FilledCells() const {
    return static_cast<int>(
        std::ranges::count_if(inventory->EmptyCellList(), [](auto& cell) { return cell->HasItem(); }));
  }

  Ref<InGameInventoryViewModel> inventory;
  // The callbacks of these tests are registered under this object. It is a member, so it lasts for
  // the whole test.
  Object listener;
};

TEST_F(InventoryTest, PickUpsCountTheirCurrencyAndAnswerEachCallerOnce) {
  EXPECT_EQ(PickUp("Gold_One", ItemType::Currency, 30), PickItemResult::Success);
  EXPECT_EQ(inventory->GoldNumber(), 30);
  EXPECT_EQ(inventory->Gold(), 30);

  // While the fragment's answer is awaited, a soul upload is refused, and the fragment's caller hears its own answer.
  std::vector<std::pair<std::string, PickItemResult>> heard;
  const auto note = [&](std::string who) {
    return player::PickItemCallback{&listener,
                                    [&heard, who](PickItemResult result, int) { heard.emplace_back(who, result); }};
  };
  // CollectItem returns whether the request was taken on. The fragment's request is now open, and
  // that is what makes the next call return false.
  EXPECT_TRUE(inventory->CollectItem("Fragment_Iron", ItemType::Fragment, 2, note("fragment")));
  EXPECT_FALSE(inventory->CollectItem("Soul_One", ItemType::Currency, 5, note("soul")));
  RunUntil([&] { return heard.size() == 2; });
  using Heard = std::vector<std::pair<std::string, PickItemResult>>;
  // The soul was asked for second but is heard first, because a refusal does not wait for an
  // answer.
  EXPECT_EQ(heard, (Heard{{"soul", PickItemResult::NetworkBusy}, {"fragment", PickItemResult::Success}}));
  EXPECT_EQ(inventory->SoulNumber(), 0);
  ASSERT_TRUE(CellOf("Fragment_Iron"));
  EXPECT_EQ(CellOf("Fragment_Iron")->Number(), 2);

  // An item the run does not hold is refused at once.
  std::optional<std::pair<PickItemResult, int>> answer;
  // Nothing is stepped before the check, so the callback must already have run inside the call. An
  // invalid item is reported with id 0.
  inventory->CollectItem(987654, {&listener, [&](PickItemResult result, int id) { answer.emplace(result, id); }});
  EXPECT_EQ(answer, std::pair(PickItemResult::Invalid, 0));
}

TEST_F(InventoryTest, AWeaponOfferKeepsItsOwnAnswerBesideASoulUpload) {
  std::vector<std::pair<std::string, PickItemResult>> heard;
  int offered = -1;
  inventory->CollectItem("Axe_A", ItemType::Weapon, 1, {&listener, [&](PickItemResult result, int id) {
                                                          heard.emplace_back("weapon", result);
                                                          offered = id;
                                                        }});
  // An open weapon offer, unlike the fragment's request in the test above, does not block the
  // soul: its upload succeeds while the player is still deciding.
  inventory->CollectItem("Soul_One", ItemType::Currency, 5,
                         {&listener, [&](PickItemResult result, int) { heard.emplace_back("soul", result); }});
  // The first answer has to be the soul's, as the weapon's waits for the player.
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));
  // The character panel offers the weapon; the player leaves it.
  ASSERT_TRUE(inventory->CharacterViewModel());
  ASSERT_TRUE(RunUntil([&] { return inventory->CharacterViewModel()->ChangeItemType() == ItemType::Weapon; }));
  RunFor(0.5f);
  // Closing the panel counts as declining, which the weapon's caller hears as Fail.
  inventory->CharacterViewModel()->CloseMessageBox();
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  // A few more frames, so that an answer given twice would show up in the counts below.
  Step(3);
  // Each caller hears its own answer, once, and the level goes on.
  EXPECT_EQ(std::ranges::count(heard, std::pair<std::string, PickItemResult>("soul", PickItemResult::Success)), 1);
  EXPECT_EQ(std::ranges::count(heard, std::pair<std::string, PickItemResult>("weapon", PickItemResult::Fail)), 1);
  EXPECT_EQ(heard.size(), 2u);
  // A declined weapon is still known to the run under the instance id that its caller was given.
  ASSERT_TRUE(inventory->GetWeaponByInstanceID(offered));
  EXPECT_EQ(inventory->GetWeaponByInstanceID(offered)->ItemID(), "Axe_A");
  EXPECT_FALSE(shell::LevelStateMachine::Instance()->IsPaused());
}

TEST_F(InventoryTest, APotionIsDrunkFromTheQuickBagAndAKeyNeverHealsForFree) {
  ASSERT_EQ(PickUp(kPotion, ItemType::PowerUp, 2), PickItemResult::Success);
  ASSERT_EQ(PickUp(kKey, ItemType::PowerUp, 2), PickItemResult::Success);
  EXPECT_EQ(inventory->KeyNumber(), 2);
  EXPECT_TRUE(inventory->CheckContainsPowerUpItem("AnyLock"));

  // Found in the run, so it fills the found health cell, not the one of potions bought before the run.
  const auto& quick = inventory->QuicklyCellItems();
  EXPECT_FALSE(quick[0]->HasItem());
  ASSERT_TRUE(quick[2]->HasItem());
  EXPECT_EQ(quick[2]->ItemID(), kPotion);

  // Low enough that the potion's effect is not cut off at full health.
  hero->SetHP(10);
  const float full = hero->AttributeContainer()->GetAttributeValue("Hp");
  quick[2]->SelectCellCommand()->Execute();
  ASSERT_TRUE(RunUntil([&] { return hero->HP() > 10; }));
  // A potion restores 35 percent of full health, rounded down. With a full health of 150 that is
  // 52, so 10 becomes 62.
  EXPECT_FLOAT_EQ(hero->HP(), 10 + std::floor(full * 0.35f));
  EXPECT_EQ(quick[2]->Number(), 1);

  // The potion stays selected while a chest spends a key: the key's answer has no effect on health.
  const float before = hero->HP();
  // The potion is still the selected item at this point. If the answer were applied to the
  // selection and not to the item consumed, the key would heal the hero.
  inventory->ConsumePowerUpItem(kKey);
  ASSERT_TRUE(RunUntil([&] { return inventory->KeyNumber() == 1; }));
  // The key count has already dropped; these frames leave room for a late effect on health to
  // show.
  Step(2);
  EXPECT_FLOAT_EQ(hero->HP(), before);
  EXPECT_EQ(inventory->SelectedItem()->ItemID(), kPotion);

  // At full health the cell sends nothing.
  hero->SetHP(full);
  quick[2]->SelectCellCommand()->Execute();
  Step(3);
  // Still one potion left: a press at full health must not use it up.
  EXPECT_EQ(quick[2]->Number(), 1);
}

TEST_F(InventoryTest, ALockedChestOpensOnlyWithAKeyAndSpendsIt) {
  const Ref<SceneObject> object = Instantiate(Templates::Load("Loot/LockedChest"));
  object->SetPosition(hero->Self().Position() + Vec3(0, 0, 2));
  const Ref<dungeon::LockedTreasureBox> chest = object->GetComponent<dungeon::LockedTreasureBox>();
  // The new chest gets a frame of its own before it is used.
  Step();
  chest->ExcuteAction();
  RunFor(3);
  // An opened chest removes itself, so a reference that still holds means that the lock has held.
  ASSERT_TRUE(object) << "it opened without a key";

  ASSERT_EQ(PickUp(kKey, ItemType::PowerUp, 2), PickItemResult::Success);
  chest->ExcuteAction();
  // Two keys were picked up, so a count of one shows that opening costs exactly one key.
  ASSERT_TRUE(RunUntil([&] { return inventory->KeyNumber() == 1; }));
  EXPECT_TRUE(RunUntil([&] { return !object; }));
}

TEST_F(InventoryTest, AFullBagIsEmptiedByDestroyingAndGrowsByBuyingCells) {
  // Seven skills and the three fragments below are ten different items, one for each cell that is
  // unlocked at the start.
  const std::vector<std::string> skills{"BladeCyclone",  "Pirate",     "Missile", "EnergyBalls",
                                        "ShieldCounter", "CobwebBomb", "Crash"};
  for (const char* fragment : {"Fragment_Iron", "Fragment_Amber", "Fragment_Pearl"}) {
    ASSERT_EQ(PickUp(fragment, ItemType::Fragment), PickItemResult::Success) << fragment;
  }
  for (const auto& skill : skills) ASSERT_EQ(PickUp(skill, ItemType::Skill), PickItemResult::Success) << skill;
  const int unlocked = data::PlayerCharacter::Instance().InventoryCellCount();
  // The rest of the test needs a bag without a single free cell, so this is asserted and not
  // merely expected.
  ASSERT_EQ(FilledCells(), unlocked);
  EXPECT_EQ(PickUp("Beam", ItemType::Skill), PickItemResult::InventoryFull);

  OpenBag();
  Tap("Tables/Skills");
  EXPECT_EQ(inventory->CurrentTable(), Table::Skill);
  // The table shows the skills first, and only they light.
  EXPECT_EQ(std::ranges::count_if(inventory->EmptyCellList(), [](auto& cell) { return cell->ValidInventoryItem(); }),
            static_cast<long>(skills.size()));
  CellOf(skills[0])->SelectCommand()->Execute();
  Step();
  ASSERT_TRUE(inventory->SelectedItem());
  // The id is kept now, because destroying the item also clears the selection.
  const std::string destroyed = inventory->SelectedItem()->ItemID();
  EXPECT_EQ(inventory->SelectedItem()->ItemType(), ItemType::Skill);
  Tap("Detail/Chosen/Buttons/Destroy");
  ASSERT_TRUE(BoxIsOpen(InGameInventoryViewModel::kDestroyBox));
  Tap("DestroyItemMessageBox/Window/Body/Yes");
  ASSERT_TRUE(RunUntil([&] { return !CellOf(destroyed); }));
  EXPECT_FALSE(inventory->SelectedItem());
  EXPECT_EQ(FilledCells(), unlocked - 1);
  // The freed cell takes the skill that was refused before, and the bag is full once more.
  EXPECT_EQ(PickUp("Beam", ItemType::Skill), PickItemResult::Success);

  // A locked cell offers the price of the next one, which the rules charge for the cells up to the next five.
  ASSERT_EQ(PickUp("Gold_One", ItemType::Currency, 100), PickItemResult::Success);
  // Read after the gold has been picked up, so that the difference later on is the price alone.
  const int64_t gold = Bag().Gold();
  Tap("Tables/All");
  std::shared_ptr<InventoryCellModel> locked;
  for (const auto& cell : inventory->EmptyCellList()) {
    // Keeps the first locked cell and ignores the later ones.
    if (cell->IsLocked()) locked = locked ? locked : cell;
  }
  ASSERT_TRUE(locked);
  // The price stands between the tags of a marked-up text, so the angle brackets make sure that
  // the whole number is 80 and not just part of it.
  EXPECT_THAT(inventory->PayDescription(), testing::HasSubstr(">80<"));
  // Locked cells follow the unlocked ones, so the number of unlocked cells is the index of the
  // first locked one.
  inventory->EmptyCellList()[unlocked]->SelectCommand()->Execute();
  Step();
  ASSERT_TRUE(BoxIsOpen(InGameInventoryViewModel::kBuyCellBox));
  Tap("BuyCellMessageBox/Window/Body/Yes");
  ASSERT_TRUE(RunUntil([&] { return !locked->IsLocked(); }));
  // One purchase opens cells up to the next multiple of five, so ten become fifteen for a single
  // payment of 80. The next step then costs 160.
  EXPECT_EQ(data::PlayerCharacter::Instance().InventoryCellCount(), 15);
  EXPECT_EQ(Bag().Gold(), gold - 80);
  EXPECT_EQ(std::ranges::count_if(inventory->EmptyCellList(), [](auto& cell) { return !cell->IsLocked(); }), 15);
  EXPECT_THAT(inventory->PayDescription(), testing::HasSubstr(">160<"));
}

TEST_F(InventoryTest, TheShownPriceOfACellIsThePriceThatThePurchaseCharges) {
  // The box shows the row of one more cell; the rules unlock up to the next multiple of five and charge that row.
  const auto& tables = data::GameDataSet::Instance();
  for (int unlocked = 0; unlocked < data::Config::MaxInventoryCellCount; ++unlocked) {
    const auto shown = tables.GetInventoryCellData(unlocked + 1);
    // With 12 cells unlocked the box shows row 13, while the purchase charges row (12 / 5 + 1) * 5
    // = 15. The two agree only if all five rows of a step hold the same currency and price, so a
    // price must be changed in all five together.
    const auto charged = tables.GetInventoryCellData((unlocked / 5 + 1) * 5);
    ASSERT_TRUE(shown && charged) << unlocked;
    EXPECT_EQ(std::pair(shown->CurrencyType, shown->CurrencyCount),
              std::pair(charged->CurrencyType, charged->CurrencyCount))
        << unlocked;
  }
}

TEST_F(InventoryTest, TheTeleporterSendsTheChosenItemsHomeForGold) {
  ASSERT_EQ(PickUp("Fragment_Amber", ItemType::Fragment, 3), PickItemResult::Success);
  ASSERT_EQ(PickUp("Pirate", ItemType::Skill), PickItemResult::Success);
  ASSERT_EQ(PickUp("Gold_One", ItemType::Currency, 100), PickItemResult::Success);
  const int64_t gold = Bag().Gold();

  std::vector<std::pair<server::InventoryResult, std::vector<data::ItemData>>> outcomes;
  // Collects every report of the teleporter, to show that it comes once and only on leaving.
  inventory->PurchaseResult.Add(&listener,
                                [&](server::InventoryResult result, const std::vector<data::ItemData>& items) {
                                  outcomes.emplace_back(result, items);
                                });
  inventory->InitAlchemyCountData(2, false);
  // Opens the menu's state directly, without a teleporter on the floor.
  shell::ScreenManagerEx::Instance()->PushState(InGameInventoryViewModel::kAlchemyMenuState);
  ASSERT_TRUE(RunUntil([&] { return inventory->IsInAlchemyMenu(); }));
  Step(3);

  const auto amber = CellOf("Fragment_Amber");
  ASSERT_TRUE(amber);
  amber->SelectCommand()->Execute();
  Step();
  ASSERT_TRUE(BoxIsOpen(InGameInventoryViewModel::kAlchemyBox));
  Tap("AlchemyMessageBox/Window/Body/Yes");
  // Confirming only marks the cell. The item stays in the bag until it is sent.
  EXPECT_TRUE(amber->MarkAlchemy());
  // The cost is noted before sending, since it belongs to the items chosen at this moment.
  const int cost = inventory->AlchemyGoldCost();
  EXPECT_GT(cost, 0);
  // The chosen item fills the first slot of the teleporter, and the sign for adding another moves
  // on to the second.
  EXPECT_EQ(inventory->EmptyAlchemyItemCellList()[0]->ItemID(), "Fragment_Amber");
  EXPECT_TRUE(inventory->EmptyAlchemyItemCellList()[1]->SignForAlchemy());

  Tap("Teleporter/Buttons/Send");
  // Sending is confirmed in the same box as choosing, so the same path is tapped twice in this
  // test with different effects.
  ASSERT_TRUE(BoxIsOpen(InGameInventoryViewModel::kAlchemyBox));
  Tap("AlchemyMessageBox/Window/Body/Yes");
  ASSERT_TRUE(RunUntil([&] { return !CellOf("Fragment_Amber"); }));
  EXPECT_EQ(Bag().Gold(), gold - cost);
  // The item has gone and the gold is paid, but the listeners are not told until the player leaves
  // the menu.
  EXPECT_TRUE(outcomes.empty());
  ASSERT_EQ(inventory->AllalchemyItemList().Count(), 1);
  EXPECT_EQ(inventory->AllalchemyItemList()[0]->ItemID(), "Fragment_Amber");
  EXPECT_EQ(inventory->AllalchemyItemList()[0]->Number(), 3);

  Tap("Teleporter/Buttons/Leave");
  ASSERT_TRUE(RunUntil([&] { return !inventory->IsInAlchemyMenu(); }));
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].first, server::InventoryResult::Success);
  ASSERT_EQ(outcomes[0].second.size(), 1u);
  EXPECT_EQ(outcomes[0].second[0].itemID, "Fragment_Amber");
  EXPECT_EQ(outcomes[0].second[0].number, 3);
  // The skill was never chosen, so it has to stay behind in the bag.
  EXPECT_TRUE(CellOf("Pirate"));
}

TEST_F(InventoryTest, TheHeroStandsInEachPageOfTheBagArmedOnlyOnTheCharacterPage) {
  const Ref<InGameUICharacterController> figure = Scenes::FindComponent<InGameUICharacterController>();
  ASSERT_TRUE(figure);
  SceneObject& model = hero->customization->Self();
  // Remembered so that the end of the test can check that the model gets its own layer back.
  const int layer = model.Layer();
  const auto weaponShown = [&] { return hero->customization->weaponTemplate->Self().IsActiveInHierarchy(); };

  Tap("QuickBag/Bag");
  ASSERT_TRUE(RunUntil([&] { return inventory->IsInGameBag(); }));
  Step(3);
  // The hero's own model is moved into the menu, not a copy of it. Whatever the menu changes on it
  // must therefore be undone on closing.
  ASSERT_EQ(model.Parent(), figure->Root());
  EXPECT_EQ(model.Parent()->Name(), "HeroFigure");
  EXPECT_EQ(model.Layer(), figure->Root()->Layer());
  EXPECT_TRUE(weaponShown());
  // Unscaled time lets the figure go on moving whatever the game's time scale is.
  EXPECT_TRUE(hero->Animator()->UnscaledTime());
  EXPECT_TRUE(hero->stopUpdateAngle);

  for (const auto& [tab, root] : {std::pair{"Pages/Bag", "BagFigure"}, {"Pages/Adventure", "AdventureFigure"}}) {
    Tap(tab);
    Step(3);
    EXPECT_EQ(model.Parent()->Name(), root);
    EXPECT_FALSE(weaponShown()) << root;
  }

  Tap("ChangeWeaponMenu/Window/Close");
  ASSERT_TRUE(RunUntil([&] { return !inventory->IsInGameBag(); }));
  // Everything changed for the menu has to be back: parent, place among the siblings, layer,
  // weapon, animation clock and turning. Anything left over would carry on into play.
  EXPECT_EQ(model.Parent().Get(), &hero->Self());
  EXPECT_EQ(model.SiblingIndex(), 0);
  EXPECT_EQ(model.Layer(), layer);
  EXPECT_TRUE(weaponShown());
  EXPECT_FALSE(hero->Animator()->UnscaledTime());
  EXPECT_FALSE(hero->stopUpdateAngle);
}

TEST_F(InventoryTest, TheHeroHoldsUpTheSelectedItemUntilAMomentAfterItIsDestroyed) {
  ASSERT_EQ(PickUp("Fragment_Amber", ItemType::Fragment, 3), PickItemResult::Success);
  const Ref<InGameUICharacterController> figure = Scenes::FindComponent<InGameUICharacterController>();
  ASSERT_TRUE(figure);
  OpenBag();
  // Opening the bag selects nothing for the hand; the item appears only once a cell is chosen.
  EXPECT_FALSE(figure->HoldItem()->Active());
  CellOf("Fragment_Amber")->SelectCommand()->Execute();
  Step();
  ASSERT_TRUE(figure->HoldItem()->Active());
  EXPECT_TRUE(figure->HoldItem()->GetComponent<SpriteRenderer>()->GetSprite());

  Tap("Detail/Chosen/Buttons/Destroy");
  ASSERT_TRUE(BoxIsOpen(InGameInventoryViewModel::kDestroyBox));
  Tap("DestroyItemMessageBox/Window/Body/Yes");
  // The cell is emptied as soon as the answer arrives, while the figure still holds the item. The
  // two are deliberately checked at different moments.
  ASSERT_TRUE(RunUntil([&] { return !CellOf("Fragment_Amber"); }));
  // The destroy animation plays in the hand first.
  EXPECT_TRUE(figure->HoldItem()->Active());
  RunFor(0.8f);
  EXPECT_FALSE(figure->HoldItem()->Active());
}

}  // namespace
}  // namespace screens
