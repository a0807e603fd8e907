#pragma once

namespace shell {

/// Puts the developer tools over the game for as long as it runs, hidden until they are asked for. Only a build with
/// the tools has this.
void OpenDebugTools();

}  // namespace shell
