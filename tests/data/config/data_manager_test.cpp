/*
 * Checks how DataManager loads, caches and refuses a table, and how texts take the place of their
 * keys in its rows. Ship mounts a JSON string as the file of Test/Runes and LoadRunes asks the
 * manager for it. The manager and the localization are singletons, so what one step caches or sets
 * is still there for the next.
 */
#include "data/config/data_manager.h"

#include "data/config/rows/item_rows.h"
#include "data/config/rows/level_rows.h"
#include "data/texts/localization.h"
#include "engine/assets/content.h"
#include "support/engine_test.h"

namespace data {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DataManagerTest : public EngineTest {
 protected:
  static void Ship(std::string json) { Content::Mount("tables/Data/Test/Runes.json", std::move(json)); }
  static auto LoadRunes() { return DataManager::Instance().Load<RuneDataContainer>("Test/Runes"); }
};

TEST_F(DataManagerTest, KeepsTheFirstLoadUntilAPreloadReplacesIt) {
  Ship(R"({"RuneItems": [{"ItemID": "Shipped"}]})");
  const auto first = LoadRunes();
  // A cached table asked for under another type gives null and an error, and the cached one stays
  // in place.
  EXPECT_EQ(DataManager::Instance().Load<HintDataContainer>("Test/Runes"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Type not match, loaded=RuneDataContainer, expected=HintDataContainer"));
  EXPECT_EQ(LoadRunes(), first);
  // LoadData goes past the cache and builds a new container, hence the different pointer.
  EXPECT_NE(DataManager::Instance().LoadData<RuneDataContainer>("Test/Runes"), first);

  DataManager::Instance().PreLoad("Test/Runes", TypeOf<RuneDataContainer>(), R"({"RuneItems": [{"ItemID": "New"}]})");
  EXPECT_THAT(TakeWarnings(), ElementsAre("Replace data Test/Runes"));
  EXPECT_EQ(LoadRunes()->RuneItems.at(0).ItemID, "New");
}

TEST_F(DataManagerTest, ReportsAMissingFileOnce) {
  EXPECT_EQ(LoadRunes(), nullptr);
  // The second miss returns null as well but adds no error to the one checked below.
  EXPECT_EQ(LoadRunes(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("File Data/Test/Runes is not found."));
}

TEST_F(DataManagerTest, RefusesMalformedFilesWithoutCachingThem) {
  // Text after the closing brace breaks the syntax, while the next table parses but holds a word
  // where a number belongs. Only that second fault is expected in the log, with table and field.
  Ship(R"({"RuneItems": []} trailing)");
  EXPECT_THROW(LoadRunes(), JsonError);
  Ship(R"({"RuneItems": [{"AttributeValue": "much"}]})");
  EXPECT_THROW(LoadRunes(), JsonError);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Test/Runes"), HasSubstr("AttributeValue"))));

  Ship("{}");
  // The format is set back afterwards because the manager is shared. The last load then succeeds,
  // which shows that none of the failures was kept as the result for this path.
  DataManager::Instance().fileFormat = DataManager::FileFormat::Binary;
  EXPECT_THAT(LoadRunes, testing::ThrowsMessage<std::exception>("Unsupported FileFormat"));
  DataManager::Instance().fileFormat = DataManager::FileFormat::Json;
  EXPECT_NE(LoadRunes(), nullptr);
}

TEST_F(DataManagerTest, PutsTextsInThePlaceOfTheirKeys) {
  // Only a value that starts with @ is taken as a key, so the ItemID Gold.Name stays although a
  // text of that name exists. An unknown key stays as written and is reported with its row,
  // counted from 0.
  Ship(
      R"({"RuneItems": [{"ItemID": "A"}, {"ItemID": "Gold.Name", "ItemName": "@Gold.Name", "Description": "@Nowhere"}]})");
  const RuneItemData rune = LoadRunes()->RuneItems.at(1);
  EXPECT_EQ(rune.ItemID, "Gold.Name");
  EXPECT_EQ(rune.ItemName, "Gold");
  EXPECT_EQ(rune.Description, "@Nowhere");
  EXPECT_THAT(TakeErrors(), Contains(testing::AllOf(HasSubstr("Test/Runes"),
                                                    HasSubstr("RuneItems[1].Description: there is no text @Nowhere"))));
}

TEST_F(DataManagerTest, AChangeOfLanguageRewritesTheTextsOfTheRowsInPlace) {
  Ship(R"({"RuneItems": [{"ItemID": "A", "ItemName": "@Gold.Name"}, {"ItemID": "B", "ItemName": "Plain"}]})");
  const auto runes = LoadRunes();
  const RuneItemData* first = &runes->RuneItems.at(0);
  EXPECT_EQ(first->ItemName, "Gold");

  data::Localization::Instance().SetLanguage(data::Language::CHS);
  EXPECT_EQ(LoadRunes(), runes);
  // This one asserts because the lines below read through the raw pointer, which would dangle if
  // the rows had moved.
  ASSERT_EQ(&runes->RuneItems.at(0), first);
  EXPECT_EQ(first->ItemName, "金币");
  EXPECT_EQ(runes->RuneItems.at(1).ItemName, "Plain");
  EXPECT_EQ(runes->RuneItems.at(1).ItemID, "B");

  // By now the row holds the translated text instead of its key, so switching back works only if
  // the key is remembered elsewhere.
  data::Localization::Instance().SetLanguage(data::Language::ENU);
  EXPECT_EQ(first->ItemName, "Gold");
}

}  // namespace
}  // namespace data
