/*
 * Small layout helpers that size groups to their content, force a layout pass, and hold panels
 * within the screen's safe area. They act when enabled or started, except for the safe area, which
 * is compared every frame.
 */
#include "presentation/layout/fitters.h"

#include "engine/engine.h"
#include "engine/system/host.h"
#include "engine/ui/layout/layout.h"

namespace presentation {
namespace {

Vec2 ScreenSize() { return Engine::Current().GetHost().ScreenSize(); }

}  // namespace

REGISTER_TYPE(ContentFitterGroup, UiElement);

void ContentFitterGroup::OnEnable() {
  SetLayoutHorizontal();
  SetLayoutVertical();
  SetDirty();
}

std::vector<Ref<ContentFitterGroup>> ContentFitterGroup::SortGroupItems() const {
  auto groups = GetComponentsInChildren<ContentFitterGroup>();
  // Inner groups need their size before the outer ones that measure them; reversing achieves this
  // as long as the search lists parents ahead of their children.
  std::ranges::reverse(groups);
  return groups;
}

void ContentFitterGroup::Fit(Axis axis) {
  for (const Ref<ContentFitterGroup>& group : SortGroupItems()) {
    const std::optional<float> size = group->Self().GetOrAddComponent<SizeFitter>()->FittedSize(axis);
    // Without a fitted size along this axis, the group keeps the size it has.
    if (size) group->GetRectTransform().SetSizeAlong(axis, *size);
  }
}

void ContentFitterGroup::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  for (const Ref<ContentFitterGroup>& group : SortGroupItems()) group->ForceRebuild();
}

void ContentFitterGroup::ForceRebuild() { Layout::MarkDirty(Self()); }

REGISTER_TYPE(UIContentFitter, UiElement);

void UIContentFitter::Describe(Type<UIContentFitter>& type) { type.Fields<&UIContentFitter::pinned>(); }

void UIContentFitter::OnStart() {
  // With nothing assigned, it takes the offsets of its own rectangle.
  if (!pinned) pinned = GetRectTransform();
  offsetMin = pinned->OffsetMin();
  offsetMax = pinned->OffsetMax();
}

REGISTER_TYPE(AutoRebuildLayout, Component);

void AutoRebuildLayout::Describe(Type<AutoRebuildLayout>& type) { type.Fields<&AutoRebuildLayout::layoutRoot>(); }

void AutoRebuildLayout::OnEnable() {
  Layout::MarkDirty(layoutRoot ? *layoutRoot : Self());
  // Flushing straight after the mark brings the layout up to date within this call.
  Layout::Flush();
}

REGISTER_TYPE(SetCanvasBounds, Component);

void SetCanvasBounds::Describe(Type<SetCanvasBounds>& type) { type.Fields<&SetCanvasBounds::panels>(); }

Rect SetCanvasBounds::GetSafeArea() const { return Engine::Current().GetHost().SafeArea(); }

void SetCanvasBounds::ApplySafeArea(Rect area) {
  // Anchors are fractions of the screen: an area from (0, 100) to (1000, 2000) on a 1000 by 2000
  // screen gives (0, 0.05) to (1, 1).
  for (const Ref<RectTransform>& panel : panels)
    panel->SetAnchors(area.Min() / ScreenSize(), area.Max() / ScreenSize());
  applied = area;
  appliedOnScreen = ScreenSize();
}

void SetCanvasBounds::OnFrame() {
  // The screen size is compared too, because the same area on another size gives other fractions.
  if (const Rect area = GetSafeArea(); area != applied || ScreenSize() != appliedOnScreen) ApplySafeArea(area);
}

}  // namespace presentation
