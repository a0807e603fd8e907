/*
 * Reads a program's arguments by taking them out of a list: each Take method for an option removes
 * what it recognises and returns nothing or false when the option is absent. TakeRest goes last,
 * as it treats any option still in the list as an error. Faulty input is reported by throwing
 * UsageError.
 */
#include "engine/system/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/text.h"

namespace engine {

bool CommandLine::TakeHelp() {
  const auto help =
      std::ranges::find_if(arguments, [](std::string_view each) { return each == "-h" || each == "--help"; });
  if (help == arguments.end()) return false;
  // Help must stand alone, so this has to be asked before other options are taken out of the list.
  if (arguments.size() > 1) throw UsageError(fmt::format("{} takes no other argument", *help));
  arguments.clear();
  return true;
}

bool CommandLine::TakeFlag(std::string_view name) {
  // Only the first match is removed; a repeated flag stays behind for TakeRest to refuse.
  const auto flag = std::ranges::find(arguments, name);
  if (flag == arguments.end()) return false;
  arguments.erase(flag);
  return true;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
  const auto option = std::ranges::find(arguments, name);
  if (option == arguments.end()) return std::nullopt;
  // The end is tested first, as option[1] does not exist when the name is the last argument.
  if (option + 1 == arguments.end() || option[1].empty()) throw UsageError(fmt::format("{} needs a value", name));
  std::string value = option[1];
  arguments.erase(option, option + 2);
  return value;
}

std::optional<Vec2> CommandLine::TakeSize(std::string_view name) {
  constexpr int kSmallest = 64, kLargest = 8192;
  const std::optional<std::string> value = TakeValue(name);
  if (!value) return std::nullopt;
  const std::vector<std::string> sides = Text::Split(*value, 'x');
  // A side that is no number becomes 0 and so fails the minimum of 64.
  const int width = Text::ParseInt(sides.front()).value_or(0);
  const int height = Text::ParseInt(sides.back()).value_or(0);
  // "800" has the same front and back, so only the count of sides refuses it; it also refuses
  // "1280x720x900".
  if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
    throw UsageError(fmt::format("{} needs a size such as 1280x720, each side {} to {}", name, kSmallest, kLargest));
  }
  return Vec2(width, height);
}

std::optional<ScreenInsets> CommandLine::TakeInsets(std::string_view name) {
  constexpr int kLargest = 4096;
  const std::optional<std::string> value = TakeValue(name);
  if (!value) return std::nullopt;
  const std::vector<std::string> sides = Text::Split(*value, ',');
  std::vector<float> pixels;
  for (const std::string& side : sides) {
    const std::optional<int> number = Text::ParseInt(side);
    if (number && *number >= 0 && *number <= kLargest) pixels.push_back(static_cast<float>(*number));
  }
  // Both counts matter: "88,0,x,24" has four sides but three valid numbers, and "1,2,3,4,-5" has
  // four valid numbers but five sides.
  if (sides.size() != 4 || pixels.size() != 4) {
    throw UsageError(
        fmt::format("{} needs four whole numbers of pixels, LEFT,TOP,RIGHT,BOTTOM, such as 88,0,88,24", name));
  }
  return ScreenInsets{pixels[0], pixels[1], pixels[2], pixels[3]};
}

std::vector<std::string> CommandLine::TakeRest(size_t count) {
  for (const std::string& argument : arguments) {
    // A lone "-" passes as an ordinary argument.
    if (argument.starts_with("-") && argument != "-") {
      throw UsageError(fmt::format("unknown or repeated option {}", argument));
    }
  }
  // With a count of 1 and three arguments left, arguments[1], the first one too many, is named.
  if (arguments.size() > count) throw UsageError(fmt::format("unexpected argument {}", arguments[count]));
  if (arguments.size() < count) throw UsageError("an argument is missing");
  return std::exchange(arguments, {});
}

}  // namespace engine
