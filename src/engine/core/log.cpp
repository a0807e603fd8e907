/*
 * Builds each line on the calling thread, then passes it under one lock to the current sink, or to
 * the terminal when none is set.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/object.h"

namespace engine::Log {
namespace {

// Recursive, so that a sink may itself write a line without deadlocking its thread.
std::recursive_mutex sinkMutex;
Sink currentSink;
std::atomic<int> errorCount;

void WriteToTerminal(Severity severity, const std::string& line) {
  // Read once, at the first line to get here; later changes to the environment have no effect.
  static const bool verbose = std::getenv("WYRMVALE_VERBOSE");
  if (severity == Severity::Info && !verbose) return;
  const char* label = severity == Severity::Error ? "error" : severity == Severity::Warning ? "warning" : "info";
  std::fprintf(stderr, "%s: %s\n", label, line.c_str());
}

}  // namespace

void Write(Severity severity, std::string_view text, const Object* context) {
  // Counted outside the lock, hence atomic, and whatever the sink does with the line.
  if (severity == Severity::Error) ++errorCount;
  const std::string line = context ? fmt::format("{} [{}]", text, context->ToString()) : std::string(text);
  const std::lock_guard lock(sinkMutex);
  currentSink ? currentSink(severity, line) : WriteToTerminal(severity, line);
}

void Exception(const std::exception& error, const Object* context) { Write(Severity::Error, error.what(), context); }

int ErrorCount() { return errorCount; }

Sink SetSink(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

void Writer::Format(const Object* context, fmt::string_view format, fmt::format_args args) const {
  Write(severity, fmt::vformat(format, args), context);
}

}  // namespace engine::Log
