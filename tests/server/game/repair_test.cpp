/*
 * Damages a save on purpose, starts the game again and looks at what became of it. Gaps and
 * dangling IDs are mended at the start, some of them with an error line. A save that the tables
 * cannot account for is refused instead, and its files must stay exactly as they were. Edits go in
 * through the live records, and a relaunch or restart carries them to the next start.
 */
#include "engine/system/files.h"
#include "server/local_server_service.h"
#include "server/rules_test.h"

namespace server {
namespace {

using RepairTest = RulesTest;

TEST_F(RepairTest, ASaveIsBroughtIntoLineWithTheTablesAtTheStart) {
  Home().WeaponTemplateItems().Clear();
  Home().SkillConfigItems().Remove(5);
  // Takes away a weapon by its key; after the relaunch the main hand must still name a weapon that
  // exists.
  Home().WeaponItems().Remove(1);
  // A handbook entry alone does not hand out the weapon when it has a blueprint.
  Progress().AddHandbookItem("Sword_B", 1);
  // Only the completed talent counts towards the used points, so the relaunch must arrive at 1.
  Progress().AddTalentItem("Learned", MissionState::Completed);
  Progress().AddTalentItem("Begun", MissionState::Uncompleted);
  Progress().AchivementMissionItems().Add(9999, std::make_shared<MissionItem>());
  // A stored run of this version cannot be continued and is dropped, which leaves the storage
  // empty.
  Me().SetStorageData(R"({"dungeonData": {}, "version": "1.0.1"})");
  const int cloak = Home().AddWeapon(*Tables().GetWeaponItemData("Cloak_A"))->InstanceID();
  // Both slots get an ID that no weapon has. The back slot has a backup and returns to the cloak;
  // the head slot has none and ends at -1, meaning empty.
  Me().BackUpEquipments()->backEquipmentID = cloak;
  Me().SetBackEquipmentID(77);
  Me().SetHeadEquipmentID(77);

  Relaunch();
  EXPECT_EQ(Home().WeaponTemplateItems().Count(), Tables().weaponTemplateDataDictionary.Count());
  EXPECT_EQ(Home().SkillConfigItems().Count(), 7);
  EXPECT_EQ(Home().GetSkillConfigItem(0)->ThirdSkill(), "CobwebBomb");
  EXPECT_EQ(Home().WeaponItems().At(Me().MainWeaponID())->ItemID(), "Sword_A");
  EXPECT_FALSE(Home().GetWeaponItemByItemID("Sword_B")) << "It has a blueprint";
  EXPECT_EQ(Me().PlayerLevel()->UsedTalentPoint(), 1);
  EXPECT_EQ(Me().StorageData(), "");
  EXPECT_EQ(std::pair(Me().BackEquipmentID(), Me().HeadEquipmentID()), std::pair(cloak, -1));
}

TEST_F(RepairTest, AHandWithoutItsBackupTakesAnyWeaponButTheOtherHands) {
  // The main hand holds 2 and the second names a missing weapon, so the second must take another
  // one than 2.
  Me().SetMainWeaponID(2);
  Me().SetSecondWeaponID(77);
  Relaunch();
  EXPECT_EQ(Me().SecondWeaponID(), 1);
}

TEST_F(RepairTest, RecordsThatNoRowOrKeyBacksAreMendedWithALine) {
  const auto misfiled = Home().AddWeapon(*Tables().GetWeaponItemData("Axe_H"));
  // The record now carries another ID than the key it is filed under; after the start, looking it
  // up by its own ID must find it.
  misfiled->SetInstanceID(misfiled->InstanceID() + 1);
  Me().SetCurrentCharacter("RetiredHero");

  Relaunch();
  const auto axe = Home().GetWeaponItemByItemID("Axe_H");
  EXPECT_EQ(Home().GetWeaponItem(axe->InstanceID()), axe);
  EXPECT_TRUE(Tables().GetCharacterItemData(Me().CurrentCharacter()));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("WeaponItems"),
                                                 testing::HasSubstr("CurrentCharacter \"RetiredHero\"")));
}

// A weapon without a row, or tables without the weapons that arm a hero who has lost his own, keep the save from
// play as it is; once the tables are whole again, it plays with nothing lost.
TEST_F(RepairTest, TablesThatCannotAccountForTheSaveLeaveItUntouched) {
  const auto renamed = Home().AddWeapon(*Tables().GetWeaponItemData("Axe_A"));
  renamed->SetItemID("Axe_Renamed");
  renamed->SetLevel(4);
  Me().SetMainWeaponID(renamed->InstanceID());
  const int instanceID = renamed->InstanceID();
  // Starts over and tries to begin the game, returning the reason for a refusal or nothing. The
  // rows have to go after StartServices and before BeginGame, which checks the save against the
  // tables.
  const auto begin = [&](const std::vector<const char*>& removedRows) {
    Restart();
    StartServices();
    for (const char* itemID : removedRows) EditTables().weaponItemDataDictionary.Remove(itemID);
    return LocalServerService::Instance().BeginGame();
  };
  // Maps each file's name to its content, so that comparing two readings shows changed, added and
  // removed files alike.
  const auto files = [&] {
    std::map<std::string, std::optional<std::string>> read;
    for (const std::string& name : Files::List(settings.dataDirectory)) {
      read[name] = Files::Read(settings.dataDirectory + "/" + name);
    }
    return read;
  };

  // The restart brings the edits above to disk before the files are read for comparison.
  Restart();
  const auto written = files();
  // A list of its own for each case: a pair cannot keep a braced list's array alive.
  const std::pair<std::vector<const char*>, std::string> refusals[] = {
      {{},
       fmt::format(R"(Inventory.json: WeaponItems.{0}.ItemID: "Axe_Renamed" has no row in Common/WeaponItemData)",
                   instanceID)},
      {{"SubmachineGun_B"}, R"(Common/WeaponItemData: ItemID: there is no Firearm "SubmachineGun_B")"},
  };
  // The first case removes no row, since the renamed weapon already lacks one. The second also
  // takes away a weapon that the game needs to arm a hero.
  for (const auto& [removedRows, fault] : refusals) {
    SCOPED_TRACE(fault);
    const std::optional<std::string> refused = begin(removedRows);
    ASSERT_TRUE(refused);
    EXPECT_THAT(*refused, testing::HasSubstr(fault));
    EXPECT_FALSE(LocalServerService::Instance().HasGame());
    // A few frames without a game must not write anything either.
    Step(3);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(fault)));
    Restart();
    EXPECT_EQ(files(), written);
  }

  StartServices();
  // Giving the renamed weapon a row is enough for the same save to play, with its level and its
  // place in the main hand kept.
  CopyRow(EditTables().weaponItemDataDictionary, "Axe_A", "Axe_Renamed");
  BeginGame();
  ASSERT_TRUE(Home().GetWeaponItem(instanceID));
  EXPECT_EQ(Home().GetWeaponItem(instanceID)->Level(), 4);
  EXPECT_EQ(Me().MainWeaponID(), instanceID);
}

}  // namespace
}  // namespace server
