/*
 * Hands a sorting order down a panel. The group writes its order to its renderers and canvas, then
 * each modifier below works out an order of its own and writes that over its part, so the
 * modifiers have to run last. An item that is enabled later fetches the order itself, from the
 * canvas of the group above it.
 */
#include "presentation/layout/sorting_groups.h"

#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_filter.h"
#include "engine/ui/canvas/canvas.h"

namespace presentation {

REGISTER_TYPE(SortingScope, Component);
REGISTER_TYPE(CanvasSortingGroup, SortingScope);
REGISTER_TYPE(SortingGroupModifier, SortingScope);
REGISTER_TYPE(CreateItemSortingGroupModifier, SortingGroupModifier);

void SortingScope::Describe(Type<SortingScope>& type) { type.Fields<&SortingScope::applyToRenderers>(); }

void SortingScope::SortRenderers(int order) const {
  // Without the flag, just the canvas beside the component is sorted.
  if (!applyToRenderers) return;
  for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include))
    renderer->SetSortingOrder(order);
}

void SortingScope::SortCanvas(int order) const {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetSortingOrder(order);
}

// A panel is large and most of its components are neither renderers nor modifiers, so one walk finds both.
void CanvasSortingGroup::ApplySortingOrder(int newValue) {
  sortingOrder = newValue;
  ComponentFilter<Renderer> asRenderer;
  ComponentFilter<SortingGroupModifier> asModifier;
  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<SortingGroupModifier>> modifiers;
  // Inactive objects are included, so they already have their order when they are shown.
  Self().Search(Inactive::Include, [&](SceneObject& object) {
    if (AppliesToRenderers()) asRenderer.Collect(object, renderers);
    asModifier.Collect(object, modifiers);
    return false;
  });
  // This also reaches the renderers under a modifier, whose own order replaces it in the last
  // loop.
  for (const Ref<Renderer>& renderer : renderers) renderer->SetSortingOrder(newValue);
  SortCanvas(newValue);
  for (const Ref<SortingGroupModifier>& modifier : modifiers) modifier->ApplySortingOrder(newValue);
}

void SortingGroupModifier::Describe(Type<SortingGroupModifier>& type) {
  type.Fields<&SortingGroupModifier::modifyType, &SortingGroupModifier::value>();
  type.MainField<&SortingGroupModifier::value>();
}

void SortingGroupModifier::ApplySortingOrder(int baseValue) {
  // With a base of 100 and a value of 5, Relative gives 105 and Override gives 5.
  const int order = modifyType == ModifyType::Relative ? baseValue + value : value;
  SortRenderers(order);
  SortCanvas(order);
}

void CreateItemSortingGroupModifier::OnEnable() {
  const Ref<CanvasSortingGroup> group = GetComponentInParent<CanvasSortingGroup>();
  // Nothing is sorted outside a group, or when the group has no canvas beside it.
  if (const Ref<Canvas> canvas = group ? group->GetComponent<Canvas>() : nullptr)
    ApplySortingOrder(canvas->SortingOrder());
}

}  // namespace presentation
