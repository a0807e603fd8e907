#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class AnimatorController;
class ClipSet;
class Playback;

/// Plays a controller's states on its object and those below it. Unknown states, layers and parameters are ignored.
/// States and parameters start afresh at each activation of the object; a disabled animator keeps them and its pose.
class Animator : public Component {
 public:
  /// Stands for the first layer that has the state.
  static constexpr int kAnyLayer = -1;

  struct StateInfo {
    std::string_view name;
    std::string_view tag;
    /// 1 at the clip's end, and counting on past it.
    float normalizedTime = 0;
    /// The clip's, in seconds.
    float length = 0;
  };

  static void Describe(Type<Animator>& type);
  Animator();
  ~Animator() override;

  /// Without a time, a state that is running goes on. The pose follows at the next step.
  void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = std::nullopt);
  void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer,
                 std::optional<float> normalizedTime = std::nullopt);
  /// Advances time, takes transitions, writes the pose and sends events. An enabled animator does so every frame.
  void Step(float deltaTime);
  /// Disables the animator and shows one moment of a clip; false when there is no such clip.
  bool Preview(const std::string& clip, float normalizedTime);

  /// It has a controller and its object is active.
  bool IsInitialized() const { return controller && Self().IsActiveInHierarchy(); }
  int LayerCount() const;
  /// During a transition, the state that is being left. Empty for an unknown layer.
  StateInfo CurrentState(int layer);
  bool IsInTransition(int layer);

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// Stays set until a transition consumes it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  float GetFloat(std::string_view name);
  int GetInteger(std::string_view name) { return Round(GetFloat(name)); }
  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  /// Steps by the unscaled clock, for a figure shown in a menu while the game is paused.
  bool UnscaledTime() const { return unscaledTime; }
  void SetUnscaledTime(bool value) { unscaledTime = value; }
  const std::shared_ptr<ClipSet>& Clips() const { return clips; }
  /// Its clips replace the controller's of the same name. The states play on.
  void SetClips(std::shared_ptr<ClipSet> value);

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDeactivate() override { needsRestart = true; }
  void OnCheckContent() override;

  /// Starts afresh when the object has been activated since the last call. False unless initialized.
  bool EnsureRunning();
  void PlayFromStart(const std::string& state) { Play(state, kAnyLayer, 0); }

  std::shared_ptr<AnimatorController> controller;
  std::shared_ptr<ClipSet> clips;
  float speed = 1;
  /// For the UI, which moves on while the game is paused.
  bool unscaledTime = false;

  std::unique_ptr<Playback> playback;
  bool needsRestart = true;
};

}  // namespace engine
