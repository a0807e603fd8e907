#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// The platform log. Safe on any thread. A line that is given a context ends with that object's path.
namespace Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view text, const Object* context = nullptr);
void Exception(const std::exception& error, const Object* context = nullptr);
/// Errors written since the process began.
int ErrorCount();

using Sink = std::function<void(Severity, const std::string& line)>;
/// Sends the lines to `sink` and returns the one it replaces. Without a sink, warnings and errors go to standard
/// error, and information too when the environment has WYRMVALE_VERBOSE.
Sink SetSink(Sink sink);

/// One severity's function: `Log::Error("Unknown skill {0}", id)` or `Log::Error(this, "No data context")`.
struct Writer {
  template <class... Args>
  void operator()(fmt::format_string<Args...> format, Args&&... args) const {
    Format(nullptr, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void operator()(const Object* context, fmt::format_string<Args...> format, Args&&... args) const {
    Format(context, format, fmt::make_format_args(args...));
  }
  void Format(const Object* context, fmt::string_view format, fmt::format_args args) const;

  Severity severity;
};

inline constexpr Writer Info{Severity::Info};
inline constexpr Writer Warning{Severity::Warning};
inline constexpr Writer Error{Severity::Error};

}  // namespace Log

/// Runs game code so that an exception costs this one call. `context` must outlive it.
template <class Action>
void Guarded(const Object* context, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Exception(error, context);
  }
}

}  // namespace engine
