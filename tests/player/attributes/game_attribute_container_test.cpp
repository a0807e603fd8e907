/*
 * Feeds two attribute sets and a modifier into one container and reads back the sums. Sets and
 * modifiers go in first, RefreshData then works the modifiers in, and the configs scale the
 * result. A set leaves through RemoveAttributeData, while a modifier drops out once its owner lets
 * it go.
 */
#include "player/attributes/game_attribute_container.h"

#include "player/attributes/base_attribute.h"
#include "support/engine_test.h"

namespace player {
namespace {

struct Bonus : Object, data::IAttributeModifier {
  void Modify(data::IModifierController& attributes) override { attributes.AddAttributeValue("Hp", 10); }
};

using AttributeTest = EngineTest;

TEST_F(AttributeTest, SumsAreSetsThenModifiersThenScalesInOrder) {
  const auto hero = Spawn(R"({
    "GameAttributeContainer": {"configs": [
      {"scaleAttributeName": "HpPercent", "targetAttributeName": "Hp", "source": "Multiple"},
      {"scaleAttributeName": "Frailty", "targetAttributeName": "Hp", "source": "Multiple", "isDerease": true},
      {"scaleAttributeName": "Frailty", "targetAttributeName": "Armor", "constantValue": 8}]},
    "BaseAttribute": {"attributeData": [["Hp", 100], ["Hp", 1], ["LuckyValue", 5], ["Hp", 2]]},
    "BaseAttribute#gear": {"attributeData": [["Hp", 50], ["HpPercent", 0.5], ["Frailty", 0.25]]}})");
  const auto sums = hero->GetComponent<GameAttributeContainer>();
  const auto sets = hero->GetComponents<BaseAttribute>();
  for (const auto& set : sets) sums->PushAttributeData(*set);
  auto bonus = std::make_shared<Bonus>();
  sums->AddModifier(bonus);
  sums->AddModifier(bonus);
  sums->PushAttributeData(*sets[0]);
  // The second AddModifier and the second push of the first set are refused with an error apiece,
  // so the sums below count both once.
  EXPECT_EQ(TakeErrors().size(), 2);

  sums->RefreshData();
  sums->RefreshData();
  // 160 * 1.5 * 0.75 = 180: the raising and the lowering scale are separate factors, not one
  // factor of 1.25. The repeated refresh must not add the modifier's 10 again.
  EXPECT_EQ(sums->GetAttributeValue("Hp"), (100 + 50 + 10) * 1.5f * 0.75f);
  // No set holds Armor, so it is just the constant 8 times Frailty's 0.25.
  EXPECT_EQ(sums->GetAttributeValue("Armor"), 2);
  EXPECT_EQ(sums->GetAttributeValue("HpPercent"), 0);
  EXPECT_EQ(sums->GetAttributeValue("Hp1"), 2);
  EXPECT_EQ(sums->GetOriginalAttributeData("Hp"), 100);
  sums->zeroLuckyValue = true;
  EXPECT_EQ(sums->GetAttributeValue("LuckyValue"), 0);

  sums->RemoveAttributeData(*sets[1]);
  EXPECT_EQ(sums->GetAttributeValue("Hp"), 130);
  // The test held the modifier's last owning pointer. The container must not keep it alive, so the
  // next refresh goes without its 10.
  bonus = nullptr;
  sums->RefreshData();
  EXPECT_EQ(sums->GetAttributeValue("Hp"), 100);
}

}  // namespace
}  // namespace player
