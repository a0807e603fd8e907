/*
 * Checks that stored runs survive a trip through text, and that unusable ones are refused whole.
 * One dungeon literal is wrapped into a full stored run, read through the local or the server
 * path, and compared as text with the normalised original. Later tests put a small struct into the
 * run's general container under a key and take it back, counting the warnings on the way.
 */
#include "data/saves/game_storage_data.h"

#include <gtest/gtest.h>

#include "data/saves/documents.h"
#include "engine/core/text.h"
#include "foundation/serialization/json_extension.h"
#include "support/engine_test.h"

namespace data {
namespace {

using namespace JsonExtension;

constexpr char kDungeon[] = R"({"mainDungeonLevel": 1, "subDungeonLevel": 2, "randomSeed": -3, "randomOffset": 4,
  "roomTypeOffset": 5, "configIndex": 6, "buildStartRoom": true, "difficulty": 7, "roomInstanceID": 8, "enemyWaveIndex": -1,
  "enemyStorageData": {"12": {"enemyType": "Goblin"}},
  "roomStorageData": {"8": {"visible": true, "explored": true, "enemyAllDeadFlag": false,
    "elementDeadFlag": {"Data": 0, "DataArray": [1, 128], "Length": 40},
    "dropData": [{"position": {"x": 1.0, "y": 0.0, "z": 2.5}, "rotation": {"x": 0.0, "y": 1.0, "z": 0.0, "w": 0.0},
                  "itemType": 4, "itemID": "Iron", "number": 2, "instanceID": 0, "markInstanceID": false}],
    "jsonStorage": {"3": "{\"offsetIndex\":1}"}}},
  "isRuneLocked": false, "playerPosition": {"x": 0.1, "y": 0.0, "z": -4.0},
  "playerRotation": {"x": 0.0, "y": 0.6, "z": 0.0, "w": 0.8}, "playerHp": 33.5, "playerEnergy": 10.0, "mainWeaponID": 1,
  "secondWeaponID": 2, "currentWeaponID": 2, "firearmID": 3, "maskID": -1, "stampID": -1, "cloakID": 4, "bulletCount": 1,
  "isLockRevive": true, "npcControllerRandomOffsetIndex": 9, "robotStorageData": "",
  "goodsItems": [{"itemID": "Key", "itemType": 9, "instanceID": 0, "number": 1}],
  "roomTemplateData": [{"sequence": [2, 0, 1], "templateIndex": 1, "configIndex": 0}],
  "configsData": [null, {"removedRoomIndex": [4]}], "generalContainer": {"RuneContainer": "[]"}})";

// The dungeon is dumped into the template as the value of dungeonData, and the whole is parsed and
// dumped again, so the result has the serializer's own spacing and can be compared as a plain
// string. Doubled braces are the formatter's escapes for single ones.
std::string StoredRun(const Json& dungeon, std::string_view version = Version::StorageVersion) {
  return Json::Parse(
             fmt::format(R"({{"dungeonData": {}, "soul": 5, "gold": 6, "currentLevelID": "Normal", "weaponItems": {{}},
      "fragmentItems": {{"7": {{"InstanceID": 7, "ItemID": "Iron", "Number": 3, "IsNew": true}}}},
      "skillItems": {{}}, "powerUpItems": {{}}, "version": "{}"}})",
                         dungeon.Dump(), version))
      .Dump();
}

TEST(StoredRun, IsWrittenAsItWasReadFromTheDeviceOrFromTheGameServer) {
  const std::string local = StoredRun(Json::Parse(kDungeon));
  EXPECT_EQ(ToJson(GameStorageData::Accept(local).value()), local);
  // The literal goes in unparsed here, so dungeonData is a string that holds JSON rather than an
  // object. Both forms must give the same run.
  EXPECT_EQ(ToJson(GameStorageData(FromJson<ServerStorageData>(StoredRun(kDungeon)))), local);
  // Runs stored before the room templates' member had its present name.
  const std::string older = Text::Replace(local, "\"roomTemplateData\"", "\"roomPrefabData\"");
  // Had the replacement matched nothing, the next check would only repeat the first one.
  ASSERT_NE(older, local);
  EXPECT_EQ(ToJson(GameStorageData::Accept(older).value()), local);
}

TEST(StoredRun, OneThatCannotBeContinuedIsDropped) {
  const Json dungeon = Json::Parse(kDungeon);
  const std::string sound = StoredRun(dungeon);
  // Besides empty, null, half and wrongly versioned text, this tries a dungeon that is no object
  // and a bit array that claims 4000 bits while DataArray holds two numbers.
  for (const std::string& text :
       {std::string(), std::string("null"), StoredRun(dungeon, "1.0.1"), StoredRun(dungeon, "1.0.2"),
        StoredRun(nullptr), StoredRun(7), sound.substr(0, sound.size() / 2),
        Text::Replace(sound, "\"Length\":40", "\"Length\":4000")}) {
    EXPECT_FALSE(GameStorageData::Accept(text)) << text;
  }
}

/// What a screen keeps of its own in a stored run.
struct Share {
  static void Describe(Type<Share>& type) { type.Fields<&Share::missionIDs, &Share::progress>(); }

  std::vector<std::string> missionIDs;
  float progress = 0;
};

class StoredShareTest : public EngineTest {};

TEST_F(StoredShareTest, ComesBackAsKeptAndIsNothingWhenMissingOrMalformed) {
  GameStorageMessage storage;
  storage.StoreShare("Challenge", Share{{"Kill", "Explore"}, 2.5f});
  const std::optional<Share> kept = storage.RestoreShare<Share>("Challenge", "dropped");
  ASSERT_TRUE(kept);
  EXPECT_THAT(kept->missionIDs, testing::ElementsAre("Kill", "Explore"));
  EXPECT_EQ(kept->progress, 2.5f);
  // A key that was never stored gives nothing and, unlike malformed text, leaves no warning.
  EXPECT_FALSE(storage.RestoreShare<Share>("Hints", "dropped"));
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

  // Written straight into the container, since StoreShare would only produce well-formed text.
  storage.generalContainer["Challenge"] = R"({"missionIDs": ["Kill")";
  EXPECT_FALSE(storage.RestoreShare<Share>("Challenge", "The stored challenge is dropped"));
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::StartsWith("The stored challenge is dropped: ")));
}

}  // namespace
}  // namespace data
