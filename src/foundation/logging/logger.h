#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/namespaces.h"

namespace foundation {

/// The log of a service class: `const EngineLogger logger(typeid(NetworkCore));` in its source file, then
/// `logger.Warn("Replace replace {0}", id)`. Safe on any thread. By default only errors are written.
class EngineLogger {
 public:
  enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };

  /// For the whole process: the lowest level written, and a text that the class's full name must contain.
  static void Configure(LogLevel logLevel = LogLevel::Error, std::string typeFilter = {});

  explicit EngineLogger(const std::type_info& owner);

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogLevel::Trace, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Debug(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Warn(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogLevel::Warn, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Fatal(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogLevel::Fatal, format, fmt::make_format_args(args...));
  }

  // An exception is reported as it is, without the level or the class.
  void Error(const std::exception& error) const { Report(LogLevel::Error, error); }
  void Fatal(const std::exception& error) const { Report(LogLevel::Fatal, error); }

 private:
  bool Passes(LogLevel level) const;
  void Write(LogLevel level, fmt::string_view format, fmt::format_args args) const;
  void Report(LogLevel level, const std::exception& error) const;

  std::string typeName;
};

}  // namespace foundation
