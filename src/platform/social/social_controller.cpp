/*
 * Stands between a scene and its social provider: requests go down to the provider, and its
 * results come back as events or, for scores, as log lines. OnWake makes the provider, so OnStart
 * and calls such as Authenticate depend on it having run.
 */
#include "platform/social/social_controller.h"

#include "foundation/logging/logger.h"

namespace platform {
namespace {

const EngineLogger logger(typeid(SocialController));

}  // namespace

REGISTER_TYPE(SocialController, Component);

void SocialController::OnWake() { currentProvider = std::make_unique<GameServicesSocialProvider>(this); }

void SocialController::ReportScore(const std::string& leaderboardID, int64_t score) {
  if (!IsAuthenticate()) return;
  logger.Info("ReportScore, leaderboardID={0}, score={1}", leaderboardID, score);
  currentProvider->ReportScore(leaderboardID, score);
}

void SocialController::ReportProgress(const std::string& achievementID, float progress) {
  // Progress outside the range is clamped, so 130 is reported as 100.
  if (IsAuthenticate()) currentProvider->ReportProgress(achievementID, std::clamp(progress, 0.0f, 100.0f));
}

void SocialController::LoadScores(const std::string& leaderboardID) {
  if (IsAuthenticate()) currentProvider->LoadScores(leaderboardID);
}

void SocialController::ShowAchievementsUI() {
  // The request is not remembered, so this class does not open the achievements once the sign-in
  // succeeds.
  if (!IsAuthenticate()) return Authenticate();
  currentProvider->ShowAchievementsUI();
}

void SocialController::ShowLeaderboardUI() {
  if (!IsAuthenticate()) return Authenticate();
  currentProvider->ShowLeaderboardUI();
}

void SocialController::OnLoadScores(const Json::Array& scores) {
  for (const Json& score : scores) Log::Info("{0}", score.Dump());
}

}  // namespace platform
