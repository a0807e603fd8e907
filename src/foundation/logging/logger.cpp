/*
 * Filters messages by level and class name before passing them to the engine's log. The level and
 * the name filter are shared by all loggers and guarded by one mutex, while each logger keeps its
 * own readable class name. Text is formatted only after the filter lets it through.
 */
#include "foundation/logging/logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/reflect/enum.h"

namespace foundation {
namespace {

using LogLevel = EngineLogger::LogLevel;

/// No Service, since the save thread logs too, and does so while the engine ends.
struct Filter {
  static Filter& Shared() {
    static Filter filter;
    return filter;
  }

  std::mutex mutex;
  LogLevel logLevel = LogLevel::Error;
  std::string typeFilter;
};

std::string FullName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
  // and the mangled name then stands in.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

// Relies on the enumerators' order: Error and Fatal become Error, and whatever lies below Warn
// becomes Info.
Log::Severity SeverityOf(LogLevel level) {
  if (level >= LogLevel::Error) return Log::Severity::Error;
  return level == LogLevel::Warn ? Log::Severity::Warning : Log::Severity::Info;
}

}  // namespace

void EngineLogger::Configure(LogLevel logLevel, std::string typeFilter) {
  Filter& filter = Filter::Shared();
  const std::lock_guard lock(filter.mutex);
  filter.logLevel = logLevel;
  filter.typeFilter = std::move(typeFilter);
}

EngineLogger::EngineLogger(const std::type_info& owner) : typeName(FullName(owner)) {}

bool EngineLogger::Passes(LogLevel level) const {
  Filter& filter = Filter::Shared();
  // Reads both settings under one lock, so a concurrent Configure cannot be seen half done. The
  // lock is gone before Log is called.
  const std::lock_guard lock(filter.mutex);
  return level >= filter.logLevel && Text::Contains(typeName, filter.typeFilter);
}

void EngineLogger::Write(LogLevel level, fmt::string_view format, fmt::format_args args) const {
  if (Passes(level))
    Log::Write(SeverityOf(level), fmt::format("{0}|{1}|{2}", level, typeName, fmt::vformat(format, args)));
}

void EngineLogger::Report(LogLevel level, const std::exception& error) const {
  if (Passes(level)) Log::Exception(error);
}

}  // namespace foundation
