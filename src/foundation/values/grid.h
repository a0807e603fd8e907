#pragma once

#include <string>

#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace foundation {

enum class Direction { North, East, South, West, None };

/// A cell of a grid and a way to face. Sums and differences face north.
struct Point {
  static const Point North, South, West, East;

  static void Describe(Type<Point>& type);
  std::string ToString() const;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr bool operator==(const Point&) const = default;

  int x = 0;
  int y = 0;
  Direction direction = Direction::North;
};

inline constexpr Point Point::North{0, 1};
inline constexpr Point Point::South{0, -1};
inline constexpr Point Point::West{-1, 0};
inline constexpr Point Point::East{1, 0};

/// In content, [width, height].
struct IntSize {
  static void Describe(Type<IntSize>& type);
  std::string ToString() const;
  constexpr bool operator==(const IntSize&) const = default;

  int width = 0;
  int height = 0;
};

/// In content, [m_Min, m_Max].
struct IntRange {
  static void Describe(Type<IntRange>& type);
  /// Excludes `m_Max`.
  int Random() const;

  int m_Min = 0;
  int m_Max = 0;
};

}  // namespace foundation
