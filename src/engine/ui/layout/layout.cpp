#include "engine/ui/layout/layout.h"

#include "engine/ui/layout/layout_groups.h"

namespace engine {
namespace {

/// The objects from which a layout has to be redone.
struct PendingLayouts : Service<PendingLayouts> {
  std::vector<Ref<SceneObject>> roots;
  /// What its own arranging resizes needs no second pass.
  Ref<SceneObject> arranging;
};

void Arrange(SceneObject& object, Axis axis) {
  if (!object.IsActiveInHierarchy()) return;
  if (Ref<SizeFitter> fitter = object.GetComponent<SizeFitter>(); fitter && !LayoutGroup::Controls(object)) {
    if (std::optional<float> size = fitter->FittedSize(axis)) fitter->GetRectTransform().SetSizeAlong(axis, *size);
  }
  if (Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(axis);
  for (int i = 0; i < object.ChildCount(); i++) Arrange(object.Child(i), axis);
}

}  // namespace

void Layout::MarkDirty(SceneObject& object) {
  Ref<SceneObject> parent = object.Parent();
  if (parent && parent->GetComponent<LayoutGroup>()) return MarkDirty(*parent);
  if (!object.IsActiveInHierarchy() || !(object.GetComponent<LayoutGroup>() || object.GetComponent<SizeFitter>()))
    return;
  PendingLayouts& pending = PendingLayouts::Instance();
  if (pending.arranging && object.IsWithin(*pending.arranging)) return;
  if (std::ranges::find(pending.roots, Ref(&object)) == pending.roots.end()) pending.roots.push_back(&object);
}

void Layout::Flush() {
  PendingLayouts& pending = PendingLayouts::Instance();
  for (const Ref<SceneObject>& root : std::exchange(pending.roots, {})) {
    if (!root) continue;
    pending.arranging = root;
    Arrange(*root, Axis::Horizontal);
    Arrange(*root, Axis::Vertical);
  }
  pending.arranging = nullptr;
}

REGISTER_TYPE(SizeFitter, UiElement);

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Fields<&SizeFitter::fit, &SizeFitter::padding>();
  type.MainField<&SizeFitter::fit>();
}

std::optional<float> SizeFitter::FittedSize(Axis axis) {
  if (!Enabled() || fit == (axis == Axis::Horizontal ? Fit::Height : Fit::Width)) return {};
  float size = 0;
  for (const Ref<IContentSize>& content : GetComponents<IContentSize>()) {
    size = std::max(size, content->ContentSize(axis));
  }
  return size + 2 * padding[static_cast<int>(axis)];
}

REGISTER_TYPE(LayoutElement, UiElement);

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Fields<&LayoutElement::preferredSize, &LayoutElement::flexible, &LayoutElement::ignoreLayout>();
}

void LayoutElement::SetPreferredSize(Vec2 value) {
  preferredSize = value;
  Layout::MarkDirty(Self());
}

}  // namespace engine
