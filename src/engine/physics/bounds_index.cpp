#include "engine/physics/bounds_index.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace engine {
namespace {

/// Each box is kept in the cells across the ground that it covers, in the grid of the finest level whose cells it spans
/// no more than 16 of each way: characters, bullets, walls and the floors of rooms in cells of 4 m, so that most
/// searches read a single grid; only what is larger than 64 m goes into the coarser ones. Finding and moving a box
/// takes a few steps, and no walk down a tree.
constexpr std::array<float, 4> kCellSizes{4, 16, 128, 1024};
constexpr int kWidestInCells = 16;
/// Boxes that reach beyond this, or span more than the coarsest cells allow, are merely listed: there are hardly any.
constexpr float kFarthest = 1e6f;
/// A search that covers more cells than this of a level tests every box of that level instead.
constexpr int64_t kMostCellsSearched = 64;

/// The cells that a box covers, first and last along x and along z.
struct CellRange {
  bool Holds(int x, int z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
  bool IsNarrow() const { return x1 - x0 < kWidestInCells && z1 - z0 < kWidestInCells; }
  int64_t Count() const { return int64_t{x1 - x0 + 1} * (z1 - z0 + 1); }
  bool operator==(const CellRange&) const = default;

  int x0 = 0;
  int z0 = 0;
  int x1 = 0;
  int z1 = 0;
};

/// Within kFarthest, the quotient fits a float's integer range, so this is floor without the library call. The sizes
/// are powers of two, so multiplying by the inverse divides exactly.
int CellOf(float coordinate, float inverseSize) {
  const float quotient = coordinate * inverseSize;
  const int truncated = static_cast<int>(quotient);
  return truncated - (quotient < static_cast<float>(truncated));
}

/// None for bounds that are not numbers, lie too far out or are turned inside out.
std::optional<CellRange> CellsOf(Vec3 min, Vec3 max, int level) {
  if (!(min.x >= -kFarthest && min.z >= -kFarthest && max.x <= kFarthest && max.z <= kFarthest)) return std::nullopt;
  const float inverseSize = 1 / kCellSizes[level];
  const CellRange cells{CellOf(min.x, inverseSize), CellOf(min.z, inverseSize), CellOf(max.x, inverseSize),
                        CellOf(max.z, inverseSize)};
  if (cells.x1 < cells.x0 || cells.z1 < cells.z0) return std::nullopt;
  return cells;
}

/// Whether two boxes overlap is hard to foretell, so this takes no branch for each comparison.
bool Overlap(Vec3 min, Vec3 max, Vec3 otherMin, Vec3 otherMax) {
  return (int{min.x <= otherMax.x} & int{min.y <= otherMax.y} & int{min.z <= otherMax.z} & int{otherMin.x <= max.x} &
          int{otherMin.y <= max.y} & int{otherMin.z <= max.z}) != 0;
}

}  // namespace

struct BoundsIndex::Leaf {
  static constexpr int kNowhere = -1;
  static constexpr int kListed = std::ssize(kCellSizes);

  Vec3 min{};
  Vec3 max{};
  CellRange cells;
  /// The grid's level, or one of the two above.
  int8_t level = kNowhere;
  uint8_t kind = 0;
};

/// One level's cells, laid out over a window that grows to take in whatever comes. A cell lists the indices of its
/// boxes, those of kind 0 first, so that a search can read them alone or pass over them, and a box that moves within
/// its cells changes nothing here.
struct BoundsIndex::Grid {
  bool IsEmpty() const { return boxes == 0; }
  const CellRange& Window() const { return window; }

  /// Whether the window holds the cells, once grown if need be.
  bool Takes(const CellRange& range) {
    if (boxes > 0 && window.Holds(range.x0, range.z0) && window.Holds(range.x1, range.z1)) return true;
    const CellRange wanted = boxes > 0 ? Union(window, range) : range;
    const int margin = std::max({kWindowMargin, (wanted.x1 - wanted.x0) / 2, (wanted.z1 - wanted.z0) / 2});
    CellRange roomy{wanted.x0 - margin, wanted.z0 - margin, wanted.x1 + margin, wanted.z1 + margin};
    if (roomy.Count() > kMostWindowCells) roomy = wanted;
    if (roomy.Count() > kMostWindowCells) return false;
    Relay(roomy);
    return true;
  }

  /// The indices of the cell: all of them, or only those of kind 0, or only those of the other kinds.
  std::span<const int> At(int x, int z, bool firstKind, bool otherKinds) const {
    const Cell& cell = cells[CellIndex(x, z)];
    const std::span<const int> all = cell.indices;
    return firstKind ? all.first(otherKinds ? all.size() : cell.firstKindCount) : all.subspan(cell.firstKindCount);
  }

  void Add(int index, const CellRange& range, bool firstKind) {
    ++boxes;
    AddTo(index, range, firstKind);
  }

  void Drop(int index, const CellRange& range, bool firstKind) {
    --boxes;
    DropFrom(index, range, firstKind);
  }

  void Move(int index, const CellRange& from, const CellRange& to, bool firstKind) {
    if (from == to) return;
    DropFrom(index, from, firstKind, &to);
    AddTo(index, to, firstKind, &from);
  }

 private:
  struct Cell {
    std::vector<int> indices;
    size_t firstKindCount = 0;
  };

  /// Room that a window is given beyond what it must hold, in cells, so that it seldom grows.
  static constexpr int kWindowMargin = 4;
  /// A box that would stretch the window beyond this many cells goes to a coarser level.
  static constexpr int64_t kMostWindowCells = int64_t{1} << 16;

  static CellRange Union(const CellRange& one, const CellRange& other) {
    return {std::min(one.x0, other.x0), std::min(one.z0, other.z0), std::max(one.x1, other.x1),
            std::max(one.z1, other.z1)};
  }

  size_t CellIndex(int x, int z) const { return size_t(x - window.x0) + size_t(z - window.z0) * width; }

  void AddTo(int index, const CellRange& range, bool firstKind, const CellRange* except = nullptr) {
    for (int z = range.z0; z <= range.z1; ++z) {
      for (int x = range.x0; x <= range.x1; ++x) {
        if (except && except->Holds(x, z)) continue;
        Cell& cell = cells[CellIndex(x, z)];
        cell.indices.push_back(index);
        if (firstKind) std::swap(cell.indices[cell.firstKindCount++], cell.indices.back());
      }
    }
  }

  void DropFrom(int index, const CellRange& range, bool firstKind, const CellRange* except = nullptr) {
    for (int z = range.z0; z <= range.z1; ++z) {
      for (int x = range.x0; x <= range.x1; ++x) {
        if (except && except->Holds(x, z)) continue;
        Cell& cell = cells[CellIndex(x, z)];
        std::vector<int>& indices = cell.indices;
        int& place = *std::ranges::find(indices, index);
        // The last of kind 0 fills the gap, and the last of all fills the place that it leaves.
        if (firstKind) {
          int& lastOfFirstKind = indices[--cell.firstKindCount];
          place = lastOfFirstKind;
          lastOfFirstKind = indices.back();
        } else {
          place = indices.back();
        }
        indices.pop_back();
      }
    }
  }

  /// Lays the cells out anew over the window, keeping what they hold.
  void Relay(const CellRange& to) {
    std::vector<Cell> laid(to.Count());
    const size_t toWidth = size_t(to.x1 - to.x0 + 1);
    if (boxes > 0) {
      for (int z = window.z0; z <= window.z1; ++z) {
        for (int x = window.x0; x <= window.x1; ++x) {
          laid[size_t(x - to.x0) + size_t(z - to.z0) * toWidth] = std::move(cells[CellIndex(x, z)]);
        }
      }
    }
    cells = std::move(laid);
    window = to;
    width = toWidth;
  }

  /// By place in the window, row after row along x.
  std::vector<Cell> cells;
  CellRange window;
  size_t width = 0;
  int boxes = 0;
};

BoundsIndex::BoundsIndex() : grids(std::ssize(kCellSizes)) {}
BoundsIndex::~BoundsIndex() = default;

void BoundsIndex::Place(int index, const Bounds& bounds, int kind) {
  if (index >= std::ssize(leaves)) leaves.resize(index + 1);
  Leaf& leaf = leaves[index];
  const Vec3 min = bounds.Min(), max = bounds.Max();
  // Most moves stay within the cells that the box covered.
  if (leaf.level != Leaf::kNowhere && leaf.kind == kind &&
      ((leaf.min == min && leaf.max == max) ||
       (leaf.level != Leaf::kListed && CellsOf(min, max, leaf.level) == leaf.cells))) {
    leaf.min = min;
    leaf.max = max;
    return;
  }
  int level = 0;
  std::optional<CellRange> cells;
  for (; level < Leaf::kListed; ++level) {
    cells = CellsOf(min, max, level);
    if (!cells || (cells->IsNarrow() && grids[level].Takes(*cells))) break;
  }
  if (!cells) level = Leaf::kListed;
  if (level != leaf.level || kind != leaf.kind) {
    Remove(index);
    if (level == Leaf::kListed) listed.push_back(index);
  }
  if (level != Leaf::kListed) {
    if (level == leaf.level) {
      grids[level].Move(index, leaf.cells, *cells, kind == 0);
    } else {
      grids[level].Add(index, *cells, kind == 0);
    }
    leaf.cells = *cells;
  }
  leaf.level = static_cast<int8_t>(level);
  leaf.kind = static_cast<uint8_t>(kind);
  leaf.min = min;
  leaf.max = max;
}

void BoundsIndex::Remove(int index) {
  if (!Has(index)) return;
  Leaf& leaf = leaves[index];
  if (leaf.level == Leaf::kListed) {
    std::erase(listed, index);
  } else {
    grids[leaf.level].Drop(index, leaf.cells, leaf.kind == 0);
  }
  leaf = {};
}

bool BoundsIndex::Has(int index) const { return index < std::ssize(leaves) && leaves[index].level != Leaf::kNowhere; }

void BoundsIndex::Collect(const Bounds& bounds, uint32_t kinds, std::vector<int>& indices) const {
  const Vec3 min = bounds.Min(), max = bounds.Max();
  const auto isWanted = [&](int kind) { return (kinds >> kind & 1) != 0; };
  const bool firstKind = isWanted(0), otherKinds = (kinds & ~1u) != 0;
  // Whether a box is taken is hard to foretell, so each is written down here and kept or not without a branch.
  std::array<int, 64> found;
  size_t foundCount = 0;
  const auto consider = [&](int index, bool take) {
    if (foundCount == found.size()) {
      indices.insert(indices.end(), found.begin(), found.end());
      foundCount = 0;
    }
    found[foundCount] = index;
    foundCount += take;
  };
  for (int level = 0; level < std::ssize(grids); ++level) {
    if (grids[level].IsEmpty()) continue;
    const std::optional<CellRange> range = CellsOf(min, max, level);
    if (!range || range->Count() > kMostCellsSearched) {
      for (int index = 0; index < std::ssize(leaves); ++index) {
        const Leaf& leaf = leaves[index];
        consider(index, leaf.level == level && isWanted(leaf.kind) && Overlap(leaf.min, leaf.max, min, max));
      }
      continue;
    }
    // Each box lies inside the window, so the first cell that it shares with the search lies inside it too.
    const CellRange& window = grids[level].Window();
    const CellRange searched{std::max(range->x0, window.x0), std::max(range->z0, window.z0),
                             std::min(range->x1, window.x1), std::min(range->z1, window.z1)};
    for (int z = searched.z0; z <= searched.z1; ++z) {
      for (int x = searched.x0; x <= searched.x1; ++x) {
        for (const int index : grids[level].At(x, z, firstKind, otherKinds)) {
          const Leaf& leaf = leaves[index];
          // A box that covers several of the cells searched is found in the first of them that it covers.
          const int isFirstCell =
              int{x == std::max(leaf.cells.x0, searched.x0)} & int{z == std::max(leaf.cells.z0, searched.z0)};
          consider(index, (isFirstCell & int{isWanted(leaf.kind)} & int{Overlap(leaf.min, leaf.max, min, max)}) != 0);
        }
      }
    }
  }
  for (const int index : listed) {
    const Leaf& leaf = leaves[index];
    consider(index, isWanted(leaf.kind) && Overlap(leaf.min, leaf.max, min, max));
  }
  indices.insert(indices.end(), found.begin(), found.begin() + foundCount);
}

}  // namespace engine
