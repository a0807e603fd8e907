/*
 * Checks which chest rewards GachaBoxViewModel marks for conversion to soul. Bag changes are made
 * on the server and pushed to the client first, then MakeReward is asked about one entry at a
 * time. Its answers depend on the order of the calls, since an earlier reward of the same plans
 * counts.
 */
#include "screens/meta/gacha/gacha_box_view_model.h"

#include "data/config/game_data_set.h"
#include "data/records/inventory_message.h"
#include "game_support/game_test.h"
#include "server/game/offline_game.h"

namespace screens {
namespace {

using GachaBoxTest = foundation::GameTest;

data::GachaboxEntry Plans(const std::string& blueprintID) {
  data::GachaboxEntry entry;
  entry.ItemType = data::ItemType::Fragment;
  entry.ItemID = blueprintID;
  entry.Amount = 1;
  return entry;
}

TEST_F(GachaBoxTest, PlansAlreadyKnownOrForAWeaponAlreadyOwnedAreMarkedAsSpare) {
  Spawn(R"({"/UI": {
    "base": "Shell/Root", "/ViewModels": {"GachaBoxViewModel": {}},
    "/#Panels": {"ScreenManagerEx": {"startState": "Hub"}, "/Hub": {"base": "Shell/Page"}, "/GachaBoxMenu": {"base": "Shell/Page"}}
  }})");
  Step(2);
  const auto chests = GachaBoxViewModel::Instance();
  // The chest's plans reach the bag before the reply that names them.
  Game().inventory->AddFragment("Blueprint_Sword_B", 2);
  PushAll();
  EXPECT_FALSE(chests->MakeReward(Plans("Blueprint_Sword_B"))->ConvertToSoul()) << "the first copy is new";
  EXPECT_TRUE(chests->MakeReward(Plans("Blueprint_Sword_B"))->ConvertToSoul()) << "a second copy is spare";
  EXPECT_TRUE(chests->MakeReward(Plans("Blueprint_HeavySword_A"))->ConvertToSoul()) << "held before the screen began";
  Game().inventory->AddWeapon(*data::GameDataSet::Instance().GetWeaponItemData("Axe_A"));
  // This is the first copy of the axe's plans, so just the owned weapon can make it spare.
  Game().inventory->AddFragment("Blueprint_Axe_A", 1);
  PushAll();
  EXPECT_TRUE(chests->MakeReward(Plans("Blueprint_Axe_A"))->ConvertToSoul()) << "the axe that they make is owned";
  // Currency has no copies to compare and is not converted.
  EXPECT_FALSE(
      chests->MakeReward({.ItemType = data::ItemType::Currency, .ItemID = "Gold_One", .Amount = 20})->ConvertToSoul());
}

}  // namespace
}  // namespace screens
