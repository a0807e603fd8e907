#include "engine/render/enabled_drawables.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

bool ComesFirst(const EnabledDrawables::Entry& a, const EnabledDrawables::Entry& b) {
  return World::Instance().ComesFirst(*a.drawable, *b.drawable);
}

}  // namespace

void EnabledDrawables::Add(Drawable& drawable) {
  joining.push_back({.serial = drawable.Serial(), .drawable = drawable, .layer = drawable.Self().Layer()});
}

void EnabledDrawables::Remove(Drawable& drawable) {
  const auto isIt = [serial = drawable.Serial()](const Entry& entry) { return entry.serial == serial; };
  if (const auto found = std::ranges::find_if(ordered, isIt); found != ordered.end()) {
    *found = {};
    hasGaps = true;
    return;
  }
  std::erase_if(joining, isIt);
}

void EnabledDrawables::Wait(const Drawable& drawable, std::optional<Bounds> box) {
  if (Entry* entry = Find(drawable.Serial())) entry->sightBox = box;
}

void EnabledDrawables::NoteLayer(const Drawable& drawable) {
  if (Entry* entry = Find(drawable.Serial())) entry->layer = drawable.Self().Layer();
}

EnabledDrawables::Entry* EnabledDrawables::Find(uint64_t serial) {
  const auto isIt = [serial](const Entry& entry) { return entry.serial == serial; };
  if (const auto found = std::ranges::find_if(ordered, isIt); found != ordered.end()) return &*found;
  if (const auto found = std::ranges::find_if(joining, isIt); found != joining.end()) return &*found;
  return nullptr;
}

std::span<const EnabledDrawables::Entry> EnabledDrawables::InOrder() {
  if (std::exchange(hasGaps, false)) std::erase_if(ordered, [](const Entry& entry) { return entry.serial == 0; });
  if (const uint64_t moves = World::Instance().MoveRevision(); moves != movesSeen) {
    Reorder();
    movesSeen = moves;
  }
  if (!joining.empty()) TakeInJoining();
  return ordered;
}

void EnabledDrawables::Reorder() {
  for (auto next = ordered.begin(); next != ordered.end(); ++next) {
    auto place = next;
    while (place != ordered.begin() && ComesFirst(*next, *std::prev(place))) --place;
    std::rotate(place, next, std::next(next));
  }
}

void EnabledDrawables::TakeInJoining() {
  // Those that came in one activation are mostly in order already.
  std::ranges::stable_sort(joining, ComesFirst);
  const auto firstNew = ordered.insert(ordered.end(), joining.begin(), joining.end());
  std::inplace_merge(ordered.begin(), firstNew, ordered.end(), ComesFirst);
  joining.clear();
}

}  // namespace engine
