/*
 * Tests a hero's attributes against the game's tables: the base row with a talent's bonus, and the
 * levels reached through experience.
 */
#include "player/attributes/character_attribute.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "game_support/game_test.h"

namespace player {
namespace {

class CharacterAttributeTest : public GameTest {
 protected:
  Ref<CharacterAttribute> hero = Spawn(R"({"CharacterAttribute": {}})")->GetComponent<CharacterAttribute>();
};

TEST_F(CharacterAttributeTest, TheSetHoldsTheHerosRowAndTalentsAtTheirRanks) {
  const auto talent = std::make_shared<data::TalentItem>();
  talent->SetCount(2);
  data::BagManager::Instance().CharacterDictionary().At("CharacterA")->Talents()["CharacterA.A1"] = talent;
  hero->LoadExtraAttributeData();
  // The base row gives 120 and the talent at rank 2 adds 16.
  EXPECT_EQ(hero->GetAttribute("Hp"), 120 + 16);
  EXPECT_EQ(hero->GetAttribute("MagicPoint"), 70);
}

TEST_F(CharacterAttributeTest, ExperienceCarriesOverSeveralLevels) {
  const auto& tables = data::GameDataSet::Instance();
  Step();
  // Pays for levels 1 and 2 with 3 to spare, so a single call has to climb twice and keep the
  // rest.
  hero->SetExp(tables.GetPlayerLevelData(1)->Experience + tables.GetPlayerLevelData(2)->Experience + 3);
  EXPECT_EQ(hero->Level(), 3);
  EXPECT_EQ(hero->Exp(), 3);
}

}  // namespace
}  // namespace player
