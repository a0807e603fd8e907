#include "screens/hero/skills/skill_upgrade_view_model.h"

#include "data/config/game_data_set.h"
#include "game_support/game_test.h"

namespace screens {
namespace {

using SkillUpgradeTest = foundation::GameTest;

/// A card of the same skill with so many spare copies, worn or not.
std::shared_ptr<data::SkillItemModel> Card(const std::string& skillID, int spare, bool worn) {
  auto record = std::make_shared<data::SkillItem>();
  record->SetItemID(skillID);
  record->SetLevel(1);
  record->SetNumber(spare);
  auto model = std::make_shared<data::SkillItemModel>(data::GameDataSet::Instance().GetSkillItemData(skillID), record);
  model->SetIsEquip(worn);
  return model;
}

TEST_F(SkillUpgradeTest, TheLoadoutComesFirstLedByWhatCannotBeUpgradedAndTheRestByWhatCan) {
  // ShieldCounter sorts before CobwebBomb by its row; a level costs one spare card.
  std::vector<std::pair<std::string, std::shared_ptr<data::SkillItemModel>>> cards = {
      {"idle", Card("ShieldCounter", 0, false)},      {"ready", Card("CobwebBomb", 1, false)},
      {"worn ready", Card("ShieldCounter", 1, true)}, {"worn", Card("CobwebBomb", 0, true)},
      {"ready too", Card("ShieldCounter", 3, false)}, {"worn too", Card("ShieldCounter", 0, true)}};
  std::ranges::stable_sort(
      cards, [](const auto& a, const auto& b) { return SkillUpgradeViewModel::SortItem(*a.second, *b.second) < 0; });
  std::vector<std::string> order;
  for (const auto& [name, card] : cards) order.push_back(name);
  EXPECT_THAT(order, testing::ElementsAre("worn too", "worn", "worn ready", "ready too", "ready", "idle"));
}

}  // namespace
}  // namespace screens
