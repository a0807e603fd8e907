/*
 * Separates SocialController from the service behind it. The controller owns a provider and calls
 * it through ISocialProvider, while the provider reports back through its reference to the
 * controller. The implementation here forwards to the device layer's game service.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/social/game_services.h"

namespace platform {

// A forward declaration is needed because social_controller.h includes this header.
class SocialController;

/// A service for sign-in, leaderboards and achievements.
class ISocialProvider {
 public:
  virtual ~ISocialProvider() = default;

  virtual bool Authenticated() const = 0;
  virtual void Authenticate() = 0;
  // Optional: the default does nothing, and GameServicesSocialProvider keeps it, so the
  // controller's call in OnStart has no effect there.
  virtual void ShowDefaultAchievementCompletionBanner(bool /*value*/) {}
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void LoadScores(const std::string& leaderboardID) = 0;
  virtual void ReportScore(const std::string& leaderboardID, int64_t score) = 0;
  virtual void ReportProgress(const std::string& achievementID, float progress) = 0;
  virtual void StartCaptureOverlay() = 0;
  virtual void Logout() = 0;
};

/// The provider over the device layer's game service.
class GameServicesSocialProvider final : public Object, public ISocialProvider {
 public:
  explicit GameServicesSocialProvider(Ref<SocialController> listener);

  bool Authenticated() const override;
  void Authenticate() override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
  void LoadScores(const std::string& leaderboardID) override;
  void ReportScore(const std::string& leaderboardID, int64_t score) override;
  void ReportProgress(const std::string& achievementID, float progress) override;
  void StartCaptureOverlay() override;
  void Logout() override;

 private:
  void OnAuthenticate(bool result);
  // Goes on to the availability check only if all five capabilities are present and capture is
  // supported.
  void OnCaptureCapabilities(ResponseStatus status, CaptureCapabilities has);
  void OnCaptureAvailability(ResponseStatus status, bool available);
  void OnCaptureOverlayStateChanged(CaptureOverlayState state);

  /// From a successful sign-in to the sign-out.
  bool mAuthenticating = false;
  // Hears of sign-ins, loaded scores and changes of the capture overlay.
  Ref<SocialController> listener;
};

}  // namespace platform
