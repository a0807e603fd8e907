#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/condition.h"

namespace engine {

/// A file of content/animators: layers of states, and what leads from one to another. See docs/content.md.
class AnimatorController : public Asset {
 public:
  static constexpr int kMaxLayers = 6;
  /// The empty state, which every layer above the first has and starts in.
  static constexpr const char* kNullState = "Null";

  struct StateSource {
    static void Describe(Type<StateSource>& type);

    /// The state's own name when not given; empty for none.
    std::optional<std::string> clip;
    std::string tag;
    float speed = 1;
    std::string speedBy;
    /// The condition that enters this state from any other.
    std::string on;
    /// Conditions by the state that they lead to.
    OrderedMap<std::string, std::string> to;
    /// The state that follows when the clip ends.
    std::string then;
    /// The seconds that a transition into this state takes.
    float fade = 0.1f;
  };

  struct Transition {
    int target = 0;
    Condition condition;
  };

  struct State {
    std::string name, clip, tag;
    float speed = 1;
    std::optional<int> speedParameter;
    float fade = 0;
    std::vector<Transition> transitions;
  };

  /// It starts in its first state.
  struct Layer {
    std::optional<int> FindState(std::string_view name) const;

    std::vector<State> states;
    std::vector<Transition> fromAnyState;
  };

  static void Describe(Type<AnimatorController>& type);

  const std::vector<Layer>& Layers() const { return compiledLayers; }
  const std::vector<AnimatorParameter>& Parameters() const { return compiledParameters; }
  std::optional<int> FindParameter(std::string_view name) const;
  const std::shared_ptr<ClipSet>& Clips() const { return clips; }
  float Smoothing() const { return smoothing; }

 private:
  using LayerSource = OrderedMap<std::string, StateSource>;

  void Compile();
  Layer CompileLayer(const LayerSource& source, bool startsEmpty);
  State CompileState(const std::string& name, const StateSource& source) const;

  std::shared_ptr<ClipSet> clips;
  /// Joints take at least this many seconds over any change of state, so that a cut does not look like a jump.
  float smoothing = 0;
  /// Initial numbers and flags.
  OrderedMap<std::string, Json> parameters;
  OrderedMap<int, LayerSource> layers;

  std::vector<AnimatorParameter> compiledParameters;
  std::vector<Layer> compiledLayers;
};

}  // namespace engine
