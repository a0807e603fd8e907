#include "engine/physics/trigger_tracker.h"

#include <numeric>

#include "engine/physics/collision_world.h"

namespace engine {
namespace {

/// A trigger that has gone farther than this in one step was put there, and has met nothing on the way.
constexpr float kLongestFlight = 5;

/// The way that a trigger has come, if it is long enough to skip something.
Vec3 FlightOf(const Volume& volume, Vec3 from) {
  const float length = glm::distance(from, volume.center);
  return length > volume.InnerRadius() && length <= kLongestFlight ? volume.center - from : Vec3{};
}

/// When, in 0..1, a trigger that has flown to `volume` met the other.
std::optional<float> TimeOfMeeting(const Volume& volume, Vec3 flight, const Volume& other) {
  if (flight != Vec3{}) {
    const Volume start = volume.MovedBy(-flight);
    const auto impact = Overlap(start, other) ? std::nullopt : Sweep(start, flight, other);
    if (impact) return impact->fraction;
  }
  return Overlap(volume, other) ? std::optional(1.0f) : std::nullopt;
}

void TellComponents(SceneObject& object, TriggerPhase phase, Collider& other) {
  if (!object.TakesTrigger(phase)) return;
  for (int index = 0; index < object.ComponentCount() && object.IsActiveInHierarchy(); ++index) {
    object.ComponentAt(index).DeliverTrigger(phase, other);
  }
}

void Tell(Collider& collider, TriggerPhase phase, Collider& other) {
  SceneObject& object = collider.Self();
  if (!object.IsActiveInHierarchy()) return;
  SceneObject& owner = collider.Owner();
  TellComponents(object, phase, other);
  if (&owner != &object) TellComponents(owner, phase, other);
}

/// Whether either object that hears of this collider's overlaps takes the phase.
bool IsHeard(const Collider& collider, TriggerPhase phase) {
  return collider.Self().TakesTrigger(phase) || collider.Owner().TakesTrigger(phase);
}

}  // namespace

void TriggerTracker::Step() {
  const std::vector<Pair> before = std::exchange(pairs, FindPairs());
  Report(TriggerPhase::Exit, Without(before, pairs));
  Report(TriggerPhase::Enter, Without(pairs, before));
  Report(TriggerPhase::Stay, Staying(pairs));
}

std::vector<TriggerTracker::Pair> TriggerTracker::FindPairs() {
  CollisionWorld& world = CollisionWorld::Instance();
  world.Refresh();
  trails.resize(world.SlotCount());
  // A change of the layer matrix may part or join any two, so then everything counts as moved.
  const bool matrixChanged = std::exchange(matrixChanges, world.MatrixChanges()) != world.MatrixChanges();
  restingUpTo = matrixChanged ? 0 : std::exchange(lastReading, world.LastReading());
  lastReading = world.LastReading();
  std::vector<Pair> fresh;
  const std::vector<int> moved = MovedSlots(matrixChanged);
  std::vector<int> flown;
  for (const int slot : moved) {
    const CollisionWorld::Entry& entry = world.At(slot);
    const Trail trail = std::exchange(trails[slot], {entry.serial, entry.volume.center});
    if (!entry.isTrigger) continue;
    NoteFlight(slot, trail.serial == entry.serial ? FlightOf(entry.volume, trail.center) : Vec3{});
    flown.push_back(slot);
  }
  FindPairsOfFlown(flown, fresh);
  if (world.TriggerCount() > std::ssize(flown)) {
    for (const int slot : moved) {
      if (!world.At(slot).isTrigger) FindRestingTriggersOf(slot, fresh);
    }
  }
  // Two triggers find each other.
  std::ranges::sort(fresh, {}, [](const Pair& pair) { return std::tie(pair.parties, pair.time); });
  fresh.erase(std::ranges::unique(fresh, {}, &Pair::parties).begin(), fresh.end());
  // A pair that was found again has a side that moved, so it is not among those carried over.
  std::vector<Pair> carried, found;
  std::ranges::copy_if(pairs, std::back_inserter(carried), [&](const Pair& pair) {
    return HasRested(pair.parties.first) && HasRested(pair.parties.second);
  });
  for (Pair& pair : carried) pair.time = 1;
  std::ranges::merge(carried, fresh, std::back_inserter(found), {}, &Pair::parties, &Pair::parties);
  return found;
}

std::vector<int> TriggerTracker::MovedSlots(bool all) const {
  CollisionWorld& world = CollisionWorld::Instance();
  // The world lists each slot once however often it was read, and what the slots meet is sorted afterwards, so they
  // need no order.
  std::vector<int> moved = world.TakeReadSlots();
  if (all) {
    moved.resize(world.SlotCount());
    std::iota(moved.begin(), moved.end(), 0);
  }
  std::erase_if(moved, [&](int slot) { return !world.At(slot).collider; });
  return moved;
}

void TriggerTracker::NoteFlight(int slot, Vec3 way) {
  if (slot >= std::ssize(flights)) flights.resize(slot + 1);
  const Bounds& bounds = CollisionWorld::Instance().At(slot).bounds;
  flights[slot] = {way, {bounds.center - way / 2.0f, bounds.extents + glm::abs(way) / 2.0f}};
}

void TriggerTracker::FindPairsOfFlown(std::span<const int> flown, std::vector<Pair>& found) const {
  CollisionWorld& world = CollisionWorld::Instance();
  for (const int slot : flown) {
    const CollisionWorld::Entry& trigger = world.At(slot);
    const Flight& flight = flights[slot];
    for (const int otherSlot : world.NearInAnyOrder(flight.bounds, trigger.layer)) {
      const CollisionWorld::Entry& other = world.At(otherSlot);
      if (!world.CanMeet(*trigger.collider, other)) continue;
      if (const auto time = TimeOfMeeting(trigger.volume, flight.way, other.volume)) {
        found.push_back({std::minmax(Party{trigger.serial, slot}, Party{other.serial, otherSlot}), *time});
      }
    }
  }
}

void TriggerTracker::FindRestingTriggersOf(int slot, std::vector<Pair>& found) const {
  CollisionWorld& world = CollisionWorld::Instance();
  const CollisionWorld::Entry& solid = world.At(slot);
  for (const int triggerSlot : world.NearTriggers(solid.volume.WorldBounds())) {
    const CollisionWorld::Entry& trigger = world.At(triggerSlot);
    if (HasRested({trigger.serial, triggerSlot}) && world.CanMeet(*trigger.collider, solid) &&
        Overlap(trigger.volume, solid.volume)) {
      found.push_back({std::minmax(Party{trigger.serial, triggerSlot}, Party{solid.serial, slot})});
    }
  }
}

bool TriggerTracker::HasRested(Party party) const {
  const CollisionWorld::Entry& entry = CollisionWorld::Instance().At(party.slot);
  return entry.serial == party.serial && entry.reading <= restingUpTo;
}

std::vector<TriggerTracker::Pair> TriggerTracker::Without(const std::vector<Pair>& pairs,
                                                          const std::vector<Pair>& others) {
  std::vector<Pair> rest;
  std::ranges::set_difference(pairs, others, std::back_inserter(rest), {}, &Pair::parties, &Pair::parties);
  return rest;
}

// Overlaps last long, and most of them concern nobody for as long as they last.
std::vector<TriggerTracker::Pair> TriggerTracker::Staying(const std::vector<Pair>& pairs) {
  std::vector<Pair> heard;
  std::ranges::copy_if(pairs, std::back_inserter(heard), [](const Pair& pair) {
    const Ref<Collider> first = ColliderOf(pair.parties.first), second = ColliderOf(pair.parties.second);
    return first && second && (IsHeard(*first, TriggerPhase::Stay) || IsHeard(*second, TriggerPhase::Stay));
  });
  return heard;
}

// In the order of meeting, so that a bullet is stopped by a wall before it reaches whoever stands behind.
void TriggerTracker::Report(TriggerPhase phase, std::vector<Pair> pairs) {
  if (!std::ranges::is_sorted(pairs, {}, &Pair::time)) std::ranges::stable_sort(pairs, {}, &Pair::time);
  for (const Pair& pair : pairs) {
    const Ref<Collider> first = ColliderOf(pair.parties.first), second = ColliderOf(pair.parties.second);
    if (!first || !second) continue;
    Tell(*first, phase, *second);
    Tell(*second, phase, *first);
  }
}

Ref<Collider> TriggerTracker::ColliderOf(Party party) {
  const CollisionWorld::Entry& entry = CollisionWorld::Instance().At(party.slot);
  return entry.serial == party.serial ? entry.collider : nullptr;
}

}  // namespace engine
