#include "engine/render/enabled_drawables.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Up to this many drawables enabled since the last picture, such as a hit's spark and its number, are put in place
/// one by one.
constexpr size_t kFewJoining = 8;

bool ComesFirst(const EnabledDrawables::Entry& a, const EnabledDrawables::Entry& b) {
  return World::Instance().ComesFirst(*a.drawable, *b.drawable);
}

}  // namespace

void EnabledDrawables::Add(Drawable& drawable) {
  joining.push_back({.serial = drawable.Serial(), .drawable = drawable, .layer = drawable.Self().Layer()});
}

void EnabledDrawables::Remove(Drawable& drawable) {
  const uint64_t serial = drawable.Serial();
  if (const auto found = FindFrom(ordered, serial, nextRemoval); found != ordered.end()) {
    *found = {};
    hasGaps = true;
    nextRemoval = static_cast<size_t>(found - ordered.begin()) + 1;
    return;
  }
  // The joining ones are sorted when they are taken in, so the last can fill the place.
  if (const auto found = FindFrom(joining, serial, nextJoiningRemoval); found != joining.end()) {
    nextJoiningRemoval = static_cast<size_t>(found - joining.begin());
    *found = std::move(joining.back());
    joining.pop_back();
  }
}

std::vector<EnabledDrawables::Entry>::iterator EnabledDrawables::FindFrom(std::vector<Entry>& entries, uint64_t serial,
                                                                          size_t place) {
  const auto isIt = [serial](const Entry& entry) { return entry.serial == serial; };
  const auto start = entries.begin() + static_cast<ptrdiff_t>(std::min(place, entries.size()));
  if (const auto found = std::find_if(start, entries.end(), isIt); found != entries.end()) return found;
  const auto found = std::find_if(entries.begin(), start, isIt);
  return found != start ? found : entries.end();
}

void EnabledDrawables::Wait(const Drawable& drawable, std::optional<Bounds> box) {
  if (Entry* entry = Find(drawable.Serial())) {
    entry->sightBox = box;
    MarkAround(*entry);
  }
}

void EnabledDrawables::NoteLayer(const Drawable& drawable) {
  if (Entry* entry = Find(drawable.Serial())) {
    entry->layer = drawable.Self().Layer();
    MarkAround(*entry);
  }
}

// One still joining is marked when it is taken in.
void EnabledDrawables::MarkAround(const Entry& entry) {
  if (&entry >= ordered.data() && &entry < ordered.data() + ordered.size()) MarkAround(&entry - ordered.data());
}

// A change at one place can only join, split or resize the rows that meet the places beside it.
void EnabledDrawables::MarkAround(size_t place) {
  if (ordered.empty()) return;
  place = std::min(place, ordered.size() - 1);
  const auto inOneRow = [&](size_t index) {
    return ordered[index].sightBox && ordered[index + 1].sightBox && ordered[index].layer == ordered[index + 1].layer;
  };
  size_t first = place > 0 ? place - 1 : 0;
  while (first > 0 && inOneRow(first - 1)) --first;
  while (first <= place + 1 && first < ordered.size()) first = MarkRow(first);
}

EnabledDrawables::Entry* EnabledDrawables::Find(uint64_t serial) {
  const auto isIt = [serial](const Entry& entry) { return entry.serial == serial; };
  if (const auto found = std::ranges::find_if(ordered, isIt); found != ordered.end()) return &*found;
  if (const auto found = std::ranges::find_if(joining, isIt); found != joining.end()) return &*found;
  return nullptr;
}

std::span<const EnabledDrawables::Entry> EnabledDrawables::InOrder() {
  if (std::exchange(hasGaps, false)) CloseGaps();
  if (const uint64_t moves = World::Instance().MoveRevision(); moves != movesSeen) {
    Reorder();
    movesSeen = moves;
    rowsChanged = true;
  }
  if (!joining.empty()) TakeInJoining();
  if (std::exchange(rowsChanged, false)) MarkRows();
  return ordered;
}

void EnabledDrawables::MarkRows() {
  for (size_t first = 0; first < ordered.size();) first = MarkRow(first);
}

size_t EnabledDrawables::MarkRow(size_t first) {
  Entry& head = ordered[first];
  size_t end = first + 1;
  head.rowLength = 0;
  if (!head.sightBox) return end;
  Vec3 low = head.sightBox->Min(), high = head.sightBox->Max();
  for (; end < ordered.size() && ordered[end].sightBox && ordered[end].layer == head.layer; ++end) {
    ordered[end].rowLength = 0;
    low = glm::min(low, ordered[end].sightBox->Min());
    high = glm::max(high, ordered[end].sightBox->Max());
  }
  if (end - first > 1) {
    // A little larger than the boxes, since rounding must not leave the edge of one outside.
    head.rowBox = Bounds::FromCorners(low, high);
    head.rowBox.extents += glm::abs(head.rowBox.center) * 1e-6f + 1e-4f;
    head.rowLength = static_cast<uint32_t>(end - first);
  }
  return end;
}

void EnabledDrawables::CloseGaps() {
  gapPlaces.clear();
  size_t kept = 0;
  for (size_t index = 0; index < ordered.size(); ++index) {
    if (ordered[index].serial == 0) {
      if (gapPlaces.empty() || gapPlaces.back() != kept) gapPlaces.push_back(kept);
    } else {
      if (kept != index) ordered[kept] = std::move(ordered[index]);
      ++kept;
    }
  }
  ordered.erase(ordered.begin() + static_cast<ptrdiff_t>(kept), ordered.end());
  for (const size_t place : gapPlaces) MarkAround(place);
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
  if (joining.size() <= kFewJoining) {
    // Each is put where halving the list finds its place; a merge would compare it with every entry after that.
    for (Entry& entry : joining) {
      MarkAround(ordered.insert(std::ranges::upper_bound(ordered, entry, ComesFirst), std::move(entry)) -
                 ordered.begin());
    }
  } else {
    const auto firstNew = ordered.insert(ordered.end(), joining.begin(), joining.end());
    std::inplace_merge(ordered.begin(), firstNew, ordered.end(), ComesFirst);
    rowsChanged = true;
  }
  joining.clear();
}

}  // namespace engine
