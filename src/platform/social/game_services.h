#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "foundation/namespaces.h"

namespace platform {

enum class ResponseStatus { Success, NotAuthorized, InternalError };
enum class CaptureOverlayState { Shown, Started, Stopped, Dismissed };

/// What a recording of the game needs of the device.
struct CaptureCapabilities {
  bool camera = false;
  bool microphone = false;
  bool writeStorage = false;
  bool fileMode = false;
  bool sdQuality = false;
};

/// The device's game service, as the device layer offers it. Its answers come in later frames.
class IGameServices {
 public:
  virtual ~IGameServices() = default;

  virtual bool IsSignedIn() const = 0;
  /// Sets the service up first, if need be.
  virtual void SignIn(Callback<void(bool success)> done) = 0;
  virtual void SignOut() = 0;
  virtual void PlacePopupsAtTop() = 0;

  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void LoadScores(const std::string& leaderboardID, Callback<void(const Json::Array& scores)> done) = 0;
  virtual void ReportScore(const std::string& leaderboardID, int64_t score) = 0;
  virtual void ReportProgress(const std::string& achievementID, float percent) = 0;

  virtual bool IsCaptureSupported() const = 0;
  virtual void GetCaptureCapabilities(Callback<void(ResponseStatus, CaptureCapabilities)> done) = 0;
  virtual void IsFileCaptureAvailable(Callback<void(ResponseStatus, bool available)> done) = 0;
  virtual void ShowCaptureOverlay() = 0;

  Event<CaptureOverlayState> CaptureOverlayStateChanged;
};

}  // namespace platform
