#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/bounds_tree.h"
#include "engine/physics/character_motion.h"
#include "engine/physics/physics.h"

namespace engine {

/// Knows where the switched-on colliders are, and which may meet which. The game goes through `Physics`.
class CollisionWorld : public Service<CollisionWorld>, public Object {
 public:
  /// A collider, for as long as it stays switched on.
  struct Entry {
    Ref<Collider> collider;
    /// Counts up with every switching on; 0 in a free slot.
    uint64_t serial = 0;
    Volume volume;
    Bounds bounds;
    int layer = 0;
    bool isTrigger = false;
    bool isCharacter = false;
    bool isStale = false;
  };

  CollisionWorld();

  /// Gives the collider's slot.
  int Add(Collider& collider);
  void Remove(int slot);
  void MarkStale(int slot);
  /// Reads the colliders that have changed.
  void Refresh();

  int SlotCount() const { return static_cast<int>(entries.size()); }
  const Entry& At(int slot) const { return entries[slot]; }
  /// The slots whose bounds overlap these, by serial. Valid until the next search.
  std::span<const int> Near(const Bounds& bounds, Triggers triggers);
  /// The solids that can stop this collider. Valid until the next search.
  std::span<const Barrier> BarriersFor(const Collider& mover, const Bounds& reach);

  bool CanMeet(const Collider& collider, const Entry& other) const;
  bool LayersCollide(int layer, int otherLayer) const { return !ignoredLayers.at(layer).test(otherLayer); }
  void SetLayersCollide(int layer, int otherLayer, bool collide);

 private:
  void Read(int slot);
  void ResetLayers();
  BoundsTree& TreeOf(const Entry& entry) { return entry.isTrigger ? triggerTree : solidTree; }

  std::vector<Entry> entries;
  std::vector<int> freeSlots;
  std::vector<int> staleSlots;
  uint64_t lastSerial = 0;
  BoundsTree solidTree;
  BoundsTree triggerTree;
  std::array<std::bitset<Layers::kCount>, Layers::kCount> ignoredLayers;
  std::vector<int> foundSlots;
  std::vector<Barrier> foundBarriers;
};

}  // namespace engine
