#pragma once

namespace engine {

/// A load that goes on in the background. It never completes inside the call that began it.
class AsyncOperation {
 public:
  /// Where the progress of a held scene load stops.
  static constexpr float kHeldProgress = 0.9f;

  float Progress() const { return progress; }
  bool IsDone() const { return progress >= 1; }
  bool AllowsActivation() const { return allowsActivation; }
  /// False holds a scene load just before it would replace anything.
  void SetAllowsActivation(bool value) { allowsActivation = value; }

  /// For whoever does the loading.
  void SetProgress(float value) { progress = value; }

 private:
  float progress = 0;
  bool allowsActivation = true;
};

}  // namespace engine
