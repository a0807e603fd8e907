#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;
class Canvas;

enum class Axis { Horizontal, Vertical };

/// The rectangle of a UI object, tied to its parent's by anchors; y is up. The object's position is the pivot, so
/// moving the object moves the rectangle. In content it is written with the "rect" shorthand.
class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  /// In the object's own space.
  const Rect& GetRect();
  Vec2 Size() { return GetRect().Size(); }
  /// Whatever the anchors are.
  void SetSize(Vec2 value);
  void SetSizeAlong(Axis axis, float value);

  /// In parts of the parent's rectangle.
  Vec2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vec2 value) { Change(anchorMin, value); }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vec2 value) { Change(anchorMax, value); }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { Change(pivot, value); }
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
  /// How much larger it is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }
  /// From the lower left anchor to the lower left corner.
  Vec2 OffsetMin() { return AnchoredPosition() - sizeDelta * pivot; }
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  /// From the upper right anchor to the upper right corner.
  Vec2 OffsetMax() { return OffsetMin() + sizeDelta; }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners();
  Vec3 WorldCenter();
  /// The upright rectangle round it in the space of `object`, or of the world for null.
  Rect BoundsIn(const Ref<SceneObject>& object);
  /// Where a screen point meets the rectangle's plane. `camera` is that of the canvas, and null for an overlay.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera);
  bool ContainsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera);

  /// Tells the canvas that draws this object that what it shows from here may have changed, so that it builds that
  /// part of its picture again.
  void NoteChange();

 private:
  friend class Canvas;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  void Change(Vec2& setting, Vec2 value);
  /// Takes in a new parent, and a position that was written to the object.
  void CatchUp();
  Rect ParentRect() const;
  Vec2 AnchorPointIn(const Rect& parentRect) const;
  void Place();

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100};
  /// The local position that this last gave its object. Any other means that someone has moved the object.
  Vec2 appliedPosition{};
  bool placed = false;
  Ref<SceneObject> placedUnder;
  Vec2 anchorPoint{};
  Rect rect;
  /// Who to tell of changes: the root canvas above, which finds the object at that place of its tree.
  Ref<Canvas> drawnBy;
  uint64_t drawnInLayout = 0;
  uint32_t drawnAt = 0;
};

}  // namespace engine
