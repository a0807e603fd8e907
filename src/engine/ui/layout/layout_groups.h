#pragma once

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// Places the active children of its object.
class LayoutGroup : public UiElement, public IContentSize {
 public:
  static void Describe(Type<LayoutGroup>& type);
  /// Whether a group places this object.
  static bool Controls(const SceneObject& object);

  virtual void Arrange(Axis axis) = 0;

 protected:
  std::vector<Ref<RectTransform>> Members() const;
  float PaddingAlong(Axis axis) const;
  /// The rectangle's size without the padding.
  float RoomAlong(Axis axis);
  /// How far into the room something of that size begins, by the alignment.
  float AlignedStart(Axis axis, float size);
  /// `start` counts from the left or the top of the room.
  void PlaceMember(RectTransform& member, Axis axis, float start, float size) const;

 private:
  void OnEnable() override { Layout::MarkDirty(Self()); }
  void OnChildrenChanged() override { Layout::MarkDirty(Self()); }

  /// Left, top, right, bottom.
  Vec4 padding{};
  Alignment alignment = Alignment::Center;
};

/// Lines its children up along one axis. Each keeps its size, unless a LayoutElement or a SizeFitter has another.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Type<LineLayout>& type);

  float ContentSize(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  explicit LineLayout(Axis direction) : direction(direction) {}

 private:
  float WantedSize(RectTransform& member, Axis axis) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
  float spacing = 0;
  /// The children span the group across its direction.
  bool stretch = false;
};

/// Left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Axis::Vertical) {}
};

/// Gives its children equal cells, row by row.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  float ContentSize(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int ColumnCount();
  float BlockSize(Axis axis, int memberCount);

  Vec2 cellSize{96};
  Vec2 spacing{};
  /// 0 is as many as fit.
  int columns = 0;
};

}  // namespace engine
