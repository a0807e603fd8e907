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

}  // namespace shell
