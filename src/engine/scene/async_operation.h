#pragma once

#include <string>
#include <utility>

namespace engine {

/// A load that goes on in the background. It never completes inside the call that began it.
class AsyncOperation {
 public:
  /// Where the progress of a held scene load stops.
  static constexpr float kHeldProgress = 0.9f;

  float Progress() const { return progress; }
  /// Also when it has failed.
  bool IsDone() const { return progress >= 1; }
  /// It ended without loading anything; for a scene, its file is missing or cannot be read.
  bool Failed() const { return !fault.empty(); }
  /// Why, with the file's name.
  const std::string& Fault() const { return fault; }
  bool AllowsActivation() const { return allowsActivation; }
  /// False holds a scene load just before it would replace anything.
  void SetAllowsActivation(bool value) { allowsActivation = value; }

  /// For whoever does the loading.
  void SetProgress(float value) { progress = value; }
  void Fail(std::string reason) {
    fault = std::move(reason);
    progress = 1;
  }

 private:
  float progress = 0;
  std::string fault;
  bool allowsActivation = true;
};

}  // namespace engine
