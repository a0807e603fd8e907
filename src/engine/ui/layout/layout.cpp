/*
 * Gathers the objects whose layout is out of date and arranges them in one go. MarkDirty climbs
 * through parents that have a layout group and queues the topmost object once. Flush walks the
 * tree of each queued root twice, all widths before all heights, because the height of some
 * content follows from its width. On each object the fitter acts before the group, which then
 * places its children within the new size.
 */
#include "engine/ui/layout/layout.h"

#include "engine/scene/component_filter.h"
#include "engine/ui/layout/layout_groups.h"

namespace engine {
namespace {

/// The objects from which a layout has to be redone.
struct PendingLayouts : Service<PendingLayouts> {
  std::vector<Ref<SceneObject>> roots;
  /// What its own arranging resizes needs no second pass.
  Ref<SceneObject> arranging;
  /// Every change of size or switch below a screen asks of its object and the parent, and most of their components
  /// are neither.
  ComponentFilter<LayoutGroup> groups;
  ComponentFilter<SizeFitter> fitters;
};

void Arrange(SceneObject& object, Axis axis) {
  if (!object.IsActiveInHierarchy()) return;
  PendingLayouts& pending = PendingLayouts::Instance();
  // A group that controls the object has already set its size, and a fitter acting here too would
  // overwrite it.
  if (Ref<SizeFitter> fitter = pending.fitters.GetComponent(object); fitter && !LayoutGroup::Controls(object)) {
    if (std::optional<float> size = fitter->FittedSize(axis)) fitter->GetRectTransform().SetSizeAlong(axis, *size);
  }
  if (Ref<LayoutGroup> group = pending.groups.GetComponent(object); group && group->Enabled()) group->Arrange(axis);
  // Children come after their parent, since their room is the size it has just given them.
  for (int i = 0; i < object.ChildCount(); i++) Arrange(object.Child(i), axis);
}

}  // namespace

void Layout::MarkDirty(SceneObject& object) {
  PendingLayouts& pending = PendingLayouts::Instance();
  Ref<SceneObject> parent = object.Parent();
  if (parent && pending.groups.GetComponent(*parent)) return MarkDirty(*parent);
  if (!object.IsActiveInHierarchy() || !(pending.groups.GetComponent(object) || pending.fitters.GetComponent(object)))
    return;
  if (pending.arranging && object.IsWithin(*pending.arranging)) return;
  if (std::ranges::find(pending.roots, Ref(&object)) == pending.roots.end()) pending.roots.push_back(&object);
}

void Layout::Flush() {
  PendingLayouts& pending = PendingLayouts::Instance();
  // The list is emptied before the walk, so a root marked during it waits for the next Flush and
  // does not grow the vector being read.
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

// Takes the largest content on the object and adds the padding on both sides: contents of 80 and
// 120 with a padding of 10 give 140. Without content the padding alone remains.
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
