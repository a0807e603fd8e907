#include "engine/physics/trigger_tracker.h"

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

}  // namespace

void TriggerTracker::Step() {
  const std::vector<Pair> before = std::exchange(pairs, FindPairs());
  Report(TriggerPhase::Exit, Without(before, pairs));
  Report(TriggerPhase::Enter, Without(pairs, before));
  Report(TriggerPhase::Stay, pairs);
}

std::vector<TriggerTracker::Pair> TriggerTracker::FindPairs() {
  CollisionWorld& world = CollisionWorld::Instance();
  world.Refresh();
  trails.resize(world.SlotCount());
  std::vector<Pair> found;
  for (int slot = 0; slot < world.SlotCount(); ++slot) {
    const CollisionWorld::Entry& entry = world.At(slot);
    const Trail trail = std::exchange(trails[slot], {entry.serial, entry.volume.center});
    if (!entry.isTrigger) continue;
    FindPairsOf(slot, trail.serial == entry.serial ? FlightOf(entry.volume, trail.center) : Vec3{}, found);
  }
  // Two triggers find each other.
  std::ranges::sort(found, {}, [](const Pair& pair) { return std::tie(pair.parties, pair.time); });
  found.erase(std::ranges::unique(found, {}, &Pair::parties).begin(), found.end());
  return found;
}

void TriggerTracker::FindPairsOf(int slot, Vec3 flight, std::vector<Pair>& found) {
  CollisionWorld& world = CollisionWorld::Instance();
  const CollisionWorld::Entry& trigger = world.At(slot);
  for (const int otherSlot : world.Near(trigger.volume.SweptBounds(-flight), Triggers::Include)) {
    const CollisionWorld::Entry& other = world.At(otherSlot);
    if (!world.CanMeet(*trigger.collider, other)) continue;
    if (const auto time = TimeOfMeeting(trigger.volume, flight, other.volume)) {
      found.push_back({std::minmax(Party{trigger.serial, slot}, Party{other.serial, otherSlot}), *time});
    }
  }
}

std::vector<TriggerTracker::Pair> TriggerTracker::Without(const std::vector<Pair>& pairs,
                                                          const std::vector<Pair>& others) {
  std::vector<Pair> rest;
  std::ranges::set_difference(pairs, others, std::back_inserter(rest), {}, &Pair::parties, &Pair::parties);
  return rest;
}

// In the order of meeting, so that a bullet is stopped by a wall before it reaches whoever stands behind.
void TriggerTracker::Report(TriggerPhase phase, std::vector<Pair> pairs) {
  std::ranges::stable_sort(pairs, {}, &Pair::time);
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
