/*
 * Packs a set of phases into one byte, one bit per phase, so that joining and testing sets are
 * plain bit operations that also work in constant expressions.
 */
#pragma once

#include <cstdint>

namespace engine {

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

/// A set of trigger phases: the reports that a component takes.
class TriggerPhases {
 public:
  constexpr TriggerPhases() = default;
  /// A set of one.
  constexpr TriggerPhases(TriggerPhase phase) : bits(uint8_t(1 << int(phase))) {}
  // Enter, Stay and Exit take bits 0, 1 and 2, so the full set is 1 + 2 + 4 = 7; a further phase
  // would need a larger number here.
  static constexpr TriggerPhases All() { return FromBits(7); }

  constexpr bool Has(TriggerPhase phase) const { return (bits & TriggerPhases(phase).bits) != 0; }
  constexpr bool operator==(const TriggerPhases&) const = default;
  constexpr TriggerPhases operator|(TriggerPhases other) const { return FromBits(bits | other.bits); }
  constexpr TriggerPhases& operator|=(TriggerPhases other) { return *this = *this | other; }

 private:
  static constexpr TriggerPhases FromBits(int bits) {
    TriggerPhases phases;
    phases.bits = uint8_t(bits);
    return phases;
  }

  uint8_t bits = 0;
};

// Lets a bare phase stand on the left: Enter | Stay gives 1 | 2 = 3.
constexpr TriggerPhases operator|(TriggerPhase phase, TriggerPhases others) { return TriggerPhases(phase) | others; }

}  // namespace engine
