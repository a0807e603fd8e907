#pragma once

#include <memory>

#include "foundation/singletons.h"
#include "platform/social/social_provider.h"

namespace platform {

/// A scene's way to sign-in, leaderboards and achievements. Nothing is reported for a player who is not signed in.
class SocialController : public Component, public SceneSingleton<SocialController> {
 public:
  bool IsAuthenticate() const { return currentProvider && currentProvider->Authenticated(); }
  void Authenticate() { currentProvider->Authenticate(); }
  void Logout() { currentProvider->Logout(); }

  void ReportScore(const std::string& leaderboardID, int64_t score);
  /// From 0 to 100.
  void ReportProgress(const std::string& achievementID, float progress);
  void LoadScores(const std::string& leaderboardID);
  /// These two begin a sign-in instead, if there is none.
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void LaunchVideoCapture() { currentProvider->StartCaptureOverlay(); }

  // For the provider.
  void OnAuthenticate(bool result) { AuthenticateComplete.Raise(result); }
  void OnCaptureOverlayOperate(CaptureOverlayState state) { CaptureOverlayOperate.Raise(state); }
  void OnLoadScores(const Json::Array& scores);

  Event<bool> AuthenticateComplete;
  Event<CaptureOverlayState> CaptureOverlayOperate;

 private:
  void OnWake() override;
  void OnStart() override { currentProvider->ShowDefaultAchievementCompletionBanner(true); }

  std::unique_ptr<ISocialProvider> currentProvider;
};

}  // namespace platform
