/*
 * Keeps one index into the list of scales and hands the chosen scale to the room graphic, the line
 * graphic and the player controller together, so that the icons stay on the rooms. The buttons
 * move the index, and OnFrame greys out the button that has no step left.
 */
#include "screens/run/minimap/minimap_scale_controller.h"

#include "engine/ui/controls/button.h"
#include "screens/run/minimap/minimap_graphics.h"
#include "screens/run/minimap/minimap_player_controller.h"

namespace screens {

REGISTER_TYPE(MinimapScaleController, Component);

void MinimapScaleController::Describe(Type<MinimapScaleController>& type) {
  using T = MinimapScaleController;
  type.Fields<&T::scaleContainer, &T::addButton, &T::decreaseButton, &T::initIndex, &T::zoomArea, &T::zoomLine>();
  type.Fields<&T::player>();
  type.Methods<&T::AddSize, &T::DecreaseSize>();
}

void MinimapScaleController::OnStart() {
  if (addButton) addButton->Clicked.Add(this, &MinimapScaleController::AddSize);
  if (decreaseButton) decreaseButton->Clicked.Add(this, &MinimapScaleController::DecreaseSize);
}

void MinimapScaleController::OnEnable() {
  // Inactive children are searched too, since the controller may be asleep at this moment.
  if (!player) player = GetComponentInChildren<MinimapPlayerController>(Inactive::Include);
  // The zoom returns to its initial step whenever the map is enabled.
  startSizeIndex = initIndex;
  ApplyStep();
}

void MinimapScaleController::AddSize() {
  // With three scales the index stops at 2. An empty list gives -1, which ApplyStep never uses
  // because it returns first.
  startSizeIndex = std::min(startSizeIndex + 1, static_cast<int>(scaleContainer.size()) - 1);
  ApplyStep();
}

void MinimapScaleController::DecreaseSize() {
  startSizeIndex = std::max(0, startSizeIndex - 1);
  ApplyStep();
}

void MinimapScaleController::ApplyStep() {
  if (scaleContainer.empty()) return;
  const float step = scaleContainer.at(startSizeIndex);
  if (zoomArea) {
    // The scale is set before UpdateVertices, because the trace reads it.
    zoomArea->scale = step;
    zoomArea->UpdateVertices();
  }
  if (zoomLine) {
    zoomLine->scale = step;
    zoomLine->UpdateVertices();
  }
  if (player) player->scale = step;
}

void MinimapScaleController::OnFrame() {
  const int last = static_cast<int>(scaleContainer.size()) - 1;
  // The state is compared first, so the setter runs only on a change.
  if (addButton && addButton->Interactable() != (startSizeIndex < last))
    addButton->SetInteractable(startSizeIndex < last);
  if (decreaseButton && decreaseButton->Interactable() != (startSizeIndex > 0)) {
    decreaseButton->SetInteractable(startSizeIndex > 0);
  }
}

}  // namespace screens
