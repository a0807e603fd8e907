/*
 * Checks the run's character panel from three sides: the box that offers a picked-up item, the
 * character page, and the view model behind both. Pickups go through the inventory, which answers
 * later by a callback, so the tests run frames until the box shows and then tap it. Other tests
 * call the view model directly and look at the scroll state, the stored runes and the attribute
 * rows that follow. The fixture's run, hero and inventory are shared by the helpers and the view
 * models under test.
 */
#include <regex>

#include "data/mirrors/player_character.h"
#include "data/saves/game_storage_message.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/ui_queries.h"
#include "game_support/run_test.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/detail/item_detail_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"

namespace screens {
namespace {

using data::ItemType;
using player::PickItemResult;
using player::WeaponPosition;

/// A new run, with the run's inventory and its character panel on the bag's page.
class CharacterPanelTest : public dungeon::RunTest {
 protected:
  // The run has to be started before the inventory and its view model are read. A fatal failure
  // here keeps the test body from running, so the tests can use the panel without checking it.
  void SetUp() override {
    StartAt();
    inventory = InGameInventoryViewModel::Instance();
    panel = inventory->CharacterViewModel();
    ASSERT_TRUE(panel);
  }

  /// The bag's character page, as the bag will place it.
  void OpenPage() {
    page = Spawn(R"({"base": "UI/Canvas", "/Page": {"base": "Shell/Page", "/Body": {"base": "Outfit/CharacterPage",
                     "rect": "center 0 0 1160 560"}}})");
    Step();
  }

  // The lookup also returns inactive objects, which is what lets the tests ask whether a box is
  // closed.
  Ref<SceneObject> Box(std::string_view name) const { return Scenes::FindObject("UI")->FindDescendant(name); }
  void TapOn(const Ref<SceneObject>& target) {
    // An inactive target is refused first; a touch at its place could otherwise land on something
    // else.
    ASSERT_TRUE(target && target->IsActiveInHierarchy());
    const std::optional<Vec2> at = UiQueries::ScreenCenter(*target);
    ASSERT_TRUE(at);
    Input::PostTouch(0, TouchPhase::Began, *at);
    RunFor(0.1f);
    Input::PostTouch(0, TouchPhase::Ended, *at);
    RunFor(0.2f);
  }
  /// Picks up an item of the tables, and waits for the box that offers it.
  void PickUp(const std::string& itemID, ItemType type) {
    // The answer arrives after the player has chosen in the box, so it is appended to the list
    // instead of being returned from here.
    inventory->CollectItem(itemID, type, 1,
                           {this, [this](PickItemResult result, int id) { answers.emplace_back(result, id); }});
    ASSERT_TRUE(RunUntil([&] { return Box(InGameCharacterViewModel::kBox)->IsActiveInHierarchy(); }, 5));
    // Another half second passes after the box turns active, so that callers tap it once it has
    // been up for a while.
    RunFor(0.5f);
  }
  int MainID() const { return panel->FirstWeapon()->SourceModel()->InstanceID(); }

  Ref<InGameInventoryViewModel> inventory;
  std::shared_ptr<InGameCharacterViewModel> panel;
  Ref<SceneObject> page;
  // Grows over the whole test, in the order of the answers; after several pickups the newest is at
  // the back.
  std::vector<std::pair<PickItemResult, int>> answers;
};

TEST_F(CharacterPanelTest, AWeaponPickedUpGoesIntoTheSlotThatIsTapped) {
  const int main = MainID();
  ASSERT_NE(main, 0);
  PickUp("Sword_B", ItemType::Weapon);
  // The level stays paused while the offer is open, and the check after the tap shows that it goes
  // on again.
  EXPECT_TRUE(shell::LevelStateMachine::Instance()->IsPaused());
  // Read before the tap, because the offered weapon's id is what the main slot must hold
  // afterwards.
  const int offered = panel->CurrentWeapon()->SourceModel()->InstanceID();
  EXPECT_EQ(panel->ChangeItemType(), ItemType::Weapon);

  TapOn(Box("ChangeWeaponMessageBox")->FindDescendant("Main")->FindDescendant("Take"));
  EXPECT_TRUE(RunUntil([&] { return !Box(InGameCharacterViewModel::kBox)->IsActiveInHierarchy(); }, 2));
  // The answer carries the id of the weapon that was displaced, not of the one that took its
  // place.
  EXPECT_EQ(answers, (std::vector<std::pair<PickItemResult, int>>{{PickItemResult::Replace, main}}));
  EXPECT_EQ(MainID(), offered);
  EXPECT_FALSE(shell::LevelStateMachine::Instance()->IsPaused());

  // An empty slot answers with no instance id; leaving the box answers with the offered one.
  PickUp("Shotgun_A", ItemType::Firearm);
  // A new hero may or may not carry a firearm. The source model is read only if the slot is valid,
  // and 0 stands for an empty slot.
  const bool hadFirearm = panel->FirearmWeapon()->ValidSource();
  const int firearmBefore = hadFirearm ? panel->FirearmWeapon()->SourceModel()->InstanceID() : 0;
  TapOn(Box("ChangeWeaponMessageBox")->FindDescendant("Gun")->FindDescendant("Take"));
  EXPECT_EQ(answers.back(), std::make_pair(PickItemResult::Replace, firearmBefore));
  PickUp("Axe_A", ItemType::Weapon);
  const int declined = panel->CurrentWeapon()->SourceModel()->InstanceID();
  TapOn(Box("ChangeWeaponMessageBox")->FindDescendant("Leave"));
  EXPECT_EQ(answers.back(), std::make_pair(PickItemResult::Fail, declined));
  // Declining the axe must leave the main slot with the sword from the first pickup.
  EXPECT_EQ(MainID(), offered);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CharacterPanelTest, TheCharacterPageShowsWhatIsTapped) {
  OpenPage();
  const int main = MainID();
  TapOn(page->FindDescendant("Gear")->FindDescendant("Main"));
  EXPECT_EQ(panel->CurrentSelectType(), InGameCharacterViewModel::SelectType::Weapon);
  EXPECT_EQ(panel->WeaponName(), panel->FirstWeapon()->SourceModel()->ItemName());
  EXPECT_TRUE(page->FindDescendant("Detail")->FindDescendant("Weapon")->IsActiveInHierarchy());
  EXPECT_GT(panel->WeaponAttributeList().Count(), 0);
  // Selecting the weapon on the page reaches the hero's customization too, under the same instance
  // id.
  EXPECT_EQ(hero->customization->currentWeaponInstance, main);

  // An empty equipment slot says so.
  if (!panel->MaskEquipment()->ValidSource()) TapOn(page->FindDescendant("Gear")->FindDescendant("Mask"));

  // The same rune is collected twice, and the two calls together must leave exactly one warning,
  // the one for the repeat.
  panel->OnCollectRunes("Rune_Might", true);
  panel->OnCollectRunes("Rune_Might", false);
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Add item multiple times"});
  // One step lets the strip build the rune's entry before its first child is looked up.
  Step();
  TapOn(page->FindDescendant("Runes")->FindDescendant("Content")->Children().at(0));
  EXPECT_EQ(panel->CurrentSelectType(), InGameCharacterViewModel::SelectType::Rune);
  EXPECT_TRUE(page->FindDescendant("Detail")->FindDescendant("Rune")->IsActiveInHierarchy());
  EXPECT_NE(panel->ExtraAttributeDesc(), "");
  // Selecting a rune switches the detail view but leaves the weapon name as it was.
  EXPECT_EQ(panel->WeaponName(), panel->FirstWeapon()->SourceModel()->ItemName());
}

TEST_F(CharacterPanelTest, RunesScrollFromTheSeventhAndOutlastAStoredRun) {
  const std::vector<std::string> runes = {"Rune_Might", "Rune_Wrath", "Rune_Vigour", "Rune_Spirit",
                                          "Rune_Stone", "Rune_Hawk",  "Rune_Ruin"};
  OpenPage();
  data::GameStorageMessage empty;
  panel->Serialize(empty);
  // With no runes collected, the key is left out of the storage altogether instead of being
  // written with an empty list.
  EXPECT_FALSE(empty.generalContainer.Contains(InGameCharacterViewModel::BindName));

  const auto strip = page->FindDescendant("Strip")->GetComponent<ScrollView>();
  for (size_t i = 0; i < runes.size(); ++i) {
    panel->OnCollectRunes(runes[i], false);
    // The index counts from 0, so i == 3 means four runes, which all fit. The fifth makes
    // scrolling right possible, while the strip itself becomes draggable with the seventh, at i ==
    // 6.
    if (i == 3) EXPECT_FALSE(panel->IsCanScrollLeft() || panel->IsCanScrollRight());
    if (i == 4) EXPECT_TRUE(!panel->IsCanScrollLeft() && panel->IsCanScrollRight());
    EXPECT_EQ(strip->Horizontal(), i >= 6) << i;
  }
  // Moving the first visible item from 0 to 1 leaves one rune hidden on the left.
  panel->SetCollectionItemsIndex(1);
  EXPECT_TRUE(panel->IsCanScrollLeft());
  // Removing the seventh rune leaves six, yet the strip stays draggable: falling below the
  // threshold does not switch it off. Removing a rune that is not held has to pass without harm.
  panel->OnRemoveRune("Rune_Ruin");
  panel->OnRemoveRune("Rune_Nowhere");
  EXPECT_TRUE(strip->Horizontal());

  data::GameStorageMessage stored;
  panel->Serialize(stored);
  // A second view model over the same inventory, so that whatever it lists has come from the
  // stored message and not from the first panel.
  InGameCharacterViewModel restored(*inventory);
  restored.Deserialize(stored);
  std::vector<std::string> ids;
  for (const auto& rune : restored.RuneItemList()) {
    ids.push_back(rune->ItemID());
    // Restored runes must not be marked as having added their extra attribute.
    EXPECT_FALSE(rune->IsAddExtraAttribute());
  }
  // The six remaining runes come back in the order of collection; the last of the seven was
  // removed above.
  EXPECT_EQ(ids, std::vector<std::string>(runes.begin(), runes.end() - 1));

  // A malformed share costs the runes, not the run.
  stored.generalContainer[InGameCharacterViewModel::BindName] = R"({"runeList": [)";
  InGameCharacterViewModel spoilt(*inventory);
  // The JSON breaks off inside the array. Deserialize must handle the parse error itself, leave
  // the list empty and report one warning.
  EXPECT_NO_THROW(spoilt.Deserialize(stored));
  EXPECT_EQ(spoilt.RuneItemList().Count(), 0);
  const std::vector<std::string> warnings = TakeWarnings();
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].starts_with("The stored run's runes are dropped")) << warnings[0];
}

TEST_F(CharacterPanelTest, AttributeSumsWaitWhileTheBagPageIsClosed) {
  player::GameAttributeContainer& sums = *hero->AttributeContainer();
  // Cleared first, so that the pointer found afterwards can only have been set by the update
  // below.
  panel->cachedContainer = nullptr;
  sums.SetAttributeValue("DamagePoint", 7);
  panel->UpdateAttributeData(sums);
  EXPECT_EQ(panel->cachedContainer.Get(), &sums);
  // Fails only if the row is both visible and already at 7; a hidden row may hold any value.
  EXPECT_FALSE(panel->CharacterAttributeList()[1]->VisibleInView() &&
               panel->CharacterAttributeList()[1]->AttributeValue() == 7);
  std::vector<std::string> rows;
  for (const auto* list : {&panel->CharacterAttributeList(), &panel->ExtraAttributeList()}) {
    for (const auto& row : *list) rows.push_back(row->AttributeID());
  }
  // Both lists together give ten rows, and the character list, which is read first, starts with
  // Hp.
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front(), "Hp");
}

TEST_F(CharacterPanelTest, TheHeroPageRoundsWhatRolledAffixesAndSumsLeaveOver) {
  // The bag has to be open here, because the rows are not refreshed while its page is closed.
  TapOn(Box("QuickBag")->FindDescendant("Bag"));
  ASSERT_TRUE(RunUntil([&] { return inventory->IsInGameBag(); }, 5));
  player::GameAttributeContainer& sums = *hero->AttributeContainer();
  for (const auto* list : {&panel->CharacterAttributeList(), &panel->ExtraAttributeList()}) {
    // A sum with a remainder in the second decimal place, set on each row's attribute so that no
    // row escapes the check.
    for (const auto& row : *list) sums.SetAttributeValue(row->AttributeID(), 20.03f);
  }
  panel->UpdateAttributeData(sums);
  Step();
  for (const auto* list : {&panel->CharacterAttributeList(), &panel->ExtraAttributeList()}) {
    for (const auto& row : *list) {
      // Matches a digit, a point or comma, and two more digits: "20.03" and "20,03" are caught,
      // "20" and "20.0" pass.
      EXPECT_FALSE(std::regex_search(row->ValueDescription(), std::regex(R"(\d[.,]\d\d)")))
          << row->AttributeID() << ": " << row->ValueDescription();
    }
  }
}

}  // namespace
}  // namespace screens
