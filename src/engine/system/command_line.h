#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/system/host.h"

namespace engine {

class UsageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A program's arguments, taken out one option at a time. What is malformed throws UsageError.
class CommandLine {
 public:
  CommandLine(int count, const char* const* values) : arguments(values + 1, values + count) {}

  /// True for "-h" or "--help", which must stand alone.
  bool TakeHelp();
  /// Takes one mention; a second is left for TakeRest to refuse, as for a value given twice.
  bool TakeFlag(std::string_view name);
  std::optional<std::string> TakeValue(std::string_view name);
  /// A value such as "1280x720".
  std::optional<Vec2> TakeSize(std::string_view name);
  /// Four whole numbers of pixels, "LEFT,TOP,RIGHT,BOTTOM", such as "88,0,88,24".
  std::optional<ScreenInsets> TakeInsets(std::string_view name);
  /// What is left, which must be `count` arguments that are no options. A lone "-" is no option: it stands for the
  /// standard input.
  std::vector<std::string> TakeRest(size_t count);

 private:
  std::vector<std::string> arguments;
};

}  // namespace engine
