#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "foundation/namespaces.h"

namespace client {

/// What a hold on the network shows the player, for the screens lie above the client: the waiting box, a passing line,
/// and the box whose one button ends the game. The shell's box manager fills them in as it wakes; until then, and in a
/// scene without them, the hold shows nothing.
class HoldScreens : public Service<HoldScreens> {
 public:
  Callback<void()> openWaitingBox;
  Callback<void()> closeWaitingBox;
  /// Whether the scene has a place for passing lines.
  Callback<bool()> showsToasts;
  Callback<void(std::string text)> showToast;
  /// `answered` runs when the player leaves the box, whichever way.
  Callback<void(Object& holder, std::string title, std::string message, std::string button, Callback<> answered)>
      showEndOfPlay;
};

/// A level that a hold pauses while it wins the session back.
class IHeldLevel {
 public:
  virtual ~IHeldLevel() = default;

  virtual bool IsPaused() const = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace client
