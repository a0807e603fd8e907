/*
 * Checks how a condition of a run turns progress into done or not done, and when it says so. The
 * comparison is tested by itself with a table; the model is then driven through KPIApply, with a
 * counter on its completion callback.
 */
#include "screens/run/condition_item_model.h"

#include <gtest/gtest.h>

#include "data/config/rows/mission_rows.h"
#include "screens/run/in_game_kpi_manager.h"

namespace screens {
namespace {

using data::KPICompleteFunction;
using F = KPICompleteFunction;

TEST(ConditionItemModelTest, EachFunctionComparesTheProgressWithItsTarget) {
  struct Case {
    F function;
    float progress;
    bool done;
  };
  // The target is 3 throughout, so the rows sit on and beside the limit: 2.9 misses GreaterEqual
  // and 3.01 misses Equal, with no tolerance. A value outside the enumeration, 42, counts as not
  // done.
  const Case cases[] = {{F::Never, 3, false},    {F::Less, 2, true},         {F::Less, 3, false},
                        {F::LessEqual, 3, true}, {F::LessEqual, 4, false},   {F::Greater, 3, false},
                        {F::Greater, 4, true},   {F::GreaterEqual, 3, true}, {F::GreaterEqual, 2.9f, false},
                        {F::Equal, 3, true},     {F::Equal, 3.01f, false},   {F::NotEqual, 3, false},
                        {F::NotEqual, 0, true},  {F::Always, -100, true},    {static_cast<F>(42), 3, false}};
  for (const Case& entry : cases) {
    EXPECT_EQ(MeetsTarget(entry.function, entry.progress, 3), entry.done)
        << static_cast<int>(entry.function) << " at " << entry.progress;
  }
}

TEST(ConditionItemModelTest, ItAnnouncesEachTimeItBecomesDoneAndNeverWhenItAlwaysIs) {
  data::KPIConfig kills{.Type = data::KPIType::KillEnemy, .Function = F::GreaterEqual};
  ConditionItemModel condition("Cull", &kills, 3);
  Object owner;
  int announced = 0;
  condition.MissionCompleteCallBack.Add(&owner, [&] { ++announced; });
  // Progress runs 1, 2, 3, 4. It is announced on reaching 3 and not again at 4.
  for (int i = 0; i < 4; ++i) KPIApply::Add(condition, 1);
  EXPECT_EQ(announced, 1);
  // 4 - 2 = 2 undoes the condition, so that the next step back to 3 is announced a second time.
  KPIApply::Add(condition, -2);
  EXPECT_FALSE(condition.IsDone());
  KPIApply::Add(condition, 1);
  EXPECT_EQ(announced, 2);
  // A maximum with a lower value changes nothing: 3 stays, and the call returns false.
  EXPECT_FALSE(KPIApply::UpdateWithMax(condition, 1));
  EXPECT_EQ(condition.CurrentDoneProgress(), 3);

  data::KPIConfig always{.Type = data::KPIType::Hp, .Function = F::Always};
  ConditionItemModel given("Given", &always, 0);
  given.MissionCompleteCallBack.Add(&owner, [&] { ++announced; });
  KPIApply::Add(given, 5);
  EXPECT_TRUE(given.IsDone());
  EXPECT_EQ(announced, 2);

  // Without a configuration the model must still be usable: its id is empty and it is not done.
  const ConditionItemModel bare("Lost", nullptr, 5);
  EXPECT_EQ(bare.ConditionID(), "");
  EXPECT_FALSE(bare.IsDone());
}

}  // namespace
}  // namespace screens
