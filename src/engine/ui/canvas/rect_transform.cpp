/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle in the object's own
 * space and a local position for the object. Setters store a value and call Place, which reads the
 * parent's rectangle, moves the object and, when its own rectangle came out different, tells
 * layout and canvas and places the children. The object can also be moved directly, so CatchUp
 * compares its position with appliedPosition before a value is read or changed, and Place turns a
 * difference back into anchoredPosition.
 */
#include "engine/ui/canvas/rect_transform.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_TYPE(RectTransform, Component);

void RectTransform::Describe(Type<RectTransform>& type) {
  using R = RectTransform;
  type.Fields<&R::anchorMin, &R::anchorMax, &R::pivot, &R::anchoredPosition, &R::sizeDelta, &R::appliedPosition>();
  type.Getters<&R::AnchorMin, &R::AnchorMax, &R::Pivot, &R::AnchoredPosition, &R::SizeDelta, &R::OffsetMin,
               &R::OffsetMax, &R::Size>();
  type.Setters<&R::SetAnchorMin, &R::SetAnchorMax, &R::SetPivot, &R::SetAnchoredPosition, &R::SetSizeDelta,
               &R::SetOffsetMin, &R::SetOffsetMax, &R::SetSize>();
}

const Rect& RectTransform::GetRect() {
  CatchUp();
  return rect;
}

// The inverse of the size sum in Place. With a parent 400 wide and anchors at 0.25 and 0.75, the
// anchors span 200, so a size of 300 is stored as a delta of 100.
void RectTransform::SetSize(Vec2 value) { SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin)); }

void RectTransform::SetSizeAlong(Axis axis, float value) {
  int along = static_cast<int>(axis);
  Vec2 delta = sizeDelta;
  delta[along] = value - (ParentRect().Size() * (anchorMax - anchorMin))[along];
  SetSizeDelta(delta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // A move made from outside has to be taken in against the old anchors, before they are replaced.
  CatchUp();
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  Place();
}

Vec2 RectTransform::AnchoredPosition() {
  CatchUp();
  return anchoredPosition;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, since the next line reads sizeDelta. Offsets of 10 and 30 with a pivot of
  // 0.5 give a delta of 20 and a position of 20, from which OffsetMin gets 10 again.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
  Vec2 low = GetRect().Min(), high = rect.Max();
  auto corner = [this](float x, float y) { return Self().TransformPoint({x, y, 0}); };
  return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

Vec3 RectTransform::WorldCenter() { return Self().TransformPoint({GetRect().Center(), 0}); }

Rect RectTransform::BoundsIn(const Ref<SceneObject>& object) {
  // Starts inside out, so that the first corner sets both ends.
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (Vec3 corner : WorldCorners()) {
    Vec2 point = object ? object->InverseTransformPoint(corner) : corner;
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromCorners(low, high);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera) {
  CatchUp();
  Vec3 scale = Self().WorldScale();
  Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
  float approach = glm::dot(ray.direction, Self().Forward());
  // A ray along the plane never meets it, and a scale of zero cannot be undone by the inverse
  // transform.
  if (Approximately(approach, 0) || scale.x * scale.y == 0) return {};
  float distance = glm::dot(Self().Position() - ray.origin, Self().Forward()) / approach;
  return Self().InverseTransformPoint(ray.At(distance));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) {
  std::optional<Vec2> local = ScreenToLocal(screenPoint, camera);
  return local && rect.Contains(*local);
}

void RectTransform::NoteChange() {
  if (drawnBy) drawnBy->NoteChange(drawnInLayout, drawnAt);
}

void RectTransform::OnEnable() {
  // Place stays silent when the rectangle is the same as before, so layout and canvas are told
  // separately below.
  Place();
  Layout::MarkDirty(Self());
  NoteChange();
}

void RectTransform::OnDisable() {
  Layout::MarkDirty(Self());
  NoteChange();
}

void RectTransform::OnParentChanged() { CatchUp(); }

void RectTransform::Change(Vec2& setting, Vec2 value) {
  // `setting` may be anchoredPosition itself, which this can rewrite; the comparison must see the
  // new value, or setting the old position would not bring a moved object back.
  CatchUp();
  if (setting == value) return;
  setting = value;
  Place();
}

void RectTransform::CatchUp() {
  if (!placed || placedUnder != Self().Parent() || Vec2(Self().LocalPosition()) != appliedPosition) Place();
}

Rect RectTransform::ParentRect() const {
  Ref<SceneObject> parent = Self().Parent();
  Ref<RectTransform> outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
  // With an empty rectangle the anchors drop out, and sizeDelta alone is the size.
  return outer ? outer->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parentRect) const {
  // The pivot picks a point between the anchors: for a parent from -200 to 200, anchors at 0.25
  // and 0.75 and a pivot of 0 give -100.
  return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Place() {
  Rect parentRect = ParentRect();
  Vec3 position = Self().LocalPosition();
  if (Vec2(position) != appliedPosition) {
    bool hasStayed = placed && placedUnder == Self().Parent();
    // Under the same parent the old anchor point counts, as the parent may have been resized
    // since. An object moved from anchor point 100 to 130 gets 30, and keeps that 30 when the
    // anchor point goes to 150.
    anchoredPosition = Vec2(position) - (hasStayed ? anchorPoint : AnchorPointIn(parentRect));
  }
  placed = true;
  placedUnder = Self().Parent();
  anchorPoint = AnchorPointIn(parentRect);
  appliedPosition = anchorPoint + anchoredPosition;
  if (Vec2(position) != appliedPosition) Self().SetLocalPosition({appliedPosition, position.z});

  Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
  // The origin lies at the pivot: a width of 100 with a pivot of 0.5 runs from -50 to 50.
  Rect previous = std::exchange(rect, {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y});
  // Children depend on this rectangle, not on where the object stands, so a mere move ends here.
  if (rect == previous) return;
  Layout::MarkDirty(Self());
  NoteChange();
  for (int i = 0; i < Self().ChildCount(); i++) {
    if (Ref<RectTransform> child = Self().Child(i).GetComponent<RectTransform>()) child->Place();
  }
}

}  // namespace engine
