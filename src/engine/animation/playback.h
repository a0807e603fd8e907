#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/channel_mixer.h"

namespace engine {

/// One animator's run through its controller: where each layer stands, and the values of the parameters.
class Playback {
 public:
  Playback(std::shared_ptr<const AnimatorController> controller, SceneObject& root);

  void Restart();
  void UseClips(std::shared_ptr<const ClipSet> value);
  /// Null when neither set has it.
  std::shared_ptr<const Clip> FindClip(const std::string& name) const;

  void Enter(std::string_view state, int layer, std::optional<float> normalizedTime, float fade);
  /// Answers the events that fell due.
  std::vector<Clip::Event> Advance(float deltaTime);
  void WritePose(float deltaTime);
  void WriteClip(std::shared_ptr<const Clip> clip, float normalizedTime);

  Animator::StateInfo CurrentState(int layer);
  bool IsInTransition(int layer) const { return HasLayer(layer) && layers[layer].fadeLeft > 0; }
  float Parameter(std::string_view name) const;
  void SetParameter(std::string_view name, float value);

 private:
  struct Position {
    int state = 0;
    float time = 0;
  };

  struct Layer {
    Position now;
    /// The state being left, for as long as `fadeLeft` lasts.
    Position before;
    float fadeLeft = 0;
    /// Events at the very time at which the state was entered have yet to be sent.
    bool justEntered = true;
    /// By state, bound when first played.
    std::vector<ChannelMixer::BoundClip> clips;
  };

  bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }
  const AnimatorController::State& StateOf(int layer, int state) const {
    return controller->Layers()[layer].states[state];
  }
  const ChannelMixer::BoundClip& ClipOf(int layer, int state);
  ChannelMixer::BoundClip Bind(std::shared_ptr<const Clip> clip);
  void Switch(int layer, Position position, float fade);
  void AdvanceLayer(int layer, float deltaTime, std::vector<Clip::Event>& events);
  void Advance(int layer, Position& position, float deltaTime);
  const AnimatorController::Transition* DueTransition(int layer) const;
  void TakeTransitions();

  std::shared_ptr<const AnimatorController> controller;
  std::shared_ptr<const ClipSet> overrides;
  Ref<SceneObject> root;
  std::vector<Layer> layers;
  std::vector<float> parameters;
  ChannelMixer mixer;
};

}  // namespace engine
