/*
 * Checks GameDataSet, the singleton that Init fills from the tables and that answers lookups by
 * key. A test that needs other rows first puts them into DataManager with a preload and then calls
 * Loaded, because Init reads the tables only until it has succeeded once. Further tests cover
 * values derived at load, recovery after a faulty table, hints, weighted draws, prices and a
 * change of language.
 */
#include "data/config/game_data_set.h"

#include "data/config/data_manager.h"
#include "data/texts/localization.h"
#include "engine/assets/content.h"
#include "foundation/logging/logger.h"
#include "support/engine_test.h"

namespace data {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameDataSetTest : public EngineTest {
 protected:
  // Has to run before the first Loaded of a test, or the new rows are not picked up. The path and
  // the type both come from the container, so they cannot disagree.
  template <class Container>
  static void Replace(std::string_view json) {
    DataManager::Instance().PreLoad(Container::kPath, TypeOf<Container>(), json);
  }

  // Init is called each time: after a success it does nothing more, after an exception it tries
  // again. Being static and without parameters, the function can also be handed to ThrowsMessage
  // as it is.
  static const GameDataSet& Loaded() {
    GameDataSet::Instance().Init();
    return GameDataSet::Instance();
  }
};

TEST_F(GameDataSetTest, ShippedTablesLoadEquallyFromJsonAndBson) {
  DataManager& manager = DataManager::Instance();
  ForEachTable([&]<class Container> {
    const std::string stem = fmt::format("tables/Data/{0}", Container::kPath);
    // The BSON file is made from the shipped JSON on the spot, so the two readers get the same
    // contents.
    Content::Mount(stem + ".bson", std::string(AsText(Content::ReadJson(stem + ".json")->ToBson())));
    const auto read = [&](DataManager::FileFormat format) {
      manager.fileFormat = format;
      // LoadData is used because Load would return the cached container, and the second format
      // would be compared with the first one's result.
      return WriteJson(*manager.LoadData<Container>(Container::kPath));
    };
    EXPECT_TRUE(read(DataManager::FileFormat::Json) == read(DataManager::FileFormat::Bson)) << stem;
  });
}

TEST_F(GameDataSetTest, FindsRowsOfSeveralListsAndByEitherKey) {
  const GameDataSet& tables = Loaded();
  EXPECT_EQ(tables.GetWeaponItemData("Sword_A")->Name, "Watchman's Sword");
  EXPECT_EQ(tables.GetWeaponItemData("SubmachineGun_B")->ItemType, ItemType::Firearm);
  // Weapons, firearms and equipment share one lookup that returns a common row type, so the fields
  // of equipment need a cast, which gives null for any other kind of row.
  const auto cloak = std::dynamic_pointer_cast<const EquipmentItemData>(tables.GetWeaponItemData("Cloak_A"));
  ASSERT_NE(cloak, nullptr);
  EXPECT_EQ(cloak->SubType, EquipmentType::Cloak);
  // Equal pointers show that both keys lead to the very same row, not to two copies.
  EXPECT_EQ(tables.GetLevelDifficultyData("Rarity"), tables.GetWeaponQualityConfigData(WeaponQuality::Rarity));
  EXPECT_EQ(tables.GetAdvertisementItemData("Ad_FreeGold"), tables.GetAdvertisementItemData(AdCategory::FreeGold));

  Replace<WeaponItemContainer>("{}");
  EXPECT_NE(Loaded().GetWeaponItemData("Sword_A"), nullptr) << "a second Init loads nothing";
}

TEST_F(GameDataSetTest, AnItemsRowComesFromTheTableOfItsKind) {
  const GameDataSet& tables = Loaded();
  // The visitor is generic because the row type differs from table to table. It gets a null row
  // for an unknown id and then answers with a word that matches no id in the list.
  const auto found = [&](ItemType type, const std::string& id) {
    return tables.VisitItemRow(type, id, [](const auto& row) { return row ? row->ItemID : std::string("missing"); });
  };
  const std::pair<ItemType, std::string> items[] = {
      {ItemType::Currency, tables.currencyItemDataDictionary.Keys().front()},
      {ItemType::Weapon, "Sword_A"},
      {ItemType::Firearm, "SubmachineGun_B"},
      {ItemType::Equipment, "Cloak_A"},
      {ItemType::Fragment, tables.fragmentItemDataDictionary.Keys().front()},
      {ItemType::Skill, tables.skillItemDataDictionary.Keys().front()},
      {ItemType::PowerUp, tables.powerUpDataDictionary.Keys().front()},
      {ItemType::Rune, tables.runeDataDictionary.Keys().front()}};
  for (const auto& [type, id] : items) EXPECT_EQ(found(type, id), id) << static_cast<int>(type);
  EXPECT_EQ(found(ItemType::Stela, tables.stelaDataDictionary.Keys().front()), "");
}

TEST_F(GameDataSetTest, WarnsOfAMissInTheTablesOwnWords) {
  const GameDataSet& tables = Loaded();
  // Misses are logged as warnings, so the logger is set to that level while they are made. The
  // first one differs from a real id only in case, which shows that keys are case-sensitive.
  EngineLogger::Configure(EngineLogger::LogLevel::Warn);
  EXPECT_EQ(tables.GetWeaponItemData("sword_a"), nullptr);
  EXPECT_EQ(tables.GetLevelData(9), nullptr);
  EXPECT_EQ(tables.GetWeaponQualityConfigData(WeaponQuality::Initial), nullptr);
  EngineLogger::Configure();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Invalid itemID sword_a"), HasSubstr("Invalid levelID 9"),
                                          HasSubstr("Invalid WeaponQuality Initial")));
}

TEST_F(GameDataSetTest, DerivesValuesAtLoad) {
  Replace<WeaponItemContainer>(R"({"AttributeAffixItems": [{"ItemID": "Both", "Type": ["Weapon", "Equipment"]}]})");
  Replace<PlayerLevelContainer>(
      R"({"LevelItems": [{"Level": 2}, {"Level": 30}, {"Level": 7}], "InventoryCellItems": {"8": {"CurrencyCount": 3}}})");
  Replace<InitialWeaponDataContainer>(
      R"({"SelectorItems": [{"ItemID": "S", "RandomItems": [{"Weight": 1}, {"Weight": 1}, {"Weight": 2}]}]})");
  const GameDataSet& tables = Loaded();

  const auto affix = tables.GetAttributeAffixData("Both");
  EXPECT_FALSE(affix->CheckContainsType(AttributeAffixType::Firearm));
  // The affix has Weapon and Equipment. A combined question is true when one of its flags matches,
  // so Equipment is enough although Firearm is absent.
  EXPECT_TRUE(affix->CheckContainsType(AttributeAffixType::Firearm | AttributeAffixType::Equipment));
  // The highest level counts, not the last row, which is 7.
  EXPECT_EQ(tables.maxLevel, 30);
  EXPECT_EQ(tables.GetInventoryCellData(8)->CurrencyCount, 3);
  const auto share = [](float value) { return testing::Field(&WeaponRandomItemData::probability, value); };
  // Each row holds the running share up to and including itself: weights 1, 1 and 2 of a total of
  // 4 give 1/4, 2/4 and 4/4.
  EXPECT_THAT(tables.GetInitialWeaponSelectorData("S")->RandomItems, ElementsAre(share(0.25f), share(0.5f), share(1)));
}

TEST_F(GameDataSetTest, AFaultFailsTheLoadAndTheNextOneStartsOver) {
  const std::tuple<const char*, const TypeInfo&, const char*, const char*> faults[] = {
      {WeaponItemContainer::kPath, TypeOf<WeaponItemContainer>(),
       R"({"WeaponItems": [{"ItemID": "X"}], "EquipmentItems": [{"ItemID": "X"}]})", "row 0: ItemID X is there twice"},
      {LevelDataContainer::kPath, TypeOf<LevelDataContainer>(),
       R"({"LevelDifficultyItems": [{"ItemID": "A"}, {"ItemID": "B"}]})", "row 1: WeaponQuality Normal is there twice"},
      {HeartItemContainer::kPath, TypeOf<HeartItemContainer>(), "{}", "has no configuration"},
      {GachaBoxDataContainer::kPath, TypeOf<GachaBoxDataContainer>(), R"({"Configs": [{"Type": "Normal"}]})",
       "has no box Middle"},
  };
  for (const auto& [path, type, json, message] : faults) {
    DataManager::Instance().PreLoad(path, type, json);
    EXPECT_THAT(Loaded, testing::ThrowsMessage<ConfigError>(HasSubstr(message)));
    // A failed load leaves no rows behind, not even those of tables that are in order.
    EXPECT_TRUE(GameDataSet::Instance().currencyItemDataDictionary.IsEmpty());
    // Puts the shipped table back, so that the next case fails by its own fault alone and the load
    // after the loop succeeds.
    DataManager::Instance().PreLoad(path, type, *Content::Read(fmt::format("tables/Data/{0}.json", path)));
  }
  EXPECT_NE(Loaded().GetCurrencyItemData("Gold_One"), nullptr);
}

TEST_F(GameDataSetTest, DrawsAHintOfTheTagOrElseShowsTheTagsOwnText) {
  Replace<HintDataContainer>(
      R"({"HintItems": [{"Tag": "Loading", "Description": "Gold.Name"}, {"Tag": "Adventure", "Description": "Heart.Name"},
                                               {"Tag": "Loading", "Description": "Soul.Name"}]})");
  std::set<std::string> drawn;
  // If both hints are equally likely, the chance that 40 draws miss one of them is 2 in 2^40. The
  // hint with the other tag must not turn up.
  for (int draw = 0; draw < 40; ++draw) drawn.insert(Loaded().GetHintText(HintItemData::LoadingTag));
  EXPECT_THAT(drawn, ElementsAre("Gold", "Soul"));
  // No hint carries this tag, so the tag itself is looked up as a text key.
  EXPECT_EQ(Loaded().GetHintText("Heart.Name"), "Heart");
}

TEST_F(GameDataSetTest, ABoxDrawsEachEntryOverItsWeight) {
  const auto entry = [](int weight, const char* id) {
    GachaboxEntry made;
    made.Weight = weight;
    made.ItemID = id;
    return made;
  };
  // The weights 1, 0, 3 and 2 add up to 6. Draw 0 gives a, draws 1 to 3 give b, draws 4 and 5 give
  // c, and x with weight 0 is never drawn.
  const Gachabox box({entry(1, "a"), entry(0, "x"), entry(3, "b"), entry(2, "c")}, {entry(2, "s")}, {});
  std::string drawn;
  for (int frequency = 0; frequency < box.TotalWeight(); ++frequency) drawn += box.DrawItem(frequency, false)->ItemID;
  EXPECT_EQ(drawn, "abbbcc");
  EXPECT_EQ(box.DrawItem(1, true)->ItemID, "s");
  // The special list has its own total of 2, so 1 is its last valid draw and 2 finds nothing.
  EXPECT_FALSE(box.DrawItem(box.SpecialTotalWeight(), true));
}

TEST_F(GameDataSetTest, ShopPricesShowFractionsOnlyForMoney) {
  ShopItemData row;
  EXPECT_EQ(row.PriceDesc(), "");
  row.DefaultPrice = 6.5;
  row.Currency = CurrencyType::CNY;
  // The whole price drops the fraction, 6.5 becoming 6, while the description in CNY keeps two
  // decimals.
  EXPECT_EQ(row.IntPrice(), 6);
  EXPECT_EQ(row.PriceDesc(), "6.50");
}

TEST_F(GameDataSetTest, ItsRowsFollowAChangeOfLanguage) {
  const GameDataSet& tables = Loaded();
  const auto hero = tables.GetCharacterItemData("CharacterA");
  EXPECT_EQ(hero->CharacterName, "Rowan");
  data::Localization::Instance().SetLanguage(data::Language::CHS);
  // The row stays the same object and only its text changes, so a pointer taken earlier shows the
  // new language.
  EXPECT_EQ(tables.GetCharacterItemData("CharacterA"), hero);
  EXPECT_EQ(hero->CharacterName, "罗文");
}

}  // namespace
}  // namespace data
