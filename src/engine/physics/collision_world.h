#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/bounds_index.h"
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
    /// Counts up whenever the collider is read again, so that what has not moved can be told apart.
    uint64_t reading = 0;
    Volume volume;
    Bounds bounds;
    int layer = 0;
    bool isTrigger = false;
    bool isCharacter = false;
    bool isStale = false;
    bool isAmongReadSlots = false;
    /// Whether it has been read, and so counted on its layer.
    bool isCounted = false;
  };

  CollisionWorld();

  /// Gives the collider's slot.
  int Add(Collider& collider);
  void Remove(int slot);
  void MarkStale(int slot);
  /// Reads the colliders that have changed, but for one whose reading would be of no use yet.
  void Refresh(const Collider* left = nullptr);

  int SlotCount() const { return static_cast<int>(entries.size()); }
  const Entry& At(int slot) const { return entries[slot]; }
  /// The volume of the slot's collider as it is now.
  const Volume& CurrentVolume(int slot) {
    Refresh();
    return entries[slot].volume;
  }
  /// The slots whose bounds overlap these, by serial. Valid until the next search.
  std::span<const int> Near(const Bounds& bounds, Triggers triggers);
  /// The same in no particular order, which saves the sorting, and without solids or triggers when none of them lies
  /// on a layer that meets this one. Valid until the next search.
  std::span<const int> NearInAnyOrder(const Bounds& bounds, int layer);
  /// The triggers alone, in no particular order. Valid until the next search.
  std::span<const int> NearTriggers(const Bounds& bounds);
  /// The solids that can stop this collider. Valid until the next search. The mover's own reading is left as it was,
  /// since it is about to move again.
  std::span<const Barrier> BarriersFor(const Collider& mover, const Bounds& reach);

  bool CanMeet(const Collider& collider, const Entry& other) const;
  /// Counts up with every change of the layer matrix.
  uint64_t MatrixChanges() const { return matrixChanges; }
  /// The `reading` of the entry that was read last.
  uint64_t LastReading() const { return lastReading; }
  /// The slots read since this was last called, some of them perhaps free by now.
  std::vector<int> TakeReadSlots();
  int TriggerCount() const { return triggerCount; }
  bool LayersCollide(int layer, int otherLayer) const { return !ignoredLayers.at(layer).test(otherLayer); }
  void SetLayersCollide(int layer, int otherLayer, bool collide);

 private:
  void Read(int slot);
  /// Counts the entry among those of its kind on its layer, or stops counting it.
  void Count(const Entry& entry, int change);
  void Collect(const Bounds& bounds, bool solids, bool triggers, const Collider* left = nullptr);
  void SortFoundBySerial();
  void ResetLayers();

  std::vector<Entry> entries;
  std::vector<int> freeSlots;
  std::vector<int> staleSlots;
  uint64_t lastSerial = 0;
  uint64_t lastReading = 0;
  uint64_t matrixChanges = 0;
  std::vector<int> readSlots;
  int triggerCount = 0;
  /// By kind and layer.
  std::array<std::array<int, Layers::kCount>, 2> countsOnLayers{};
  /// By kind, the layers that hold any.
  std::array<uint32_t, 2> layersHeld{};
  /// Of solids and of triggers.
  BoundsIndex boxes;
  std::array<std::bitset<Layers::kCount>, Layers::kCount> ignoredLayers;
  std::vector<int> foundSlots;
  std::vector<Barrier> foundBarriers;
};

}  // namespace engine
