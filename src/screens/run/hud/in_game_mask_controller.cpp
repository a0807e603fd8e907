/*
 * Listens for the revive panel opening and closing, and keeps a copy of the hero's mask under the
 * pivot in between. OnStart registers OnEnter and OnExit with the message box manager, and both
 * work on the one maskInstance.
 */
#include "screens/run/hud/in_game_mask_controller.h"

#include "engine/scene/templates.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "presentation/figures/custom_config.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

REGISTER_TYPE(InGameMaskController, Component);

void InGameMaskController::Describe(Type<InGameMaskController>& type) {
  type.Fields<&InGameMaskController::pivot>();
  type.Methods<&InGameMaskController::OnEnter, &InGameMaskController::OnExit>();
}

void InGameMaskController::OnStart() {
  shell::MessageBoxManager::Instance()->RegisterStateEvent(shell::ScreenPanelsContainer::RevivePanel,
                                                           {this, &InGameMaskController::OnEnter},
                                                           {this, &InGameMaskController::OnExit});
}

void InGameMaskController::OnEnter() {
  const auto hero = player::PlayerController::Instance();
  if (!hero || !hero->customization) return;
  const player::CustomizationController& look = *hero->customization;
  Ref<SceneObject> mask = look.MaskInstance();
  // The mask the hero has on comes first; the one in the figure's config is the fallback. With
  // neither, nothing is shown.
  if (!mask && look.customConfig) mask = look.customConfig->mask;
  if (!mask) return;
  // Entering twice without an exit replaces the earlier copy, so two masks never pile up.
  if (maskInstance) Destroy(maskInstance);
  maskInstance = Instantiate(mask, pivot);
  maskInstance->SetActive(true);
  // The pose is reset so that the pivot alone decides how the mask stands, whatever pose the
  // source had.
  maskInstance->SetLocalPosition({});
  maskInstance->SetLocalRotation(Quat(1, 0, 0, 0));
  maskInstance->SetLocalScale(Vec3(1));
}

void InGameMaskController::OnExit() {
  if (maskInstance) Destroy(maskInstance);
  maskInstance = nullptr;
}

}  // namespace screens
