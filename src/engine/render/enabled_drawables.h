#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/drawable.h"

namespace engine {

/// The drawables that are enabled on active objects, in the order in which a walk of the scenes would find them: what a
/// picture draws, kept up as drawables are enabled and disabled, so that no picture walks the scenes.
class EnabledDrawables : public Service<EnabledDrawables> {
 public:
  struct Entry {
    /// The drawable's, so that taking one out reads no other drawable.
    uint64_t serial = 0;
    Ref<Drawable> drawable;
    /// While it is set, only a picture that sees this box has the drawable draw.
    std::optional<Bounds> sightBox;
    /// Its object's, so that a camera that does not see the layer passes over a waiting one without reading it.
    int layer = 0;
    /// On the first of two or more waiting ones side by side on one layer, such as a torch's flames and light: how many
    /// they are, and a box around theirs, so that a picture that does not see it passes over all of them at once.
    uint32_t rowLength = 0;
    Bounds rowBox;
  };

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  /// Without a box, it is drawn by every picture again.
  void Wait(const Drawable& drawable, std::optional<Bounds> box);
  void NoteLayer(const Drawable& drawable);
  /// One that is disabled while the list is walked reads as null there; the list is tidied when it is next asked for.
  std::span<const Entry> InOrder();

 private:
  /// Puts back in place what the tree's moves have left out of order. Moves are rare and most go a short way, which an
  /// insertion sort is quick at.
  void Reorder();
  void TakeInJoining();
  Entry* Find(uint64_t serial);
  void MarkRows();
  /// Rows are the longest runs of waiting ones on one layer, so one can be marked alone from its first. Tells where
  /// the next begins.
  size_t MarkRow(size_t first);
  /// Marks again the rows that a change of that entry, or one that came or went at that place, can have touched.
  void MarkAround(const Entry& entry);
  void MarkAround(size_t place);
  /// Takes out those that were disabled, and marks the rows where they were.
  void CloseGaps();
  /// The entry of that serial, looked for first from that place on.
  static std::vector<Entry>::iterator FindFrom(std::vector<Entry>& entries, uint64_t serial, size_t place);

  std::vector<Entry> ordered;
  /// Enabled since the list was last asked for, in no particular order.
  std::vector<Entry> joining;
  /// The moves that `ordered` is in order for.
  uint64_t movesSeen = 0;
  bool hasGaps = false;
  /// Just after the entry taken out last. A tree that goes out goes in the order of the list, so that each of its
  /// drawables is found a step or two from the one before, rather than after a walk of the whole list.
  size_t nextRemoval = 0;
  /// The same for `joining`, which holds all that were enabled while no picture was drawn, as in a headless run.
  size_t nextJoiningRemoval = 0;
  /// Whether all the rows of waiting ones are to be marked again, after changes all over the list.
  bool rowsChanged = false;
  /// Scratch for CloseGaps.
  std::vector<size_t> gapPlaces;
};

}  // namespace engine
