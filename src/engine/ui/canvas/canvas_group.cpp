/*
 * A group's opacity and pointer blocking travel down the tree in the canvas state, while its lock
 * is looked up from an object towards the root each time it is asked for.
 */
#include "engine/ui/canvas/canvas_group.h"

namespace engine {

REGISTER_TYPE(CanvasGroup, UiElement);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Fields<&CanvasGroup::alpha, &CanvasGroup::interactable, &CanvasGroup::blocksPointer>();
  type.Getters<&CanvasGroup::Alpha, &CanvasGroup::Interactable, &CanvasGroup::BlocksPointer>();
  type.Setters<&CanvasGroup::SetAlpha, &CanvasGroup::SetInteractable, &CanvasGroup::SetBlocksPointer>();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  // A disabled group locks nothing, and the search goes on above it.
  if (group && group->Enabled() && !group->interactable) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::SetAlpha(float value) {
  if (std::exchange(alpha, Clamp01(value)) != alpha) NoteChange();
}

void CanvasGroup::Affect(CanvasState& state) {
  // Multiplied, so a group at 0.5 inside another at 0.5 shows at 0.25.
  state.tint.a *= alpha;
  state.blocksPointer &= blocksPointer;
}

}  // namespace engine
