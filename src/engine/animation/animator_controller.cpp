/*
 * Turns the layers, states and conditions that an animator file writes by name into vectors in
 * which transitions and speed parameters are plain indices. Loading fills the source fields, and
 * Compile then builds the compiled lists from them: parameters first, then each layer up to the
 * highest one given. An unknown target state or speed parameter throws here, so whoever plays the
 * states can use the indices without a lookup.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

int Require(std::optional<int> index, std::string_view kind, std::string_view name) {
  if (!index) throw std::invalid_argument(fmt::format("unknown {} \"{}\"", kind, name));
  return *index;
}

}  // namespace

REGISTER_TYPE(AnimatorController, Asset);

void AnimatorController::StateSource::Describe(Type<StateSource>& type) {
  type.Fields<&StateSource::clip, &StateSource::tag, &StateSource::speed, &StateSource::speedBy, &StateSource::on,
              &StateSource::to, &StateSource::then, &StateSource::fade>();
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Annotate(AssetKind{.folder = "animators"});
  type.Fields<&AnimatorController::clips, &AnimatorController::smoothing, &AnimatorController::parameters,
              &AnimatorController::layers>();
  type.AfterLoad<&AnimatorController::Compile>();
}

std::optional<int> AnimatorController::Layer::FindState(std::string_view name) const { return IndexOf(states, name); }

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
  return IndexOf(compiledParameters, name);
}

// Both lists are appended to and must start empty. Parameters come first because speedBy and the
// conditions are resolved against them; a flag is kept as 1 or 0.
void AnimatorController::Compile() {
  for (const auto& [name, initial] : parameters) {
    compiledParameters.push_back({name, initial.IsBool() ? static_cast<float>(initial.AsBool()) : initial.AsFloat()});
  }
  int count = 0;
  for (const auto& [index, source] : layers) {
    if (index < 0 || index >= kMaxLayers) throw std::invalid_argument(fmt::format("there is no layer {}", index));
    count = std::max(count, index + 1);
  }
  // Indices may have gaps: with only layers 0 and 2 given, count is 3 and layer 1 compiles to a
  // lone Null state.
  for (int index = 0; index < count; ++index) compiledLayers.push_back(CompileLayer(layers.GetOr(index), index > 0));
}

AnimatorController::Layer AnimatorController::CompileLayer(const LayerSource& source, bool startsEmpty) {
  Layer layer;
  // Goes first because a layer starts in its first state. Settings that the file gives for Null
  // are taken here, and the loop below then skips that name.
  if (startsEmpty || source.IsEmpty()) layer.states.push_back(CompileState(kNullState, source.GetOr(kNullState)));
  for (const auto& [name, state] : source) {
    if (!layer.FindState(name)) layer.states.push_back(CompileState(name, state));
  }
  const auto transition = [&](const std::string& target, std::string_view condition) {
    return Transition{Require(layer.FindState(target), "state", target), Condition(condition, compiledParameters)};
  };
  // Runs after all states are in place, so a state may lead to one written later, and `exits`
  // stays valid because the vector no longer grows.
  for (const auto& [name, state] : source) {
    std::vector<Transition>& exits = layer.states[*layer.FindState(name)].transitions;
    if (!state.on.empty()) layer.fromAnyState.push_back(transition(name, state.on));
    for (const auto& [target, condition] : state.to) exits.push_back(transition(target, condition));
    if (!state.then.empty()) exits.push_back(transition(state.then, "time >= 1"));
  }
  return layer;
}

AnimatorController::State AnimatorController::CompileState(const std::string& name, const StateSource& source) const {
  State state{name, source.clip.value_or(name == kNullState ? "" : name), source.tag, source.speed, {}, source.fade,
              {}};
  if (!source.speedBy.empty())
    state.speedParameter = Require(FindParameter(source.speedBy), "parameter", source.speedBy);
  return state;
}

}  // namespace engine
