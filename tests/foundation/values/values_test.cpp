#include "foundation/serialization/json_extension.h"
#include "foundation/values/data_column.h"
#include "foundation/values/math_utility.h"
#include "foundation/values/multi_key_dictionary.h"
#include "foundation/values/random_utility.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using JsonExtension::FromJson;
using ValuesTest = EngineTest;

TEST_F(ValuesTest, AListColumnGivesItsDefaultOutsideTheList) {
  auto column = FromJson<ListDataColumn<int>>(R"({"rowStart": 1, "valueList": [10, 20, 30], "defaultValue": -1})");
  for (const auto& [row, value] : {std::pair{0, -1}, {1, 10}, {3, 30}, {4, -1}}) EXPECT_EQ(column.GetValue(row), value);
  column.defaultValue.reset();
  for (const int row : {0, 4}) EXPECT_EQ(column.GetValue(row), 0);
  EXPECT_EQ(ListDataColumn<float>().GetValue(0), 0.0f) << "a column without a list";
  EXPECT_EQ(ObjectListDataColumn<std::string>().GetValue(4), "");
}

TEST_F(ValuesTest, AnIntegerColumnRoundsHalvesToEvenAndTakesARangeOfOneRow) {
  const auto column = FromJson<IntDataColumn>(R"({"defaultValue": 0, "entryList": [
      {"rowStart": 0, "rowEnd": 4, "startValue": 1, "endValue": 3}, {"rowStart": 5, "rowEnd": 5, "startValue": 9}]})");
  for (const auto& [row, value] : {std::pair{1, 2}, {3, 2}, {4, 3}, {5, 9}, {6, 0}})
    EXPECT_EQ(column.GetValue(row), value);
}

TEST_F(ValuesTest, Geometry) {
  const auto inside = [](float x, float z) {
    return MathUtility::CheckPointInTriangle({x, 0, z}, {}, {2, 0, 0}, {0, 0, 2});
  };
  EXPECT_TRUE(inside(0.5f, 0.5f) && inside(1, 1) && inside(0, 0));
  EXPECT_FALSE(inside(1.1f, 1) || inside(-0.1f, 1) || inside(1, -0.1f));
  EXPECT_TRUE(Approximately(MathUtility::DirFromAngle(60, *Spawn(R"({"rotation": [20, 30, 0]})")), kRight));
  EXPECT_EQ(BezierCurvy::Bezier({0, 8, 0}, {}, {8, 0, 0}, {0, 0, 8}, 0.25f), Vec3(0.125f, 3.375f, 1.125f));
}

TEST_F(ValuesTest, AskingATwoKeyDictionaryAddsNothing) {
  MultiKeyDictionary<int, std::string, int> table;
  table[1]["a"] = 5;
  EXPECT_TRUE(table.ContainsKey(1, "a"));
  EXPECT_FALSE(table.ContainsKey(1, "b") || table.ContainsKey(2, "a"));
  EXPECT_EQ(table.Count(), 1);
}

TEST_F(ValuesTest, DrawsRepeatUnderOneSeedAndClockAndDifferAtALaterLaunch) {
  const int first = Utility::GenerateRandomInt32();
  Restart();
  EXPECT_EQ(Utility::GenerateRandomInt32(), first);
  Restart(TimeSpan::FromSeconds(1));
  EXPECT_NE(Utility::GenerateRandomInt32(), first);
  EXPECT_THAT(Utility::GenerateGuidString(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace foundation
