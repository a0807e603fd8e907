#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace engine {

struct DownloadLimits {
  float seconds = 15;
  size_t bytes = 8 << 20;
};

/// Fetches one http or https address on a thread of its own. Poll IsDone; destroying it cancels it.
class Download {
 public:
  explicit Download(std::string url, DownloadLimits limits = {});

  bool IsDone() const { return done; }
  /// In 0..1; stays 0 until the end when the server does not tell the size.
  float Progress() const { return done ? 1 : progress.load(); }
  bool Succeeded() const { return done && error.empty(); }
  /// Empty unless it has failed. A status of 400 or above and a certificate that is not trusted are failures.
  std::string Error() const { return done ? error : ""; }
  /// Empty unless it has succeeded.
  std::string_view Contents() const { return Succeeded() ? contents : std::string_view(); }

 private:
  // The worker alone touches these two until it sets `done`.
  std::string contents;
  std::string error;
  std::atomic<float> progress = 0;
  std::atomic<bool> done = false;
  /// Last, so that it has ended before the rest is destroyed.
  std::jthread worker;
};

}  // namespace engine
