#pragma once

#include <functional>
#include <string>

namespace platform::desktop {

/// Runs the action in the next frame, after those asked for before it, even across a change of scene.
void Later(std::function<void()> action);
/// Sends a JavaMessage to the scene object of that name, in the next frame.
void Answer(std::string objectName, std::string method, std::string args);

}  // namespace platform::desktop
