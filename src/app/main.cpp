/*
 * Starts the game from the command line and turns failures into exit codes. Options become
 * WindowHost settings, Play creates the data folder, builds the Engine on a window host, loads the
 * first scene and runs frames until quitting is requested. Anything thrown on the way ends in main
 * as a message on stderr.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/system/command_line.h"
#include "engine/system/files.h"
#include "engine/system/window_host.h"
#if WYRMVALE_DEBUG_TOOLS
#include "shell/debug/debug_tools.h"
#endif

namespace {

using namespace engine;

// Written by hand: a new option or a changed default in the settings has to be entered here too.
constexpr std::string_view kUsage = R"(Usage: wyrmvale [OPTION]...
  --data-dir DIR  keep saves and settings in DIR (default: $XDG_DATA_HOME/wyrmvale)
  --size WxH      the size of the window (default: 1280x720)
  --fullscreen    fill the screen; F11 switches while playing
  --safe-insets LEFT,TOP,RIGHT,BOTTOM
                  keep the interface that many pixels clear of each edge, as a phone's notch and rounded corners
                  ask, such as 88,0,88,24 (default: none)
  -h, --help      show this text
)";

WindowHost::Settings ReadSettings(CommandLine& commandLine) {
  WindowHost::Settings settings{.title = "Wyrmvale"};
  const std::optional<std::string> dataDirectory = commandLine.TakeValue("--data-dir");
  // The user's own folder is looked up only if the option is absent; value_or would look it up
  // every time.
  settings.dataDirectory = dataDirectory ? *dataDirectory : Files::UserDataDirectory("wyrmvale");
  settings.size = commandLine.TakeSize("--size").value_or(settings.size);
  settings.fullscreen = commandLine.TakeFlag("--fullscreen");
  settings.safeInsets = commandLine.TakeInsets("--safe-insets").value_or(settings.safeInsets);
  commandLine.TakeRest(0);
  return settings;
}

void Play(const WindowHost::Settings& settings) {
  // Comes before the Engine, whose host is given this folder.
  Files::CreateDirectories(settings.dataDirectory);
  Engine engine(std::make_unique<WindowHost>(settings));
  Scenes::Load("Start");
#if WYRMVALE_DEBUG_TOOLS
  shell::OpenDebugTools();
#endif
  while (!engine.QuitRequested()) engine.RunFrame();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CommandLine commandLine(argc, argv);
    if (commandLine.TakeHelp()) {
      fmt::print("{}", kUsage);
    } else {
      // The options are read in full before Play starts, so a wrong one is reported before a
      // window opens.
      Play(ReadSettings(commandLine));
    }
    return 0;
  } catch (const UsageError& error) {
    // Its handler stands before the general one, so that a usage mistake shows the help text and
    // exits with 2, not 1.
    fmt::print(stderr, "wyrmvale: {}\n{}", error.what(), kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wyrmvale: {}\n", error.what());
    return 1;
  }
}
