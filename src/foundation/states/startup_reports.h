#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "foundation/namespaces.h"

namespace foundation {

/// What a step of the start-up tells the player, for steps that lie below the shell: the line under the progress bar,
/// a box whose button quits for a fault that the game cannot start or go on with, and the operator's notice. The
/// shell's box manager fills them in as it wakes; until then a report goes nowhere.
class StartupReports : public Service<StartupReports> {
 public:
  Callback<void(std::string text)> showStatus;
  Callback<void(Object& step, const std::string& messageBoxName, std::string title, std::string message)> showFailure;
  /// Opens the notice over the title screen, and tells whether there was one to open it over.
  Callback<bool()> showNotice;
  /// Whether the player has the notice open still.
  Callback<bool()> noticeShown;
};

}  // namespace foundation
