#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider.h"

namespace engine {

/// Follows what overlaps each trigger from step to step, and tells both sides.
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

  /// Where a collider was at the previous step.
  struct Trail {
    uint64_t serial = 0;
    Vec3 center{};
  };

  std::vector<Pair> FindPairs();
  static void FindPairsOf(int slot, Vec3 flight, std::vector<Pair>& found);
  static std::vector<Pair> Without(const std::vector<Pair>& pairs, const std::vector<Pair>& others);
  static void Report(TriggerPhase phase, std::vector<Pair> pairs);
  static Ref<Collider> ColliderOf(Party party);

  /// Sorted by parties.
  std::vector<Pair> pairs;
  /// By slot.
  std::vector<Trail> trails;
};

}  // namespace engine
