/*
 * Tests the small value helpers: data columns, geometry, swapping, property paths, a two-key
 * dictionary and random draws. Expected numbers are worked out by hand where a formula is
 * involved. The random tests restart the engine to return its generators to their starting point,
 * then compare one launch's draws with another's. Hilt and Blade describe their members to the
 * type system so that paths such as "hilt.length" can be looked up by text.
 */
#include "foundation/serialization/json_extension.h"
#include "foundation/values/bezier_curvy.h"
#include "foundation/values/data_column.h"
#include "foundation/values/math_utility.h"
#include "foundation/values/multi_key_dictionary.h"
#include "foundation/values/property_utility.h"
#include "foundation/values/random_utility.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using JsonExtension::FromJson;
using ValuesTest = EngineTest;

TEST_F(ValuesTest, AListColumnGivesItsDefaultOutsideTheList) {
  auto column = FromJson<ListDataColumn<int>>(R"({"rowStart": 1, "valueList": [10, 20, 30], "defaultValue": -1})");
  // The list index is row minus rowStart: row 3 reads index 2, which is 30, while rows 0 and 4
  // fall outside and give -1.
  for (const auto& [row, value] : {std::pair{0, -1}, {1, 10}, {3, 30}, {4, -1}}) EXPECT_EQ(column.GetValue(row), value);
  // Without a default of its own, the column falls back to the element type's zero value.
  column.defaultValue.reset();
  for (const int row : {0, 4}) EXPECT_EQ(column.GetValue(row), 0);
  EXPECT_EQ(ListDataColumn<float>().GetValue(0), 0.0f) << "a column without a list";
  EXPECT_EQ(ObjectListDataColumn<std::string>().GetValue(4), "");
}

TEST_F(ValuesTest, AnIntegerColumnRoundsHalvesToEvenAndTakesARangeOfOneRow) {
  const auto column = FromJson<IntDataColumn>(R"({"defaultValue": 0, "entryList": [
      {"rowStart": 0, "rowEnd": 4, "startValue": 1, "endValue": 3}, {"rowStart": 5, "rowEnd": 5, "startValue": 9}]})");
  // Row 1 lies a quarter of the way from 1 to 3, so 1.5 rounds to 2; row 3 gives 2.5, which also
  // rounds to 2. Row 5 is a range of length zero and must give its start value without a division
  // by that length. Row 6 is in no entry and gets the default.
  for (const auto& [row, value] : {std::pair{1, 2}, {3, 2}, {4, 3}, {5, 9}, {6, 0}})
    EXPECT_EQ(column.GetValue(row), value);
}

TEST_F(ValuesTest, Geometry) {
  const auto inside = [](float x, float z) {
    return MathUtility::CheckPointInTriangle({x, 0, z}, {}, {2, 0, 0}, {0, 0, 2});
  };
  // The triangle lies in the XZ plane, and its border counts as inside: (1, 1) is on the slanted
  // edge, where x + z = 2, and (0, 0) is a corner.
  EXPECT_TRUE(inside(0.5f, 0.5f) && inside(1, 1) && inside(0, 0));
  EXPECT_FALSE(inside(1.1f, 1) || inside(-0.1f, 1) || inside(1, -0.1f));
  // The object's turn of 30 about the vertical axis is added to 60, which makes 90 and points
  // right; its tilt of 20 has no effect.
  EXPECT_TRUE(Approximately(MathUtility::DirFromAngle(60, *Spawn(R"({"rotation": [20, 30, 0]})")), kRight));
  // The third argument is the end point and the fourth the second control point. At 0.25 the
  // weights are 27/64 for the start, 9/64 for the second control and 1/64 for the end, and times 8
  // they give 3.375, 1.125 and 0.125.
  EXPECT_EQ(BezierCurvy::Bezier({0, 8, 0}, {}, {8, 0, 0}, {0, 0, 8}, 0.25f), Vec3(0.125f, 3.375f, 1.125f));
  constexpr int64_t kHuge = int64_t{1} << 40;
  // The huge values do not fit in 32 bits, so narrowing them would show. In the last row the
  // bounds are reversed, and 5 being below min gives 9.
  for (const auto& [value, min, max, clamped] :
       {std::tuple<int64_t, int64_t, int64_t, int64_t>{5, 1, 9, 5}, {-kHuge, 1, 9, 1}, {kHuge, 1, 9, 9}, {5, 9, 1, 9}})
    EXPECT_EQ(MathUtility::ClampLong(value, min, max), clamped);
}

// A type of its own swap, which Swap has to find.
struct Pouch {
  // As a friend defined in the class, it is found by argument-dependent lookup alone; the flag
  // reveals that it ran.
  friend void swap(Pouch& a, Pouch& b) noexcept {
    std::swap(a.coins, b.coins);
    a.byOwnSwap = b.byOwnSwap = true;
  }
  int coins = 0;
  bool byOwnSwap = false;
};

constexpr std::pair<int, int> SwappedAtCompileTime(int a, int b) {
  Utility::Swap(a, b);
  return {a, b};
}
// Fails the build if Utility::Swap cannot run in a constant expression.
static_assert(SwappedAtCompileTime(1, 2) == std::pair(2, 1));

TEST_F(ValuesTest, SwapExchangesValuesOfEveryKindAndTakesATypesOwnSwap) {
  // Utility::Swap must exchange the pair and MathUtility::Swap must then restore it. The two
  // arguments have to differ, or a swap that did nothing would pass.
  const auto exchanges = [](auto a, auto b) {
    const auto [first, second] = std::pair(a, b);
    Utility::Swap(a, b);
    const bool once = a == second && b == first;
    MathUtility::Swap(a, b);
    return once && a == first && b == second;
  };
  EXPECT_TRUE(exchanges(int64_t{1} << 40, int64_t{-7}));
  EXPECT_TRUE(exchanges(0.5f, -2.0f));
  EXPECT_TRUE(exchanges(std::string(40, 'a'), std::string("b")));
  EXPECT_TRUE(exchanges(Vec3(1, 2, 3), Vec3(-4, 0, 9)));
  EXPECT_TRUE(exchanges(std::make_shared<int>(1), std::shared_ptr<int>()));
  Pouch left{.coins = 3}, right{.coins = 8};
  Utility::Swap(left, right);
  EXPECT_EQ(std::tuple(left.coins, right.coins, left.byOwnSwap), std::tuple(8, 3, true));
}

struct Hilt {
  static void Describe(Type<Hilt>& type) { type.Fields<&Hilt::length>(); }
  int length = 3;
};

struct Blade {
  static void Describe(Type<Blade>& type) {
    type.Fields<&Blade::hilt, &Blade::spare>();
    type.Methods<&Blade::Sharpen>();
  }
  void Sharpen() {}
  std::shared_ptr<Hilt> hilt = std::make_shared<Hilt>();
  std::shared_ptr<Hilt> spare;
};

TEST_F(ValuesTest, APropertyPathIsFollowedThroughClassesAndObjects) {
  const TypeInfo& blade = TypeOf<Blade>();
  EXPECT_EQ(Utility::FindProperty(blade, "hilt.length")->name, "length");
  // In turn: an unknown field, a method instead of a property, a step beyond a plain int, and an
  // empty last name.
  for (const char* missing : {"hilt.width", "Sharpen", "hilt.length.more", "spare."})
    EXPECT_EQ(Utility::FindProperty(blade, missing), nullptr) << missing;
  EXPECT_EQ(Utility::GetMethod(blade, "Sharpen")->name, "Sharpen");
  EXPECT_EQ(Utility::GetMethod(blade, "hilt"), nullptr);

  Blade object;
  // The value refers to object instead of holding a copy, so the write below shows in object.hilt.
  const Value value = Instance(&object);
  EXPECT_EQ(Utility::GetPropertyValue(value, "hilt.length").As<int>(), 3);
  // A null on the way reads as null, whereas writing through it throws, as the last check of this
  // test shows.
  EXPECT_TRUE(Utility::GetPropertyValue(value, "spare.length").IsNull());
  EXPECT_TRUE(Utility::SetPropertyValue(value, "hilt.length", 7));
  EXPECT_EQ(object.hilt->length, 7);
  const auto failure = [&](const Value& obj, std::string_view path, bool set = false) {
    try {
      // The comma gives the reading branch a bool, so that both branches have the same type.
      set ? Utility::SetPropertyValue(obj, path, 1) : (Utility::GetPropertyValue(obj, path), true);
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string("none");
  };
  EXPECT_EQ(failure(value, ""), "propertyName is null");
  EXPECT_EQ(failure(nullptr, "hilt"), "obj is null");
  EXPECT_THAT(failure(value, "hilt.width"), testing::StartsWith("Failed to find property hilt.width in "));
  EXPECT_THAT(failure(value, "spare.length", true), testing::StartsWith("Failed to find property spare.length in "));
}

TEST_F(ValuesTest, AskingATwoKeyDictionaryAddsNothing) {
  MultiKeyDictionary<int, std::string, int> table;
  table[1]["a"] = 5;
  EXPECT_TRUE(table.ContainsKey(1, "a"));
  // Asking for the absent second key and the absent first key must not create either, as the
  // subscript operator would.
  EXPECT_FALSE(table.ContainsKey(1, "b") || table.ContainsKey(2, "a"));
  EXPECT_EQ(table.Count(), 1);
}

TEST_F(ValuesTest, ARandomIntegerIsFourStrongBytesTheFirstLowest) {
  Restart();
  const Bytes bytes = GetHost().StrongRandomBytes(4);
  Restart();
  // Bytes 01 02 03 04 make 0x04030201. The last one is widened to unsigned first, since a byte of
  // 0x80 or more shifted by 24 does not fit in an int.
  EXPECT_EQ(static_cast<uint32_t>(Utility::GenerateRandomInt32()),
            bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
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

TEST_F(ValuesTest, ALaunchDrawsTheSameHoweverManyFramesGoBeforeItsFirstDraw) {
  Restart();
  const int strong = Utility::GenerateRandomInt32();
  const int rule = RandomUtility::Range(0, 1 << 30);
  Restart();
  // Frames alone must not use up draws from either generator.
  Step(90);
  EXPECT_EQ(Utility::GenerateRandomInt32(), strong);
  EXPECT_EQ(RandomUtility::Range(0, 1 << 30), rule);
}

TEST_F(ValuesTest, AGuidIsSixteenStrongBytesMarkedAsVersionFourAndNeverRepeats) {
  Restart();
  const Bytes strong = GetHost().StrongRandomBytes(16);
  Restart();
  const Guid first = Utility::GenerateGuid();
  for (size_t index = 0; index < strong.size(); ++index) {
    // The masks leave out the bits that the GUID format fixes: the upper four of byte 6 hold the
    // version and the upper two of byte 8 the variant. A drawn 0xAB in byte 6 becomes 0x4B, and
    // just the B is compared.
    const uint8_t drawn = index == 6 ? 0x0F : index == 8 ? 0x3F : 0xFF;
    EXPECT_EQ(first.bytes[index] & drawn, strong[index] & drawn) << index;
  }
  std::set<Guid> drawn{first};
  for (int draw = 0; draw < 5000; ++draw) {
    const Guid guid = Utility::GenerateGuid();
    ASSERT_EQ(guid.Version(), 4) << draw;
    ASSERT_EQ(guid.bytes[8] >> 6, 0b10) << draw;
    ASSERT_TRUE(drawn.insert(guid).second) << guid.ToString();
  }

  Guid counted;
  // Bytes F0 to FF in order show that the text follows storage order, with no group reversed.
  std::iota(counted.bytes.begin(), counted.bytes.end(), uint8_t{0xF0});
  EXPECT_EQ(counted.ToString(), "f0f1f2f3-f4f5-f6f7-f8f9-fafbfcfdfeff");
}

}  // namespace
}  // namespace foundation
