/*
 * Plays the states of an animator's layers: advancing moves the time of each layer, gathers the
 * clip events passed on the way and then takes transitions, while writing a pose samples the
 * current states into the mixer. State times are counted in clip lengths, so 1.5 is halfway
 * through the second round. Clips are looked up and bound when first needed, then kept by layer
 * and state. Restart fills the parameter values and UseClips sizes the clip slots, so both must
 * have run before the layers advance.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// A long step sends a loop's events for this many rounds at most.
constexpr int kMaxRounds = 8;

float ClipTime(const Clip& clip, float normalizedTime) {
  // At 2.25, a loop of 2 seconds is sampled at 0.5 seconds. A clip that does not loop is given
  // times beyond its length unchanged.
  return (clip.loops ? Repeat(normalizedTime, 1) : normalizedTime) * clip.length;
}

// An event is due when it lies after `from` and no later than `to`, so steps that meet at a time
// send its event once. In a loop of 2 seconds, an event at 0.5 seconds sits at 0.25, 1.25 and so
// on; a step from 0.9 to 1.3 sends the one at 1.25. When time runs backwards, nothing falls due.
void CollectEvents(const Clip& clip, float from, float to, bool includeStart, std::vector<Clip::Event>& due) {
  if (clip.events.empty()) return;
  const int last = clip.loops ? Floor(to) : 0;
  for (int round = clip.loops ? std::max(Floor(from), last - kMaxRounds) : 0; round <= last; ++round) {
    for (const Clip::Event& event : clip.events) {
      const float time = static_cast<float>(round) + event.time / clip.length;
      if ((time > from || (includeStart && time == from)) && time <= to) due.push_back(event);
    }
  }
}

}  // namespace

Playback::Playback(std::shared_ptr<const AnimatorController> source, SceneObject& root)
    : controller(std::move(source)), root(root), layers(controller->Layers().size()) {}

void Playback::Restart() {
  // Puts each layer at time 0 of state 0 but carries its bound clips over, so they need not be
  // bound again.
  for (Layer& layer : layers) layer = {.now = {}, .before = {}, .clips = std::move(layer.clips)};
  parameters.clear();
  // The values keep the controller's order, since its parameter indexes are used directly on this
  // list.
  for (const AnimatorParameter& parameter : controller->Parameters()) parameters.push_back(parameter.initial);
  mixer.CancelFades();
}

void Playback::UseClips(std::shared_ptr<const ClipSet> value) {
  overrides = std::move(value);
  // Empties every slot, so that ClipOf looks the clips up again and finds the new overrides first.
  for (int layer = 0; HasLayer(layer); ++layer)
    layers[layer].clips.assign(controller->Layers()[layer].states.size(), {});
}

std::shared_ptr<const Clip> Playback::FindClip(const std::string& name) const {
  if (auto clip = overrides ? overrides->Find(name) : nullptr) return clip;
  return controller->Clips() ? controller->Clips()->Find(name) : nullptr;
}

// Only the first matching layer that has the state is considered. Without a time, a state that is
// already playing goes on undisturbed; with one, it is entered anew at that time.
void Playback::Enter(std::string_view name, int wantedLayer, std::optional<float> normalizedTime, float fade) {
  for (int layer = 0; HasLayer(layer); ++layer) {
    if (wantedLayer != Animator::kAnyLayer && layer != wantedLayer) continue;
    const std::optional<int> state = controller->Layers()[layer].FindState(name);
    if (!state) continue;
    if (normalizedTime || *state != layers[layer].now.state) Switch(layer, {*state, normalizedTime.value_or(0)}, fade);
    return;
  }
}

std::vector<Clip::Event> Playback::Advance(float deltaTime) {
  std::vector<Clip::Event> events;
  for (int layer = 0; HasLayer(layer); ++layer) AdvanceLayer(layer, deltaTime, events);
  // Comes after all layers have moved, so conditions see the new times and the events gathered
  // belong to the states that played during this step.
  TakeTransitions();
  return events;
}

void Playback::WritePose(float deltaTime) {
  for (int layer = static_cast<int>(layers.size()) - 1; layer >= 0; --layer) {
    const ChannelMixer::BoundClip& bound = ClipOf(layer, layers[layer].now.state);
    mixer.Sample(bound, layer, ClipTime(*bound.clip, layers[layer].now.time));
  }
  // Curves that drive parameters come back through SetParameter, so the conditions of the next
  // Advance see their values. Names that the controller lacks are ignored.
  mixer.Write(deltaTime, [this](const std::string& name, float value) { SetParameter(name, value); });
}

void Playback::WriteClip(std::shared_ptr<const Clip> clip, float normalizedTime) {
  mixer.CancelFades();
  // Takes the index just past the last possible layer and is sampled before them, in keeping with
  // the descending order in WritePose.
  mixer.Sample(Bind(clip), AnimatorController::kMaxLayers, ClipTime(*clip, normalizedTime));
  WritePose(0);
}

Animator::StateInfo Playback::CurrentState(int layer) {
  if (!HasLayer(layer)) return {};
  // While a fade lasts, the state being left is the one reported.
  const Position position = IsInTransition(layer) ? layers[layer].before : layers[layer].now;
  const AnimatorController::State& state = StateOf(layer, position.state);
  return {state.name, state.tag, position.time, ClipOf(layer, position.state).clip->length};
}

float Playback::Parameter(std::string_view name) const {
  const std::optional<int> index = controller->FindParameter(name);
  return index ? parameters[*index] : 0;
}

void Playback::SetParameter(std::string_view name, float value) {
  if (const std::optional<int> index = controller->FindParameter(name)) parameters[*index] = value;
}

const ChannelMixer::BoundClip& Playback::ClipOf(int layer, int state) {
  ChannelMixer::BoundClip& bound = layers[layer].clips[state];
  if (!bound.clip) {
    // A clip that neither set has is replaced by an empty one, which fills the slot and so spares
    // further lookups.
    const std::shared_ptr<const Clip> clip = FindClip(StateOf(layer, state).clip);
    bound = Bind(clip ? clip : std::make_shared<Clip>());
  }
  return bound;
}

ChannelMixer::BoundClip Playback::Bind(std::shared_ptr<const Clip> clip) {
  return mixer.Bind(std::move(clip), *root, [this](const std::string& name) { return Parameter(name); });
}

void Playback::Switch(int index, Position position, float fade) {
  Layer& layer = layers[index];
  // Both clips are handed to the fade, as either may drive channels that the other does not. This
  // must happen before `now` is replaced below.
  for (int state : {layer.now.state, position.state}) {
    mixer.Fade(ClipOf(index, state), index, fade, std::max(fade, controller->Smoothing()));
  }
  layer.before = std::exchange(layer.now, position);
  layer.fadeLeft = fade;
  layer.justEntered = true;
}

void Playback::AdvanceLayer(int index, float deltaTime, std::vector<Clip::Event>& events) {
  Layer& layer = layers[index];
  const float from = layer.now.time;
  Advance(index, layer.now, deltaTime);
  CollectEvents(*ClipOf(index, layer.now.state).clip, from, layer.now.time, std::exchange(layer.justEntered, false),
                events);
  // The state being left plays on until the fade ends, but its events are no longer sent.
  if (layer.fadeLeft <= 0) return;
  layer.fadeLeft -= deltaTime;
  Advance(index, layer.before, deltaTime);
}

void Playback::Advance(int layer, Position& position, float deltaTime) {
  const AnimatorController::State& state = StateOf(layer, position.state);
  const float speed = state.speed * (state.speedParameter ? parameters[*state.speedParameter] : 1);
  // Half a second at speed 2 in a clip of 4 seconds adds 0.25.
  position.time += deltaTime * speed / ClipOf(layer, position.state).clip->length;
}

const AnimatorController::Transition* Playback::DueTransition(int layer) const {
  const Position now = layers[layer].now;
  // Transitions from any state go before the state's own, and in both lists the first that holds
  // wins.
  for (const auto& transition : controller->Layers()[layer].fromAnyState) {
    // A flag that stays set would restart its state in every frame.
    const bool leadsOn = transition.target != now.state || transition.condition.HasTrigger();
    if (leadsOn && transition.condition.Holds(parameters, now.time)) return &transition;
  }
  for (const auto& transition : StateOf(layer, now.state).transitions) {
    if (transition.condition.Holds(parameters, now.time)) return &transition;
  }
  return nullptr;
}

void Playback::TakeTransitions() {
  // All layers choose before any trigger is consumed, so that one trigger can move several.
  std::array<const AnimatorController::Transition*, AnimatorController::kMaxLayers> due{};
  for (int layer = 0; HasLayer(layer); ++layer) due[layer] = DueTransition(layer);
  for (int layer = 0; HasLayer(layer); ++layer) {
    if (!due[layer]) continue;
    due[layer]->condition.ConsumeTriggers(parameters);
    // The new state starts at time 0, and the fade is the one set on the state being entered.
    Switch(layer, {due[layer]->target}, StateOf(layer, due[layer]->target).fade);
  }
}

}  // namespace engine
