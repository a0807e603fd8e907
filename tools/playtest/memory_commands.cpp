// What the process holds, for scripts that follow memory from scene to scene and from run to run.
#include <fmt/format.h>

#include <fstream>
#include <string>

#include "command.h"
#include "engine/core/json.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

/// A figure of /proc/self/status, such as "VmRSS" (what is resident now) or "VmHWM" (the most it has been), in MB.
int StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return static_cast<int>(std::stol(line.substr(field.size() + 1)) / 1024);
    }
  }
  return 0;
}

void PrintMemory(Playtest&, const Arguments& arguments) {
  const Json figures = Json::Members{{"memory", arguments.Count() > 0 ? arguments[0] : ""},
                                     {"scene", Scenes::Main().Name()},
                                     {"rss_mb", StatusMegabytes("VmRSS")},
                                     {"peak_rss_mb", StatusMegabytes("VmHWM")}};
  fmt::print("{}\n", figures.Dump());
}

const Commands kCommands{
    {"memory [LABEL]", "print the memory held now and at most so far, in MB", PrintMemory},
};

}  // namespace
}  // namespace playtest
