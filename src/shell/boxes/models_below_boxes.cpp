/*
 * Checks on each frame whether a box other than a toast is open, and switches the renderers off or
 * on only when that answer differs from isHidden.
 */
#include "shell/boxes/models_below_boxes.h"

#include "engine/render/renderers/renderer.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_panels_container.h"

namespace shell {

namespace {

/// A toast covers no model, and the models would blink out with each one.
bool CoversModels(const std::string& box) { return box != ScreenPanelsContainer::ToastMessageBox; }

}  // namespace

REGISTER_TYPE(ModelsBelowBoxes, Component);

void ModelsBelowBoxes::Describe(Type<ModelsBelowBoxes>&) {}

void ModelsBelowBoxes::OnFrame() {
  const Ref<MessageBoxManager> boxes = MessageBoxManager::Existing();
  const bool boxIsOpen = boxes && std::ranges::any_of(boxes->MsgboxNameStack(), CoversModels);
  if (boxIsOpen == isHidden) return;
  boxIsOpen ? Hide() : Show();
}

void ModelsBelowBoxes::Hide() {
  for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
    // A renderer that is already off is not recorded, so Show does not switch it on.
    if (!renderer->Enabled()) continue;
    renderer->SetEnabled(false);
    hidden.push_back(renderer);
  }
  isHidden = true;
}

void ModelsBelowBoxes::Show() {
  for (const Ref<Renderer>& renderer : hidden) {
    // A renderer may be gone by now, so each reference is tested first.
    if (renderer) renderer->SetEnabled(true);
  }
  hidden.clear();
  isHidden = false;
}

}  // namespace shell
