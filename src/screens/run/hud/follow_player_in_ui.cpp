/*
 * Each late frame this takes a point in the world, the target's position plus the offset, through
 * the game camera to the screen and back out through the interface camera, then moves its own
 * object there.
 */
#include "screens/run/hud/follow_player_in_ui.h"

#include "engine/render/camera.h"
#include "player/player_controller.h"
#include "presentation/camera/camera_effect_controller.h"
#include "screens/run/hud/game_gui_instance.h"

namespace screens {

REGISTER_TYPE(FollowPlayerInUI, Component);

void FollowPlayerInUI::Describe(Type<FollowPlayerInUI>& type) {
  type.Fields<&FollowPlayerInUI::target, &FollowPlayerInUI::offset>();
}

void FollowPlayerInUI::OnLateFrame() {
  if (!target) {
    const auto hero = player::PlayerController::Instance();
    if (!hero) return;
    // The hero is looked up once and kept; if the reference becomes empty, the next frame looks it
    // up again.
    target = hero->Self();
  }
  const auto root = GameGUIInstance::Instance();
  const auto camera = presentation::CameraEffectController::Instance();
  const Ref<Camera> gameCamera = camera ? camera->MainCamera() : nullptr;
  if (!root || !root->mainUICamera || !gameCamera) return;
  const Vec3 screen = gameCamera->WorldToScreenPoint(target->Position() + offset);
  const Vec3 onUI = root->mainUICamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The depth is fixed to the interface plane, whatever the projection gives.
  Self().SetPosition({onUI.x, onUI.y, root->mainUIPlaneDistance});
}

}  // namespace screens
