/*
 * Holds the layout of a large canvas and answers which grid sections an area touches. After
 * loading, the grid is either checked as given or built from the nodes' rectangles, using the same
 * lookup that later serves queries.
 */
#include "presentation/layout/canvas_data.h"

namespace presentation {

REGISTER_TYPE(CanvasData, Asset);

void CanvasData::Node::Describe(Type<Node>& type) {
  type.Fields<&Node::index, &Node::lowDepth, &Node::viewTemplate, &Node::anchoredPosition, &Node::sizeDelta,
              &Node::localRotation, &Node::metadata, &Node::rect>();
}

std::string CanvasData::Node::ToString() const { return fmt::format("(Node: {0}_{1})", viewTemplate->Name(), index); }

void CanvasData::Section::Describe(Type<Section>& type) {
  type.Fields<&Section::nodeIndexList>();
  type.MainField<&Section::nodeIndexList>();
}

void CanvasData::Describe(Type<CanvasData>& type) {
  using T = CanvasData;
  type.Fields<&T::width, &T::height, &T::sectionWidth, &T::sectionHeight, &T::horizontalSectionCount, &T::nodeList,
              &T::sectionList>();
  type.AfterLoad<&T::CompleteGrid>();
}

void CanvasData::CompleteGrid() {
  // Both sizes are divisors below and in SectionsIn.
  if (sectionWidth <= 0 || sectionHeight <= 0) throw std::invalid_argument("A section needs a size");
  if (!sectionList.empty()) {
    // Ten sections in rows of four leave two over and are refused, since SectionsIn derives the
    // row count by division.
    if (horizontalSectionCount > 0 && sectionList.size() % horizontalSectionCount == 0) return;
    throw std::invalid_argument("The sections do not fill whole rows");
  }
  // A width of 1000 with sections of 400 gives 2.5, rounded up to 3 columns; an empty canvas still
  // gets one.
  horizontalSectionCount = std::max(Ceil(width / sectionWidth), 1);
  // Must come before the loop, because SectionsIn takes its row count from the list's size.
  sectionList.resize(static_cast<size_t>(horizontalSectionCount) * std::max(Ceil(height / sectionHeight), 1));
  for (int place = 0; place < std::ssize(nodeList); ++place) {
    const Rect covered = nodeList[place].rect.width > 0 ? nodeList[place].rect : Rect{0, 0, width, height};
    for (const int section : SectionsIn(covered)) sectionList[section].nodeIndexList.push_back(place);
  }
}

std::vector<int> CanvasData::SectionsIn(Rect area) const {
  const int rowCount = static_cast<int>(sectionList.size()) / horizontalSectionCount;
  // Clamping sends an area beyond the canvas to the nearest edge sections.
  const auto rowAt = [&](float y) { return Clamp(Truncate(y / sectionHeight), 0, rowCount - 1); };
  const auto columnAt = [&](float x) { return Clamp(Truncate(x / sectionWidth), 0, horizontalSectionCount - 1); };
  std::vector<int> sections;
  // Both ends are included. With 3 columns, 2 rows and sections of 400, x from 350 to 850 and y
  // from 500 to 700 cover columns 0 to 2 of row 1: sections 3, 4 and 5.
  for (int row = rowAt(area.y); row <= rowAt(area.Max().y); ++row) {
    for (int column = columnAt(area.x); column <= columnAt(area.Max().x); ++column) {
      sections.push_back(column + row * horizontalSectionCount);
    }
  }
  return sections;
}

}  // namespace presentation
