#include "server/rules_test.h"

namespace server {
namespace {

using RepairTest = RulesTest;

TEST_F(RepairTest, ASaveIsBroughtIntoLineWithTheTablesAtTheStart) {
  Home().WeaponTemplateItems().Clear();
  Home().SkillConfigItems().Remove(5);
  Home().WeaponItems().Remove(1);
  Progress().AddHandbookItem("Sword_B", 1);
  Progress().AddTalentItem("Learned", MissionState::Completed);
  Progress().AddTalentItem("Begun", MissionState::Uncompleted);
  Progress().AchivementMissionItems().Add(9999, std::make_shared<MissionItem>());
  Me().SetStorageData(R"({"dungeonData": {}, "version": "1.0.1"})");
  const int cloak = Home().AddWeapon(*Tables().GetWeaponItemData("Cloak_A"))->InstanceID();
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
  Me().SetMainWeaponID(2);
  Me().SetSecondWeaponID(77);
  Relaunch();
  EXPECT_EQ(Me().SecondWeaponID(), 1);
}

TEST_F(RepairTest, RecordsThatNoRowOrKeyBacksAreMendedWithALine) {
  const auto renamed = Home().AddWeapon(*Tables().GetWeaponItemData("Axe_A"));
  renamed->SetItemID("Axe_Renamed");
  Me().SetMainWeaponID(renamed->InstanceID());
  Me().BackUpEquipments()->mainWeaponID = renamed->InstanceID();
  const auto misfiled = Home().AddWeapon(*Tables().GetWeaponItemData("Axe_H"));
  misfiled->SetInstanceID(misfiled->InstanceID() + 1);
  Me().SetCurrentCharacter("RetiredHero");

  Relaunch();
  EXPECT_FALSE(Home().GetWeaponItemByItemID("Axe_Renamed"));
  EXPECT_EQ(Home().WeaponItems().At(Me().MainWeaponID())->ItemID(), "Sword_A");
  const auto axe = Home().GetWeaponItemByItemID("Axe_H");
  EXPECT_EQ(Home().GetWeaponItem(axe->InstanceID()), axe);
  EXPECT_TRUE(Tables().GetCharacterItemData(Me().CurrentCharacter()));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                testing::HasSubstr("WeaponItems"),
                                testing::HasSubstr("WeaponItems." + std::to_string(renamed->InstanceID()) + ".ItemID"),
                                testing::HasSubstr("CurrentCharacter \"RetiredHero\"")));
}

}  // namespace
}  // namespace server
