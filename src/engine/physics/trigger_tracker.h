#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider.h"

namespace engine {

/// Follows what overlaps each trigger from step to step, and tells the components of both sides that take the report.
/// Two colliders that have both stayed as they were since the last step are not tested again: whether they overlap is
/// carried over.
class TriggerTracker : public Service<TriggerTracker> {
 public:
  void Step();

 private:
  /// One spell of a collider being switched on. Once it is over, nothing more is reported about it.
  struct Party {
    auto operator<=>(const Party&) const = default;

    uint64_t serial = 0;
    int slot = 0;
  };

  /// Two colliders that overlap, the older first.
  struct Pair {
    std::pair<Party, Party> parties;
    /// How far through the step they met.
    float time = 1;
  };

  /// Where a collider was when it last moved.
  struct Trail {
    uint64_t serial = 0;
    Vec3 center{};
  };

  /// The way that a trigger went in the step that it last moved in.
  struct Flight {
    Vec3 way{};
    Bounds bounds;
  };

  std::vector<Pair> FindPairs();
  /// The slots whose colliders have come or been read again since the last step, or else all of them, each once.
  std::vector<int> MovedSlots(bool all) const;
  void NoteFlight(int slot, Vec3 way);
  /// The pairs that the triggers which moved now make with anything.
  void FindPairsOfFlown(std::span<const int> flown, std::vector<Pair>& found) const;
  /// The triggers that have stayed as they were and that a solid which has moved now overlaps.
  void FindRestingTriggersOf(int slot, std::vector<Pair>& found) const;
  bool HasRested(Party party) const;
  static std::vector<Pair> Without(const std::vector<Pair>& pairs, const std::vector<Pair>& others);
  /// The pairs whose overlap either side takes `Stay` reports of.
  static std::vector<Pair> Staying(const std::vector<Pair>& pairs);
  static void Report(TriggerPhase phase, std::vector<Pair> pairs);
  static Ref<Collider> ColliderOf(Party party);

  /// Sorted by parties.
  std::vector<Pair> pairs;
  /// By slot.
  std::vector<Trail> trails;
  /// By slot.
  std::vector<Flight> flights;
  uint64_t matrixChanges = 0;
  uint64_t lastReading = 0;
  /// A collider last read at this reading or before has stayed as it was since the previous step.
  uint64_t restingUpTo = 0;
};

}  // namespace engine
