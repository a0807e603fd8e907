#include "shell/hints/toast_placement.h"

#include "engine/ui/canvas/canvas_group.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace shell {

REGISTER_TYPE(ToastPlacement, Component);

void ToastPlacement::Describe(Type<ToastPlacement>& type) {
  type.Fields<&ToastPlacement::window, &ToastPlacement::overBox>();
}

void ToastPlacement::OnWake() { inPlay = PlaceOf(*window); }

// The toast's panel is switched on each time it opens, so the place is chosen for each toast, after the box under it.
void ToastPlacement::OnEnable() { Put(*window, IsOverABox() ? PlaceOf(*overBox) : inPlay); }

// A notice that lets presses through, as a hint does, leaves the thumbs' controls working under it.
bool ToastPlacement::IsOverABox() const {
  const Ref<MessageBoxManager> boxes = MessageBoxManager::Existing();
  const Ref<ScreenManagerEx> menus = ScreenManagerEx::Existing();
  if (!boxes || !menus) return false;
  return std::ranges::any_of(boxes->MsgboxNameStack(), [&](const std::string& box) {
    const Ref<SceneObject> panel = box == Self().Name() ? nullptr : menus->Self().Find(box);
    const Ref<CanvasGroup> group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
    return group && group->BlocksPointer();
  });
}

ToastPlacement::Place ToastPlacement::PlaceOf(RectTransform& rect) {
  return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
}

void ToastPlacement::Put(RectTransform& rect, const Place& place) {
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
}

}  // namespace shell
