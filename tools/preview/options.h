/*
 * Holds the parsed command line that the rest of the tool reads. An empty optional means that the
 * option was not given, which leaves the default to the code that takes the pictures.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace preview {

/// The command line.
struct Options {
  static const char* const kUsage;
  /// Throws std::invalid_argument.
  static Options Parse(std::span<const std::string> arguments);

  std::vector<std::string> resources;
  std::string output;
  std::vector<std::string> clips;
  int frames = 6;
  std::optional<engine::Vec2> size;
  std::optional<int> columns;
  std::optional<float> zoom;
  std::optional<engine::Vec3> at;
  std::optional<float> yaw;
  std::optional<float> pitch;
  std::optional<float> time;
  std::string light = "Light/Prison";
  // Zero alpha leaves out the floor.
  engine::Color ground{0.235f, 0.267f, 0.33f};
};

}  // namespace preview
