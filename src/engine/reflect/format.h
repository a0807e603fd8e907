#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/type.h"

// Formats that come from tables and texts. What the code itself spells out goes through fmt.
namespace engine {

/// Selects the separators of numbers by a name such as "de-DE". An unknown name gives those of "en-US".
void SetCulture(std::string_view name);

/// One value by a format such as "D2", "00", "0.##", "#", "N0", "P0", "0%" or "X8"; an empty format gives its plain
/// form.
std::string FormatValue(const Value& value, std::string_view format = {});

/// Fills in "{0}", "{0:}" and "{1:0.##}"; "{{" and "}}" are braces. Throws ValueError on a malformed format.
std::string FormatAll(std::string_view format, std::span<const Value> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatAll(format, std::initializer_list<Value>{Value(arguments)...});
}

}  // namespace engine
