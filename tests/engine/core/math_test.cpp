/*
 * Tests the number, vector and rotation helpers, then the Color, Curve and Gradient types built on
 * them. Where exact results matter, the expected value is worked out a second way, by the standard
 * library, by glm or by the formula, and compared without tolerance. Rotations are compared
 * through Near or a tolerance instead. Curves and gradients are read from JSON by Read, and some
 * are written and read again.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A NaN in either vector fails, because its distance is not less than the tolerance.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.001f) {
  if (glm::distance(actual, expected) < tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

template <class T>
T Read(std::string_view text) {
  T value;
  value.ReadJson(Json::Parse(text));
  return value;
}

TEST(Math, FloatToIntegerSurvivesAnyValueAndRoundsHalvesToEven) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Floor(-0.1), -1);
  EXPECT_EQ(Truncate(kNan), 0);
  EXPECT_EQ(Ceil(1e30), std::numeric_limits<int>::max());
  // The value is 2^63, one more than int64_t can hold; a plain cast of it would be undefined.
  EXPECT_EQ(Truncate64(9223372036854775808.0), std::numeric_limits<int64_t>::max());

  // In the default rounding mode nearbyint takes halves to even, and Truncate then deals with NaN
  // and values out of range.
  const auto byLibrary = [](double value) { return Truncate(std::nearbyint(value)); };
  // The first value is the double just below a half: adding 0.5 and taking the floor would round
  // it to 1.
  std::vector<double> values = {0.49999999999999994, -0.5,         -1.5,         1e-300, -2147483648.5, -2147483649.0,
                                2147483646.5,        2147483647.4, 2147483648.0, 1e300,  -1e300,        kInfinity,
                                -kInfinity,          kNan};
  for (int half = -20; half <= 20; ++half) values.push_back(half + 0.5);
  std::mt19937_64 random(7);
  for (int draw = 0; draw < 2000; ++draw) {
    // The powers run from 1 to 1e11, so the larger draws leave the range of int.
    values.push_back(std::uniform_real_distribution<double>(-1, 1)(random) * std::pow(10.0, draw % 12));
  }
  for (const double value : values) EXPECT_EQ(Round(value), byLibrary(value)) << value;
}

TEST(Math, SameBitsTellsZeroFromMinusZeroAndKnowsANan) {
  EXPECT_TRUE(SameBits({1, 2, 3, kNan}, {1, 2, 3, kNan}));
  // An ordinary comparison would call these equal.
  EXPECT_FALSE(SameBits({0, 0, 0, 0}, {0, -0.0f, 0, 0}));
  EXPECT_FALSE(SameBits({1, 2, 3, 4}, {1, 2, 3, 4.0001f}));
}

TEST(Math, AProductOfMatricesAndAMovedBoxHaveTheBitsOfGlmsArithmetic) {
  // Terms of many sizes and both signs, whose sums round differently in any other order.
  uint32_t state = 1;
  const auto next = [&state] {
    // The upper 24 bits become a whole number from -2^23 to 2^23 - 1, which a float holds exactly.
    // The exponent from -28 to -16 then spreads the sizes, up to 128.
    state = state * 1664525u + 1013904223u;
    return std::ldexp(static_cast<float>(state >> 8) - 8388608.0f, static_cast<int>(state % 13) - 28);
  };
  for (int trial = 0; trial < 50; ++trial) {
    Mat4 a, b;
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) a[column][row] = next(), b[column][row] = next();
    }
    const Mat4 product = Product(a, b), expected = a * b;
    for (int column = 0; column < 4; ++column) EXPECT_TRUE(SameBits(product[column], expected[column])) << trial;
    // A box moved by a matrix, in the plain arithmetic of glm.
    const Bounds box{{next(), next(), next()}, glm::abs(Vec3{next(), next(), next()})};
    const Bounds moved = Transformed(box, a);
    Vec3 extents{};
    // The new half size sums the absolute matrix columns, each scaled by the old half size on its
    // axis, in the order x, y, z.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(a[axis])) * box.extents[axis];
    // SameBits takes four components, so both sides are filled up with the same 0.
    EXPECT_TRUE(SameBits(Vec4(moved.center, 0), Vec4(Vec3(a * Vec4(box.center, 1)), 0))) << trial;
    EXPECT_TRUE(SameBits(Vec4(moved.extents, 0), Vec4(extents, 0))) << trial;
  }
}

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyRollPitchYaw) {
  EXPECT_TRUE(Near(Yaw(90) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  // Roll turns right to up, pitch turns up to forward, and yaw turns forward back to right.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight), 90);
  EXPECT_TRUE(Near(EulerAngles(LookRotation(-kRight)), {0, 270, 0}));
  // At a pitch of 90 or 270 roll and yaw turn about the same axis, so the whole turn is expected
  // in the yaw and a roll of 0.
  for (const Vec3 angles : {Vec3{10, 200, 330}, Vec3{300, 0, 45}, Vec3{90, 30, 0}, Vec3{270, 120, 0}}) {
    EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles, 0.05f));
  }
}

TEST(Math, DegenerateDirectionsGiveUsableRotations) {
  EXPECT_EQ(Normalized(Vec3{}), Vec3{});
  EXPECT_EQ(LookRotation({}), kNoRotation);
  // Looking straight up leaves no sideways direction to be had from the up axis.
  EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
  // Opposite directions do not settle an axis, yet a half turn about some perpendicular one must
  // come out.
  for (const Vec3 axis : {kRight, kUp, kForward}) EXPECT_TRUE(Near(FromToRotation(axis, -axis) * axis, -axis));
}

TEST(Math, TurnsTakeTheShortWayAndStepsDoNotOvershoot) {
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  // From 10 to 300 the short way is 70 degrees backwards, so a step of 30 ends at -20, which reads
  // as 340.
  EXPECT_NEAR(EulerAngles(RotateTowards(Yaw(10), Yaw(300), 30)).y, 340, 0.01f);
  EXPECT_EQ(MoveTowards(Vec3{}, kRight, 5), kRight);
  // At this speed one frame alone would cover 1.67, well past the target at 1.
  float position = 0, velocity = 100;
  for (int frame = 0; frame < 60; ++frame) {
    position = SmoothDamp(position, 1, velocity, 0.1f, 1 / 60.0f);
    ASSERT_LE(position, 1);
  }
  EXPECT_NEAR(position, 1, 0.001f);
}

TEST(Color, ParsesHexAndNames) {
  // Each short digit is doubled, and a missing alpha becomes FF.
  EXPECT_EQ(Color::Parse("#f80")->ToHex(), "#FF8800FF");
  EXPECT_EQ(Color::Parse("#c9a45c80")->ToHex(), "#C9A45C80");
  EXPECT_EQ(Color::Parse("Red"), (Color{1, 0, 0, 1}));
  // "#-1-1-1" would pass if the pairs were read by a parser that accepts signs.
  for (const char* text : {"", "#", "#12345", "#ggg", "#-1-1-1", "ff0000"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Curve, ShortFormsGiveLinesEasesAndHeldEnds) {
  const Curve peak = Read<Curve>("[[0,0],[1,4],[3,0]]");
  EXPECT_FLOAT_EQ(peak.Evaluate(0.25f), 1);
  // At 2.5 the curve is three quarters of the way down from 4 to 0.
  EXPECT_FLOAT_EQ(peak.Evaluate(2.5f), 1);
  EXPECT_FLOAT_EQ(Read<Curve>("\"easeIn\"").Evaluate(0.5f), 0.25f);
  // This is 3t² - 2t³ at a quarter: 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Read<Curve>("\"easeInOut\"").Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(Read<Curve>("\"linear\"").Evaluate(7), 1);
  EXPECT_EQ(Read<Curve>("3").Evaluate(-7), 3);
  EXPECT_EQ(peak.Evaluate(kNan), 0);
  EXPECT_EQ(Read<Curve>(peak.WriteJson().Dump()), peak);
  // An unknown name, a key without a value and times that run backwards are refused.
  for (const char* text : {"\"bouncy\"", "[[1]]", "[[1,0],[0,0]]"}) EXPECT_THROW(Read<Curve>(text), JsonError) << text;
}

TEST(Gradient, SpreadsPlainColoursEvenly) {
  const Gradient gradient = Read<Gradient>(R"(["#000", "#f00", "#f000"])");
  // Three colours lie at 0, 0.5 and 1, so 0.25 is halfway from black to red.
  EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(gradient.Evaluate(2), (Color{1, 0, 0, 0}));
  EXPECT_EQ(Read<Gradient>(gradient.WriteJson().Dump()), gradient);
}

// Particles ask at their age of life, which often falls on a key's time, and twice at one time is a sudden change.
TEST(Gradient, GivesAKeysColourAtItsTimeAndBlendsBetweenKeysByTheShareOfTheWay) {
  const Gradient gradient({{0.1f, Color{0.2f, 0.4f, 0.6f, 0}},
                           {0.25f, Color{1, 0, 0, 1}},
                           {0.25f, Color{0, 1, 0, 0.5f}},
                           {0.6f, Color{0.3f, 0.7f, 0.9f, 1}},
                           {0.9f, kClear}});
  // Two keys share 0.25, and the later one, index 2, gives the colour there. Before the first key
  // and after the last the end colours hold.
  const std::pair<float, Color> atKeys[] = {{0, gradient.Keys()[0].color},     {0.1f, gradient.Keys()[0].color},
                                            {0.25f, gradient.Keys()[2].color}, {0.6f, gradient.Keys()[3].color},
                                            {0.9f, gradient.Keys()[4].color},  {2, gradient.Keys()[4].color}};
  for (const auto& [time, color] : atKeys) EXPECT_EQ(gradient.Evaluate(time), color) << time;
  for (const float time : {0.1f, 0.17f, 0.25f, 0.4f, 0.6f, 0.8f, 0.9f}) {
    // The floats right beside each time show whether the change from one pair of keys to the next
    // falls exactly on the key.
    for (const float near : {std::nextafter(time, 0.0f), std::nextafter(time, 1.0f)}) {
      const auto& keys = gradient.Keys();
      const auto next = std::ranges::find_if(keys, [&](const Gradient::Key& key) { return key.time > near; });
      // Outside the keys there is no pair to blend, and next[-1] would reach before the first.
      if (next == keys.begin() || next == keys.end()) continue;
      const Color expected = Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, near));
      EXPECT_EQ(gradient.Evaluate(near), expected) << near;
    }
  }
}

}  // namespace
}  // namespace engine
