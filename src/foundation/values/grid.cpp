/*
 * Describes the grid values to the reflection system, so that each can also be written in content
 * as a two-number array, and gives their texts and the random draw. The short form goes through
 * NamePair, which turns the array into an object keyed by field names.
 */
#include "foundation/values/grid.h"

#include "engine/core/random.h"

namespace foundation {
namespace {

Json NamePair(const Json& pair, const char* first, const char* second) {
  const Json::Array& numbers = pair.AsArray();
  if (numbers.size() != 2) throw JsonError(fmt::format("expected [{}, {}]", first, second));
  // For a Point, [3, 5] becomes x = 3 and y = 5.
  return Json::Members{{first, numbers[0]}, {second, numbers[1]}};
}

}  // namespace

void Point::Describe(Type<Point>& type) {
  type.Fields<&Point::x, &Point::y, &Point::direction>();
  // A pair has no place for `direction`; that takes the form with named fields.
  type.Shorthand([](const Json& pair) { return NamePair(pair, "x", "y"); });
}

// Leaves `direction` out, so two Points that compare unequal can share a text.
std::string Point::ToString() const { return fmt::format("x={0},y={1}", x, y); }

void IntSize::Describe(Type<IntSize>& type) {
  type.Fields<&IntSize::width, &IntSize::height>();
  type.Shorthand([](const Json& pair) { return NamePair(pair, "width", "height"); });
}

std::string IntSize::ToString() const { return fmt::format("width={0},height={1}", width, height); }

void IntRange::Describe(Type<IntRange>& type) {
  type.Fields<&IntRange::m_Min, &IntRange::m_Max>();
  type.Shorthand([](const Json& pair) { return NamePair(pair, "m_Min", "m_Max"); });
}

int IntRange::Random() const { return engine::Random::Range(m_Min, m_Max); }

}  // namespace foundation
