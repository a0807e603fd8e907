/*
 * Checks the saved documents: their JSON form, their way over the wire, the rules for adding to
 * them, and the upgrade of saves from earlier versions. The file constants are parsed, loaded and
 * written again, and must come out with the same members in the same order. SaveUpgradeTest holds
 * one old save and hands it to GameSaveManager::UpdateSave under different version numbers. The
 * upgrade must return changed documents and leave the ones it was given alone.
 */
#include "data/saves/documents.h"

#include "data/config/data_manager.h"
#include "data/config/rows/hero_rows.h"
#include "data/config/rows/weapon_rows.h"
#include "data/saves/game_save_manager.h"
#include "data/saves/game_storage_data.h"
#include "engine/assets/content.h"
#include "foundation/serialization/json_extension.h"
#include "support/engine_test.h"

namespace data {
namespace {

using namespace JsonExtension;
using testing::ElementsAre;
using testing::Pair;
using DocumentsTest = EngineTest;

// Whole files as the game writes them: every member, in its place.
constexpr char kPlayerFile[] = R"({"UserID": "u", "Username": "Ada", "UserIcon": "", "Gold": 5000000000, "Diamond": 2,
  "Soul": 3, "CurrentCharacter": "CharacterA", "MainWeaponID": 4, "SecondWeaponID": 5, "FirearmWeaponID": 6,
  "HeadEquipmentID": 7, "BackEquipmentID": 8, "StampEquipmentID": -1, "InventoryCellCount": 10, "SkillConfigID": 1,
  "TriggerTutorialState": 4294967295, "BoughtWeaponCount": 1, "LevelIndex": 0, "StorageData": "{\"a\":1}",
  "LadderGroup": "Silver5", "LadderScore": 9, "CurrentCharacterSkin": "Skin", "LastLogin": "2024-05-06T07:08:09.1234567Z",
  "LastFreeWeapon": "2024-05-06T07:08:09", "ShopFreeDate": "0001-01-01T00:00:00",
  "BackUpEquipments": {"mainWeaponID": 4, "secondWeaponID": 5, "firearmWeaponID": 6, "headEquipmentID": 7,
                       "backEquipmentID": 8, "stampEquipmentID": -1},
  "PlayerLevel": {"Level": 2, "CurrentLevelExp": 3, "TotalExp": 40, "UsedTalentPoint": 1},
  "Heart": {"Amount": 1, "Capacity": 8, "FillTime": "2024-05-06T00:00:00"}})";

// The weapon's affix stands here twice, inside AffixWrapData and as its own AttributeAffix,
// because both are written.
constexpr char kInventoryFile[] = R"({
  "WeaponItems": {"4": {"InstanceID": 4, "ItemID": "Sword_A", "Level": 3, "IsNew": true, "Durability": 90,
    "ExtraDurability": 10, "AffixWrapData": {"AttributeAffix": {"Hp": {"ItemID": "Hp", "BaseValue": 0.1, "UpgradeValue": 2.0}}},
    "ComposeCount": 1, "CharacteristicItem": {"ItemID": "Burn", "BaseValue": 0.25},
    "AttributeAffix": {"Hp": {"ItemID": "Hp", "BaseValue": 0.1, "UpgradeValue": 2.0}}}},
  "FragmentItems": {"Iron": {"InstanceID": 0, "ItemID": "Iron", "Number": 12, "IsNew": false}},
  "WeaponTemplateItems": {"Sword": {"ItemID": "Sword", "ProficiencyLevel": 1, "ProficiencyValue": 2, "CurrentLevelValue": 3}},
  "SkillConfigItems": {"0": {"FirstSkill": "a", "SecondSkill": "b", "ThirdSkill": ""}},
  "SkillItems": {"a": {"InstanceID": 0, "ItemID": "a", "IsNew": false, "Level": 2, "Number": 1}},
  "PowerUpItems": {"77": {"InstanceID": 77, "ItemID": "Key", "Number": 2, "IsNew": true}},
  "BoughtWeaponItems": {},
  "StelaItems": {"s": {"ItemID": "s", "Count": 1, "IsNew": true}},
  "CharacterItems": {"A": {"ItemID": "A", "IsNew": false, "Level": 1, "CurrentLevelExp": 2, "TotalExp": 3, "UsedTalentPoint": 1,
    "AttributeAffix": {}, "Talents": {"t": {"ItemID": "t", "Count": 1, "State": "Completed"}}}},
  "CharacterSkinItems": {"Skin": "Skin"}})";

// Z stands before a, which is the order of the character codes and not that of an alphabet without
// regard to case.
constexpr char kStateFile[] = R"({"TalentItems": {},
  "HandbookItems": {"Z": {"ItemID": "Z", "Count": 2, "IsNew": true}, "a": {"ItemID": "a", "Count": 1, "IsNew": false}},
  "UnlockMissionItems": {"3": {"MissionID": 3, "CurrentValue": 4, "State": "Claimed"}},
  "LevelItems": {"Normal": {"ItemID": "Normal", "ClearCount": 2}},
  "StelaChapterItems": {"c": {"ItemID": "c", "State": "Uncompleted"}}, "AchivementMissionItems": {}, "DailyMissionItems": {},
  "AdItemStates": {"ad": {"ItemID": "ad", "ViewCount": 1, "EndCountDownTime": "2024-05-06T07:10:00",
    "StartTime": "2024-05-06T07:00:00", "ItemState": "CountDown"}}})";

constexpr char kMetadataFile[] =
    R"({"playerDocVersion": 1, "inventoryDocVersion": 2, "stateDocVersion": 3, "versionDocVersion": 4})";

template <class T>
std::shared_ptr<T> Load(std::string_view file) {
  return FromJson<std::shared_ptr<T>>(file);
}

template <class T>
void ExpectSavedAsLoaded(std::string_view file) {
  // Parsing and dumping drops the line breaks and spaces but keeps the members' order, so
  // comparing the text checks names and order as well as values.
  const std::string expected = Json::Parse(file).Dump();
  const auto document = Load<T>(file);
  // Enums are written by name in the files, so this option is needed for the texts to match.
  EXPECT_EQ(ToJson(document, Formatting::None, kEnumNames), expected);
  // Documents that are not messages have no wire form and end here.
  if constexpr (std::derived_from<T, IMessage>) {
    T received;
    // The stored run is not part of a player's message; it is copied by hand so that the
    // comparison covers the other members.
    if constexpr (std::same_as<T, Player>) received.SetStorageData(document->StorageData());
    NetBuffer buffer = document->GetMessageBuffer();
    received.Deserialize(buffer);
    EXPECT_EQ(ToJson(received), ToJson(document)) << "the wire has lost something";
  }
}

TEST_F(DocumentsTest, FilesKeepTheirMemberNamesAndOrder) {
  ExpectSavedAsLoaded<Player>(kPlayerFile);
  ExpectSavedAsLoaded<Inventory>(kInventoryFile);
  ExpectSavedAsLoaded<State>(kStateFile);
  ExpectSavedAsLoaded<Metadata>(kMetadataFile);
  ExpectSavedAsLoaded<Version>(R"({"saveVersion": "1.0.2"})");
}

TEST_F(DocumentsTest, NullsInAFileBecomeEmptyValues) {
  const auto player = Load<Player>(R"({"Username": null, "Heart": null, "BackUpEquipments": null, "Unknown": 1})");
  // Nulls and the unknown member leave a player equal to a new one, with its nested records in
  // place.
  EXPECT_EQ(ToJson(player), ToJson(Player()));
  const auto inventory = Load<Inventory>(R"({"SkillItems": null, "WeaponItems": {"1": null,
      "2": {"AffixWrapData": {"AttributeAffix": {"Hp": null}}, "CharacteristicItem": null}}})");
  // A null entry is dropped from the dictionary instead of being kept as an empty weapon. Nulls
  // inside weapon 2 leave it as a new one.
  EXPECT_THAT(inventory->WeaponItems().Keys(), ElementsAre(2));
  EXPECT_EQ(ToJson(inventory->GetWeaponItem(2)), ToJson(WeaponItem()));
}

TEST_F(DocumentsTest, ANumberThatJsonCannotHoldDoesNotCostTheSave) {
  Inventory inventory;
  // JSON has no way to write NaN. The value may be lost, but the text must still load and the
  // weapon must still be there.
  inventory.AddWeapon(WeaponItemData())->CharacteristicItem()->SetBaseValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Load<Inventory>(ToJson(inventory))->WeaponItems().Count(), 1);
}

TEST_F(DocumentsTest, AReceivedPlayerNeverReplacesTheStoredRun) {
  Player player;
  player.SetStorageData("mine");
  const NetBuffer whole = Load<Player>(kPlayerFile)->GetMessageBuffer();
  // Reading moves a buffer on and cutting shortens it, so each attempt gets its own copy.
  NetBuffer cut = whole, sound = whole;
  // A single missing bit must already be refused, and even then the stored run must survive.
  cut.Truncate(whole.LengthBits() - 1);
  EXPECT_THROW(player.Deserialize(cut), MessageError);
  player.Deserialize(sound);
  EXPECT_EQ(player.StorageData(), "mine");
  // More than 32 bits can hold, so the gold must travel in full width.
  EXPECT_EQ(player.Gold(), 5'000'000'000);
}

TEST_F(DocumentsTest, WeaponsGetFreshIdsAndATakenIdIsRefused) {
  Inventory inventory;
  WeaponItemData row;
  row.ItemID = "Axe";
  row.InitLevel = 3;
  const auto first = inventory.AddWeapon(row), second = inventory.AddWeapon(row);
  EXPECT_TRUE(first->InstanceID() > 0 && second->InstanceID() > 0 && first->IsNew() && first->Level() == 3);
  // The clone brings along the first weapon's ID. It is refused with a logged error, and the
  // weapon that has the ID stays.
  inventory.AddWeapon(Clone(first));
  EXPECT_THAT(TakeErrors(), ElementsAre("Error|data::Inventory|Duplicate instance id"));
  EXPECT_THAT(inventory.WeaponItems().Values(), ElementsAre(first, second));
  // Both weapons match, and the first one is returned.
  EXPECT_EQ(inventory.GetWeaponItemByItemID("Axe"), first);

  // Stands in for a second collection in which each key is in use. The search for a free key must
  // then give up with an error and not run forever.
  struct AllTaken {
    bool Contains(int) const { return true; }
  };
  EXPECT_THROW(NetworkObjectUtility::GenerateKey(inventory.WeaponItems(), AllTaken()), KeyGenerationError);
}

TEST_F(DocumentsTest, CountedThingsStackAndOwnedThingsAreAddedOnce) {
  Inventory inventory;
  SkillItemData skill;
  skill.ItemID = "Bolt";
  // The first card turns into the skill at level 1 and is not counted as a card, so adding 1 and
  // then 2 leaves 2, not 3.
  for (const int cards : {1, 2}) inventory.AddSkillCard(skill, cards);
  EXPECT_EQ(ToJson(inventory.GetSkillItem("Bolt")),
            R"({"InstanceID":0,"ItemID":"Bolt","IsNew":true,"Level":1,"Number":2})");

  // Adding 0 and 5 and spending 2 leaves 3, which pays for 3 but not for 4.
  for (const int number : {0, 5}) inventory.AddFragment("Iron", number);
  inventory.SpendFragment("Iron", 2);
  EXPECT_TRUE(inventory.CanAffordFragment("Iron", 3));
  // A fragment that was never owned cannot be afforded even at a number of 0.
  EXPECT_FALSE(inventory.CanAffordFragment("Iron", 4) || inventory.CanAffordFragment("Tin", 0));

  CharacterItemData hero;
  hero.ItemID = "A";
  hero.InitTalentID = "Root";
  EXPECT_TRUE(inventory.AddCharacterItem(hero));
  // The hero is already owned, and a talent needs an owned character, which B is not.
  EXPECT_FALSE(inventory.AddCharacterItem(hero) || inventory.AddTalentItem("B", "Root", MissionState::Completed, 1));
  // Nobody added this talent by hand: it came with the hero from InitTalentID.
  EXPECT_EQ(ToJson(inventory.GetTalentItem("A", "Root")), R"({"ItemID":"Root","Count":1,"State":1})");

  State state;
  state.AddHandbookItem("Rat", 1);
  state.GetHandbookItem("Rat")->SetIsNew(false);
  // The counts add up to 3, while the entry stays seen: finding more does not make it new again.
  state.AddHandbookItem("Rat", 2);
  EXPECT_EQ(ToJson(state.GetHandbookItem("Rat")), R"({"ItemID":"Rat","Count":3,"IsNew":false})");
}

TEST_F(DocumentsTest, TheShippedNewPlayerOwnsWhatItWears) {
  // Reads the shipped data and not a sample, so an edit there that leaves a worn weapon or the
  // character unowned is caught here.
  const auto fresh = DataManager::Instance().LoadData<NewUserData>(NewUserData::kPath);
  const Player& player = *fresh->player;
  for (const int id : {player.MainWeaponID(), player.SecondWeaponID(), player.FirearmWeaponID()}) {
    EXPECT_TRUE(fresh->inventory->GetWeaponItem(id)) << id;
  }
  EXPECT_TRUE(fresh->inventory->CharacterItems().Contains(player.CurrentCharacter()));
  // The shipped documents must be raised together with the current version.
  EXPECT_EQ(fresh->version->saveVersion, Version::CurrentVersion);
}

class SaveUpgradeTest : public EngineTest {
 protected:
  SaveUpgradeTest() {
    // Replaces the shipped table, one row per case: a blueprint for something not owned with and
    // without copies, and one for the owned Sword with and without copies. Unlisted is left out on
    // purpose, to have a stack without a row.
    Content::Mount("tables/Data/Common/FragmentItemData.json", R"({"FragmentItems": [{"ItemID": "Iron"},
        {"ItemID": "Wanted", "IsBlueprint": true, "ComposeItemID": "Axe"},
        {"ItemID": "Spare", "IsBlueprint": true, "ComposeItemID": "Sword"},
        {"ItemID": "Empty", "IsBlueprint": true, "ComposeItemID": "Bow"},
        {"ItemID": "Spent", "IsBlueprint": true, "ComposeItemID": "Sword"}]})");
  }

  std::optional<SaveDocuments> Upgrade(std::string_view version) {
    // Counts the calls, so a test can tell whether the documents were asked for at all. The
    // returned copy shares its documents with stored, so an upgrade that edited them in place
    // would show in stored.
    return GameSaveManager::UpdateSave(version, [&] { return ++loads, stored; });
  }

  static std::vector<std::pair<std::string, int>> Stacks(const SaveDocuments& save) {
    std::vector<std::pair<std::string, int>> stacks;
    for (const auto& [id, stack] : save.inventoryDoc->FragmentItems()) stacks.emplace_back(id, stack->Number());
    return stacks;
  }

  SaveDocuments stored{
      Load<Player>(R"({"Username": "Ada", "Soul": 70, "PlayerLevel": {"Level": 4}})"),
      Load<Inventory>(R"({"WeaponItems": {"9": {"InstanceID": 9, "ItemID": "Sword"}}, "FragmentItems": {
                           "Iron": {"Number": 7}, "Wanted": {"Number": 3}, "Spare": {"Number": 2},
                           "Empty": {"Number": 0}, "Spent": {"Number": 0}, "Unlisted": {"Number": 4}}})"),
      Load<State>(kStateFile), Load<Metadata>(kMetadataFile)};
  int loads = 0;
};

TEST_F(SaveUpgradeTest, TheFirstVersionGetsBlueprintMarksAndHearts) {
  const SaveDocuments save = Upgrade("1.0.0").value();
  // Wanted goes from 3 to 1, since its Axe is not owned. Spare and Spent end at 0, because the
  // Sword is. Empty has no copies and nothing built, so it goes. Iron is no blueprint and Unlisted
  // has no row, so both keep their numbers.
  EXPECT_THAT(Stacks(save),
              ElementsAre(Pair("Iron", 7), Pair("Wanted", 1), Pair("Spare", 0), Pair("Spent", 0), Pair("Unlisted", 4)));
  EXPECT_EQ(ToJson(save.playerDoc->Heart()), R"({"Amount":5,"Capacity":5,"FillTime":"0001-01-01T00:00:00"})");
  EXPECT_EQ(save.playerDoc->Soul(), 70);
  EXPECT_EQ(ToJson(save.stateDoc), ToJson(stored.stateDoc));
  EXPECT_EQ(save.metadataDoc->versionDocVersion, 4);
  // The old save still has its six stacks, so the upgrade worked on documents of its own.
  EXPECT_EQ(stored.inventoryDoc->FragmentItems().Count(), 6);
}

TEST_F(SaveUpgradeTest, TheSecondVersionGetsOnlyHearts) {
  const SaveDocuments save = Upgrade("1.0.1").value();
  // This version already has the blueprint marks; converting again would reduce the 3 of Wanted to
  // 1.
  EXPECT_EQ(Stacks(save), Stacks(stored));
  EXPECT_EQ(save.playerDoc->Heart()->Capacity(), 5);
}

// A run came to keep its tally later: one stored before is continued, its tally beginning at nought.
TEST_F(SaveUpgradeTest, TheThirdVersionCarriesTheStoredRunOver) {
  // The run is JSON inside a string, and its container holds JSON in a string once more. It has no
  // tally, and both versions below must still bring it over.
  stored.playerDoc->SetStorageData(R"({"dungeonData": {"mainDungeonLevel": 2, "subDungeonLevel": 3,
      "generalContainer": {"InGameCharacterViewModel": "{\"runeList\":[\"Rune_Vigour\"]}"}},
      "soul": 40, "gold": 7, "currentLevelID": "Normal", "version": "1.0.2"})");
  // The oldest version passes through all the steps and the later one through fewer, with the same
  // result for the run.
  for (const char* version : {"1.0.0", "1.0.2"}) {
    SCOPED_TRACE(version);
    const auto run = GameStorageData::Accept(Upgrade(version).value().playerDoc->StorageData());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->dungeonData->subDungeonLevel, 3);
    EXPECT_EQ(run->soul, 40);
    EXPECT_THAT(run->dungeonData->generalContainer.Keys(), ElementsAre("InGameCharacterViewModel"));
  }
  // Text that breaks off passes through unchanged, so a damaged run does not cost the player the
  // rest of the save.
  stored.playerDoc->SetStorageData("{\"version\": ");
  EXPECT_EQ(Upgrade("1.0.2").value().playerDoc->StorageData(), "{\"version\": ") << "the start of play drops it";
}

TEST_F(SaveUpgradeTest, AnUnknownVersionIsNotReadAndAMissingDocumentFails) {
  for (const char* version : {"", "0.9", "1.0.4"}) EXPECT_FALSE(Upgrade(version));
  // An unknown version is turned down before the documents are asked for, whether it is empty, too
  // old or too new.
  EXPECT_EQ(loads, 0);
  // With one document missing there is no result at all, rather than a save that is upgraded in
  // part.
  stored.stateDoc = nullptr;
  EXPECT_FALSE(Upgrade("1.0.0"));
}

}  // namespace
}  // namespace data
