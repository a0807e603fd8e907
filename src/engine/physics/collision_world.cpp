/*
 * Keeps a slot for each switched-on collider, with its volume, bounds and layer as last read. A
 * change only marks the slot stale; each search goes through Collect, which reads the stale slots
 * again before it asks the box index. Searches share one list of found slots, so each overwrites
 * the result of the one before. The layer matrix is kept apart from the slots and decides which of
 * the found colliders may meet.
 */
#include "engine/physics/collision_world.h"

#include "engine/assets/content.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Keeps what merely touches, such as a character and the floor, among the results in spite of rounding.
constexpr float kBoundsMargin = 0.001f;
/// The kinds of box in the index.
constexpr int kSolid = 0;
constexpr int kTrigger = 1;

}  // namespace

/// The layer matrix that every main scene begins with.
struct CollisionSettings {
  static void Describe(Type<CollisionSettings>& type) { type.Fields<&CollisionSettings::ignoredLayers>(); }

  /// No layer of the first set meets any of the second.
  std::vector<std::array<LayerMask, 2>> ignoredLayers;
};

CollisionWorld::CollisionWorld() {
  ResetLayers();
  Scenes::MainSceneChanging().Add(this, &CollisionWorld::ResetLayers);
}

// Starts from an empty matrix, so whatever SetLayersCollide changed is dropped when the main scene
// changes.
void CollisionWorld::ResetLayers() {
  CollisionSettings settings;
  Content::Load("settings/collision.json", settings);
  ignoredLayers = {};
  ++matrixChanges;
  for (const auto& [first, second] : settings.ignoredLayers) {
    for (int layer = 0; layer < Layers::kCount; ++layer) {
      // Written both ways because lookups read one row only: with layer 2 in the first set and 5
      // in the second, row 2 gets bit 5 and row 5 gets bit 2.
      if (first.Contains(layer)) ignoredLayers[layer] |= second.bits;
      if (second.Contains(layer)) ignoredLayers[layer] |= first.bits;
    }
  }
}

int CollisionWorld::Add(Collider& collider) {
  if (freeSlots.empty()) {
    freeSlots.push_back(SlotCount());
    entries.emplace_back();
  }
  const int slot = freeSlots.back();
  freeSlots.pop_back();
  // The slot may still be listed in readSlots from its previous collider, so that flag is carried
  // over; clearing it would let the slot be listed twice.
  entries[slot] = {.collider = collider,
                   .serial = ++lastSerial,
                   .isCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr,
                   .isAmongReadSlots = entries[slot].isAmongReadSlots};
  MarkStale(slot);
  return slot;
}

void CollisionWorld::Remove(int slot) {
  // An entry that was never read has isTrigger false and isCounted false, so nothing is taken off
  // for it.
  triggerCount -= entries[slot].isTrigger;
  if (entries[slot].isCounted) Count(entries[slot], -1);
  boxes.Remove(slot);
  entries[slot] = {.isAmongReadSlots = entries[slot].isAmongReadSlots};
  freeSlots.push_back(slot);
}

void CollisionWorld::MarkStale(int slot) {
  if (!std::exchange(entries[slot].isStale, true)) staleSlots.push_back(slot);
}

void CollisionWorld::Refresh(const Collider* left) {
  int leftSlot = -1;
  // A slot can be listed though it is free by now, or twice if it was reused; isStale lets it be
  // read once at most, and not while free.
  for (const int slot : staleSlots) {
    Entry& entry = entries[slot];
    if (left && entry.collider.Get() == left && entry.isStale) {
      leftSlot = slot;
    } else if (std::exchange(entry.isStale, false)) {
      Read(slot);
    }
  }
  staleSlots.clear();
  // The flag of the slot left out is still set, so MarkStale would not list it again; it has to
  // stay listed here.
  if (leftSlot >= 0) staleSlots.push_back(leftSlot);
}

void CollisionWorld::Read(int slot) {
  Entry& entry = entries[slot];
  const Collider& collider = *entry.collider;
  if (entry.isTrigger != collider.IsTrigger()) triggerCount += collider.IsTrigger() ? 1 : -1;
  const int layer = collider.Self().Layer();
  if (!entry.isCounted || entry.isTrigger != collider.IsTrigger() || entry.layer != layer) {
    // Must come before the kind and layer are overwritten, since Count finds the old tally by
    // them.
    if (entry.isCounted) Count(entry, -1);
    entry.isTrigger = collider.IsTrigger();
    entry.layer = layer;
    entry.isCounted = true;
    Count(entry, 1);
  }
  entry.reading = ++lastReading;
  if (!std::exchange(entry.isAmongReadSlots, true)) readSlots.push_back(slot);
  // Worked out whole before it is stored, which spares the processor reading back what it has only half written.
  const Volume volume = collider.WorldVolume();
  Bounds bounds = volume.WorldBounds();
  bounds.extents += kBoundsMargin;
  entry.volume = volume;
  entry.bounds = bounds;
  // A box that is not a number overlaps nothing.
  if (std::isfinite(SquaredLength(bounds.Max()))) {
    boxes.Place(slot, bounds, entry.isTrigger ? kTrigger : kSolid);
  } else {
    // Also drops the box of an earlier reading, which searches would otherwise still find.
    boxes.Remove(slot);
  }
}

// Keeps a layer's bit set while its count is above 0: two solids on layer 3 hold bit 8, which
// stays when one goes and is cleared with the last.
void CollisionWorld::Count(const Entry& entry, int change) {
  const int kind = entry.isTrigger ? kTrigger : kSolid;
  int& count = countsOnLayers[kind][entry.layer];
  count += change;
  const uint32_t bit = 1u << entry.layer;
  layersHeld[kind] = count > 0 ? layersHeld[kind] | bit : layersHeld[kind] & ~bit;
}

std::vector<int> CollisionWorld::TakeReadSlots() {
  // With the flags cleared, the next reading of a slot lists it again.
  for (const int slot : readSlots) entries[slot].isAmongReadSlots = false;
  return std::exchange(readSlots, {});
}

std::span<const int> CollisionWorld::Near(const Bounds& bounds, Triggers triggers) {
  Collect(bounds, true, triggers == Triggers::Include);
  SortFoundBySerial();
  return foundSlots;
}

std::span<const int> CollisionWorld::NearInAnyOrder(const Bounds& bounds, int layer) {
  // If this layer ignores layer 1 and all triggers lie on layer 1, the masks share no bit and
  // triggers are not searched. Slots on ignored layers can still turn up among the rest, so
  // callers check CanMeet.
  const uint32_t met = ~static_cast<uint32_t>(ignoredLayers.at(layer).to_ulong());
  Collect(bounds, (met & layersHeld[kSolid]) != 0, (met & layersHeld[kTrigger]) != 0);
  return foundSlots;
}

std::span<const int> CollisionWorld::NearTriggers(const Bounds& bounds) {
  Collect(bounds, false, true);
  return foundSlots;
}

void CollisionWorld::Collect(const Bounds& bounds, bool solids, bool triggers, const Collider* left) {
  Refresh(left);
  foundSlots.clear();
  boxes.Collect(bounds, (solids ? 1u << kSolid : 0) | (triggers ? 1u << kTrigger : 0), foundSlots);
}

void CollisionWorld::SortFoundBySerial() {
  // Slots are reused, so only the serial gives the order of switching on.
  std::ranges::sort(foundSlots, {}, [&](int slot) { return entries[slot].serial; });
}

std::span<const Barrier> CollisionWorld::BarriersFor(const Collider& mover, const Bounds& reach) {
  foundBarriers.clear();
  // The mover meets nothing of its own, so its reading may wait until it has moved.
  Collect(reach, true, false, &mover);
  SortFoundBySerial();
  for (const int slot : foundSlots) {
    const Entry& entry = entries[slot];
    if (CanMeet(mover, entry) && !entry.collider->Self().IsWithin(mover.Self())) {
      foundBarriers.emplace_back(entry.volume, entry.bounds, entry.isCharacter);
    }
  }
  return foundBarriers;
}

// The other side's layer is the one last read, and its collider is dereferenced, so the entry must
// be refreshed and its slot occupied.
bool CollisionWorld::CanMeet(const Collider& collider, const Entry& other) const {
  return &collider != other.collider.Get() && LayersCollide(collider.Self().Layer(), other.layer) &&
         !collider.Ignores(*other.collider);
}

void CollisionWorld::SetLayersCollide(int layer, int otherLayer, bool collide) {
  // A layer out of range throws std::out_of_range before either row has changed.
  ignoredLayers.at(layer).set(otherLayer, !collide);
  ignoredLayers.at(otherLayer).set(layer, !collide);
  ++matrixChanges;
}

}  // namespace engine
