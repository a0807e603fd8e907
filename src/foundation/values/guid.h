#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

#include "foundation/namespaces.h"

namespace foundation {

/// A globally unique identifier: sixteen bytes, in the order in which its text spells them.
struct Guid {
  /// The number in the high half of the seventh byte; 4 for one drawn at random.
  int Version() const { return bytes[6] >> 4; }
  /// 36 characters: lower-case hex digits in groups of 8, 4, 4, 4 and 12, joined by hyphens.
  std::string ToString() const;
  auto operator<=>(const Guid&) const = default;

  std::array<uint8_t, 16> bytes{};
};

}  // namespace foundation
