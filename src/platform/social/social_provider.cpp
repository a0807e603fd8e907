/*
 * Turns social requests into calls on the device layer's game service and passes the answers on to
 * the controller. Video capture is a chain of steps: the capabilities are queried, then support
 * and availability are checked, and at last the overlay is shown. Two of these steps answer
 * through callbacks, and a check that fails ends the chain.
 */
#include "platform/social/social_provider.h"

#include "foundation/logging/logger.h"
#include "platform/device/device_layer.h"
#include "platform/social/social_controller.h"

namespace platform {
namespace {

const EngineLogger logger(typeid(GameServicesSocialProvider));

// Looked up on each use, so calls follow the layer that is current. A replacement layer should be
// installed before a provider is made, because the constructor subscribes to the event of the
// service it finds then.
IGameServices& Plugin() { return DeviceLayer::Current().GameServices(); }

}  // namespace

GameServicesSocialProvider::GameServicesSocialProvider(Ref<SocialController> listener) : listener(std::move(listener)) {
  Plugin().CaptureOverlayStateChanged.Add(this, &GameServicesSocialProvider::OnCaptureOverlayStateChanged);
}

bool GameServicesSocialProvider::Authenticated() const { return Plugin().IsSignedIn(); }

void GameServicesSocialProvider::Authenticate() {
  if (!Authenticated() && !mAuthenticating) Plugin().SignIn({this, &GameServicesSocialProvider::OnAuthenticate});
}

void GameServicesSocialProvider::OnAuthenticate(bool result) {
  mAuthenticating = result;
  if (result) Plugin().PlacePopupsAtTop();
  listener->OnAuthenticate(result);
}

void GameServicesSocialProvider::Logout() {
  // The flag is still set after a successful sign-in. Without this reset, Authenticate would
  // refuse to sign in again.
  mAuthenticating = false;
  Plugin().SignOut();
}

void GameServicesSocialProvider::ShowAchievementsUI() {
  if (Authenticated()) Plugin().ShowAchievements();
}

void GameServicesSocialProvider::ShowLeaderboardUI() {
  if (Authenticated()) Plugin().ShowLeaderboards();
}

void GameServicesSocialProvider::LoadScores(const std::string& leaderboardID) {
  // The scores go straight to the controller. Unlike the reports below, this makes no sign-in
  // check of its own and leaves that to SocialController::LoadScores.
  Plugin().LoadScores(leaderboardID, {listener.Get(), &SocialController::OnLoadScores});
}

void GameServicesSocialProvider::ReportScore(const std::string& leaderboardID, int64_t score) {
  if (Authenticated()) Plugin().ReportScore(leaderboardID, score);
}

void GameServicesSocialProvider::ReportProgress(const std::string& achievementID, float progress) {
  if (Authenticated()) Plugin().ReportProgress(achievementID, progress);
}

void GameServicesSocialProvider::StartCaptureOverlay() {
  // Starts a sign-in if one is needed, but the capability query goes out without waiting for its
  // answer.
  Authenticate();
  Plugin().GetCaptureCapabilities({this, &GameServicesSocialProvider::OnCaptureCapabilities});
}

void GameServicesSocialProvider::OnCaptureCapabilities(ResponseStatus status, CaptureCapabilities has) {
  if (status != ResponseStatus::Success) return logger.Info("Error: {0}", status);
  if (!(has.camera && has.microphone && has.writeStorage && has.fileMode && has.sdQuality)) {
    return logger.Info("Not all requested capabilities are present!");
  }
  logger.Info("All requested capabilities are present.");
  // Without capture support the chain ends here, with no message.
  if (Plugin().IsCaptureSupported()) {
    Plugin().IsFileCaptureAvailable({this, &GameServicesSocialProvider::OnCaptureAvailability});
  }
}

void GameServicesSocialProvider::OnCaptureAvailability(ResponseStatus status, bool available) {
  if (status != ResponseStatus::Success) return logger.Info("Error: {0}", status);
  if (!available) return logger.Info("Video capture is unavailable. Is the overlay already open?");
  Plugin().ShowCaptureOverlay();
}

void GameServicesSocialProvider::OnCaptureOverlayStateChanged(CaptureOverlayState state) {
  listener->OnCaptureOverlayOperate(state);
  logger.Info("Overlay State is now {0}", state);
}

}  // namespace platform
