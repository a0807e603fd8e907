/*
 * Shows whether the player is signed in and passes three commands to the scene's SocialController.
 * It keeps no state of its own.
 */
#include "shell/debug/social_controller_debug.h"

#include "platform/social/social_controller.h"

namespace shell {

REGISTER_TYPE(SocialControllerDebug, DebugWindow);

void SocialControllerDebug::Describe(Type<SocialControllerDebug>&) {}

void SocialControllerDebug::DrawWindow() {
  // Looked up anew on each draw, so a controller that appears or goes with its scene is noticed by
  // the next frame.
  const Ref<platform::SocialController> social = platform::SocialController::Existing();
  if (!social) {
    DebugGui::Text("This scene has no social controller.");
    return;
  }
  DebugGui::Text("State");
  DebugGui::SameLine();
  DebugGui::Text(fmt::format("Authenticated={0}", social->IsAuthenticate()));
  DebugGui::Text("Command");
  DebugGui::SameLine();
  if (DebugGui::Button("Authenticate")) social->Authenticate();
  DebugGui::SameLine();
  if (DebugGui::Button("Leaderboard UI")) social->ShowLeaderboardUI();
  DebugGui::SameLine();
  if (DebugGui::Button("Achievements UI")) social->ShowAchievementsUI();
}

}  // namespace shell
