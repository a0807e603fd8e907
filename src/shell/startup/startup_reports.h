#pragma once

#include <string>

#include "engine/core/object.h"
#include "foundation/namespaces.h"

// What a step of the start-up tells the player.
namespace shell {

/// The line under the progress bar, if the scene has one.
void ShowStartupStatus(std::string text);

/// For a fault that the game cannot start or go on with: a box whose button quits.
void ShowStartupFailure(Object& step, const std::string& messageBoxName, std::string title, std::string message);

/// The operator's notice over the title screen; false when the scene has no title screen.
bool ShowStartupNotice();
/// Until the player leaves it.
bool StartupNoticeShown();

}  // namespace shell
