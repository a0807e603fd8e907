#include "combat/damage/damage_args.h"
#include "game_support/game_test.h"

namespace enemies {
namespace {

using combat::DamageFeedback;
using FakeEnemyTest = foundation::GameTest;

// The practice dummy takes one blow in each short spell, however many land, and stands through any number of them.
TEST_F(FakeEnemyTest, TheDummyTakesOneBlowInEachSpellAndNeverFalls) {
  RunFor(1);
  const Ref<SceneObject> dummy = Spawn(R"({"base": "Dungeon/Dummy"})");
  const Ref<combat::IDamageable> target = dummy->GetComponent<combat::IDamageable>();
  ASSERT_TRUE(target);
  const auto strike = [&] { return target->Damage(combat::DamageArgs{.damagePoint = 1000}.Clone()); };
  EXPECT_EQ(strike(), DamageFeedback::Success);
  EXPECT_EQ(strike(), DamageFeedback::Fail) << "in the same frame";
  RunFor(0.08f);
  EXPECT_EQ(strike(), DamageFeedback::Fail) << "within the spell that the last blow began";
  RunFor(0.1f);
  EXPECT_EQ(strike(), DamageFeedback::Success);
  for (int blow = 0; blow < 20; ++blow) {
    RunFor(0.2f);
    EXPECT_EQ(strike(), DamageFeedback::Success);
  }
  EXPECT_TRUE(dummy->IsActiveInHierarchy());
}

}  // namespace
}  // namespace enemies
