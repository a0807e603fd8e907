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

void CollisionWorld::ResetLayers() {
  CollisionSettings settings;
  Content::Load("settings/collision.json", settings);
  ignoredLayers = {};
  ++matrixChanges;
  for (const auto& [first, second] : settings.ignoredLayers) {
    for (int layer = 0; layer < Layers::kCount; ++layer) {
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
  entries[slot] = {.collider = collider,
                   .serial = ++lastSerial,
                   .isCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr,
                   .isAmongReadSlots = entries[slot].isAmongReadSlots};
  MarkStale(slot);
  return slot;
}

void CollisionWorld::Remove(int slot) {
  triggerCount -= entries[slot].isTrigger;
  boxes.Remove(slot);
  entries[slot] = {.isAmongReadSlots = entries[slot].isAmongReadSlots};
  freeSlots.push_back(slot);
}

void CollisionWorld::MarkStale(int slot) {
  if (!std::exchange(entries[slot].isStale, true)) staleSlots.push_back(slot);
}

void CollisionWorld::Refresh() {
  for (const int slot : staleSlots) {
    if (std::exchange(entries[slot].isStale, false)) Read(slot);
  }
  staleSlots.clear();
}

void CollisionWorld::Read(int slot) {
  Entry& entry = entries[slot];
  const Collider& collider = *entry.collider;
  if (entry.isTrigger != collider.IsTrigger()) triggerCount += collider.IsTrigger() ? 1 : -1;
  entry.isTrigger = collider.IsTrigger();
  entry.reading = ++lastReading;
  if (!std::exchange(entry.isAmongReadSlots, true)) readSlots.push_back(slot);
  entry.layer = collider.Self().Layer();
  entry.volume = collider.WorldVolume();
  entry.bounds = entry.volume.WorldBounds();
  entry.bounds.extents += kBoundsMargin;
  // A box that is not a number overlaps nothing.
  if (std::isfinite(SquaredLength(entry.bounds.Max()))) {
    boxes.Place(slot, entry.bounds, entry.isTrigger ? kTrigger : kSolid);
  } else {
    boxes.Remove(slot);
  }
}

std::vector<int> CollisionWorld::TakeReadSlots() {
  for (const int slot : readSlots) entries[slot].isAmongReadSlots = false;
  return std::exchange(readSlots, {});
}

std::span<const int> CollisionWorld::Near(const Bounds& bounds, Triggers triggers) {
  Collect(bounds, true, triggers == Triggers::Include);
  std::ranges::sort(foundSlots, {}, [&](int slot) { return entries[slot].serial; });
  return foundSlots;
}

std::span<const int> CollisionWorld::NearInAnyOrder(const Bounds& bounds) {
  Collect(bounds, true, true);
  return foundSlots;
}

std::span<const int> CollisionWorld::NearTriggers(const Bounds& bounds) {
  Collect(bounds, false, true);
  return foundSlots;
}

void CollisionWorld::Collect(const Bounds& bounds, bool solids, bool triggers) {
  Refresh();
  foundSlots.clear();
  boxes.Collect(bounds, (solids ? 1u << kSolid : 0) | (triggers ? 1u << kTrigger : 0), foundSlots);
}

std::span<const Barrier> CollisionWorld::BarriersFor(const Collider& mover, const Bounds& reach) {
  foundBarriers.clear();
  for (const int slot : Near(reach, Triggers::Ignore)) {
    const Entry& entry = entries[slot];
    if (CanMeet(mover, entry) && !entry.collider->Self().IsWithin(mover.Self())) {
      foundBarriers.emplace_back(entry.volume, entry.bounds, entry.isCharacter);
    }
  }
  return foundBarriers;
}

bool CollisionWorld::CanMeet(const Collider& collider, const Entry& other) const {
  return &collider != other.collider.Get() && LayersCollide(collider.Self().Layer(), other.layer) &&
         !collider.Ignores(*other.collider);
}

void CollisionWorld::SetLayersCollide(int layer, int otherLayer, bool collide) {
  ignoredLayers.at(layer).set(otherLayer, !collide);
  ignoredLayers.at(otherLayer).set(layer, !collide);
  ++matrixChanges;
}

}  // namespace engine
