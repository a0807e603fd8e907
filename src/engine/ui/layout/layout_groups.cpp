/*
 * Places children in rows, columns and grids, one axis per call. An Arrange gets its children from
 * Members, works out how long the whole run or block is, lets AlignedStart set it into the padded
 * room and hands each child to PlaceMember. ContentSize runs the same sums without moving
 * anything, which lets a fitter or an outer group ask for the size. The horizontal pass has to
 * come first, since a grid derives its rows from its width.
 */
#include "engine/ui/layout/layout_groups.h"

namespace engine {
namespace {

int Index(Axis axis) { return static_cast<int>(axis); }

// A disabled element counts as none, so its wishes are dropped without removing it.
Ref<LayoutElement> ElementOf(const SceneObject& object) {
  Ref<LayoutElement> element = object.GetComponent<LayoutElement>();
  return element && element->Enabled() ? element : nullptr;
}

bool IgnoresLayout(const SceneObject& object) {
  Ref<LayoutElement> element = ElementOf(object);
  return element && element->IgnoresLayout();
}

float Flexibility(const RectTransform& member) {
  Ref<LayoutElement> element = ElementOf(member.Self());
  return element ? element->Flexible() : 0;
}

}  // namespace

REGISTER_TYPE(LayoutGroup, UiElement);

void LayoutGroup::Describe(Type<LayoutGroup>& type) { type.Fields<&LayoutGroup::padding, &LayoutGroup::alignment>(); }

// Only the direct parent counts: a group further up does not place this object.
bool LayoutGroup::Controls(const SceneObject& object) {
  Ref<LayoutGroup> group = object.Parent() ? object.Parent()->GetComponent<LayoutGroup>() : nullptr;
  return group && group->Enabled() && !IgnoresLayout(object);
}

std::vector<Ref<RectTransform>> LayoutGroup::Members() const {
  std::vector<Ref<RectTransform>> members;
  for (const Ref<SceneObject>& child : Self().Children()) {
    Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    if (rect && child->Active() && !IgnoresLayout(*child)) members.push_back(rect);
  }
  return members;
}

// The padding runs left, top, right, bottom, so the opposite side is two further on: 0 and 2 for
// the width, 1 and 3 for the height.
float LayoutGroup::PaddingAlong(Axis axis) const { return padding[Index(axis)] + padding[Index(axis) + 2]; }

float LayoutGroup::RoomAlong(Axis axis) { return GetRectTransform().Size()[Index(axis)] - PaddingAlong(axis); }

// In a room of 300, a centred size of 100 starts at 100. A size of 400 starts at -50 and sticks
// out equally on both sides.
float LayoutGroup::AlignedStart(Axis axis, float size) {
  return (RoomAlong(axis) - size) * LeadingShare(alignment)[Index(axis)];
}

// Changes the size and position along one axis and writes the other axis back as it was read.
// Vertical positions count upwards, hence the minus signs: a top padding of 10, a start of 20, a
// size of 50 and a pivot in the middle give -10 - 20 - 25 = -55.
void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float size) const {
  Vec2 sizes = member.Size(), position = member.AnchoredPosition(), pivot = member.Pivot();
  sizes[Index(axis)] = size;
  if (axis == Axis::Horizontal) {
    position.x = padding[0] + start + size * pivot.x;
  } else {
    position.y = -padding[1] - start - size * (1 - pivot.y);
  }
  // With both anchors in the top left corner the size delta is the size itself, whatever the size
  // of the parent.
  member.SetAnchors({0, 1}, {0, 1});
  member.SetSizeDelta(sizes);
  member.SetAnchoredPosition(position);
}

REGISTER_TYPE(LineLayout, LayoutGroup);
REGISTER_TYPE(RowLayout, LineLayout);
REGISTER_TYPE(ColumnLayout, LineLayout);

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Fields<&LineLayout::spacing, &LineLayout::stretch>();
  type.MainField<&LineLayout::spacing>();
}

// A preferred size wins over a fitter, and a fitter over the present size.
float LineLayout::WantedSize(RectTransform& member, Axis axis) const {
  Ref<LayoutElement> element = ElementOf(member.Self());
  if (element && element->PreferredSize()[Index(axis)] >= 0) return element->PreferredSize()[Index(axis)];
  Ref<SizeFitter> fitter = member.GetComponent<SizeFitter>();
  if (std::optional<float> fitted = fitter ? fitter->FittedSize(axis) : std::nullopt) return *fitted;
  // The present size of a flexible member includes the share it got last time. Counting that as
  // its wish would keep it from shrinking when the group does, so it starts from 0.
  return axis == direction && Flexibility(member) > 0 ? 0 : member.Size()[Index(axis)];
}

float LineLayout::ContentSize(Axis axis) {
  // There is one gap fewer than there are members, so the sum starts one spacing short: 50 and 70
  // with a spacing of 10 make -10 + 60 + 80 = 130.
  float sum = -spacing, largest = 0;
  for (const Ref<RectTransform>& member : Members()) {
    float size = WantedSize(*member, axis);
    sum += size + spacing;
    largest = std::max(largest, size);
  }
  return PaddingAlong(axis) + (axis == direction ? std::max(sum, largest) : largest);
}

void LineLayout::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  std::vector<Ref<RectTransform>> members = Members();
  float length = ContentSize(direction) - PaddingAlong(direction), flexibility = 0;
  for (const Ref<RectTransform>& member : members) flexibility += Flexibility(*member);
  // Without flexible members nothing is shared out, and the alignment places the run. With them
  // the run fills the room. A run that is too long gets no share, and its members are not
  // squeezed.
  float spare = flexibility > 0 ? std::max(RoomAlong(direction) - length, 0.0f) : 0;

  float start = AlignedStart(direction, length + spare);
  for (const Ref<RectTransform>& member : members) {
    // With 300 to spare, flexibilities of 1 and 3 add 75 and 225. The spare room is above 0 only
    // if the flexibility is too, so the division is never by 0.
    float size = WantedSize(*member, direction) + (spare > 0 ? spare * Flexibility(*member) / flexibility : 0);
    PlaceMember(*member, direction, start, size);
    start += size + spacing;
  }
}

// Each member is aligned by itself here. A stretched one is as large as the room and so starts at
// 0.
void LineLayout::ArrangeAcross(Axis axis) {
  for (const Ref<RectTransform>& member : Members()) {
    float size = stretch ? RoomAlong(axis) : WantedSize(*member, axis);
    PlaceMember(*member, axis, AlignedStart(axis, size), size);
  }
}

REGISTER_TYPE(GridLayout, LayoutGroup);

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Fields<&GridLayout::cellSize, &GridLayout::spacing, &GridLayout::columns>();
}

int GridLayout::ColumnCount() {
  constexpr float kRounding = 0.001f;
  if (columns > 0) return columns;
  // The last column needs no spacing after it, so one is added to the room: 320 with cells of 100
  // and a spacing of 10 gives 330 / 110 = 3. The small addend saves a column when the quotient
  // lands just under a whole number. The lower bound of 1 keeps the divisions by this count valid.
  return Clamp(Floor((RoomAlong(Axis::Horizontal) + spacing.x) / (cellSize.x + spacing.x) + kRounding), 1, 1000);
}

float GridLayout::BlockSize(Axis axis, int memberCount) {
  // Rows are rounded up: 7 members in 3 columns take (7 + 2) / 3 = 3. The width counts all
  // columns, even when the members do not fill one row.
  int cells = axis == Axis::Horizontal ? ColumnCount() : (memberCount + ColumnCount() - 1) / ColumnCount();
  // No rows would leave minus one spacing, which the bound turns into 0.
  return std::max(cells * (cellSize + spacing)[Index(axis)] - spacing[Index(axis)], 0.0f);
}

float GridLayout::ContentSize(Axis axis) {
  return PaddingAlong(axis) + BlockSize(axis, static_cast<int>(Members().size()));
}

void GridLayout::Arrange(Axis axis) {
  std::vector<Ref<RectTransform>> members = Members();
  int count = static_cast<int>(members.size()), perRow = ColumnCount();
  float start = AlignedStart(axis, BlockSize(axis, count));
  for (int i = 0; i < count; i++) {
    // With 3 per row, member 4 goes to column 1 of row 1, both counted from 0.
    int cell = axis == Axis::Horizontal ? i % perRow : i / perRow;
    PlaceMember(*members[i], axis, start + cell * (cellSize + spacing)[Index(axis)], cellSize[Index(axis)]);
  }
}

}  // namespace engine
