#include "engine/animation/animator.h"

#include "engine/animation/playback.h"

namespace engine {
namespace {

/// Poses are written before any other late frame reads them.
constexpr int kAnimationOrder = -9000;

}  // namespace

REGISTER_TYPE(Animator, Component);

void Animator::Describe(Type<Animator>& type) {
  type.Fields<&Animator::controller, &Animator::clips, &Animator::speed, &Animator::unscaledTime>();
  type.MainField<&Animator::controller>();
  type.Getters<&Animator::Speed>();
  type.Setters<&Animator::SetSpeed>();
  type.Methods<&Animator::PlayFromStart, &Animator::SetTrigger, &Animator::ResetTrigger, &Animator::SetBool,
               &Animator::SetInteger, &Animator::SetFloat>();
  type.Order(kAnimationOrder);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, std::optional<float> normalizedTime) {
  if (EnsureRunning()) playback->Enter(state, layer, normalizedTime, seconds);
}

void Animator::Step(float deltaTime) {
  if (!EnsureRunning()) return;
  const std::vector<Clip::Event> events = playback->Advance(deltaTime * speed);
  playback->WritePose(deltaTime * std::abs(speed));
  for (const Clip::Event& event : events) Self().SendMessage(event.method, event.arguments);
}

bool Animator::Preview(const std::string& name, float normalizedTime) {
  if (!EnsureRunning()) return false;
  const std::shared_ptr<const Clip> clip = playback->FindClip(name);
  if (!clip) return false;
  SetEnabled(false);
  playback->WriteClip(clip, normalizedTime);
  return true;
}

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->Layers().size()) : 0; }

Animator::StateInfo Animator::CurrentState(int layer) {
  return EnsureRunning() ? playback->CurrentState(layer) : StateInfo();
}

bool Animator::IsInTransition(int layer) { return EnsureRunning() && playback->IsInTransition(layer); }

void Animator::SetFloat(std::string_view name, float value) {
  if (EnsureRunning()) playback->SetParameter(name, value);
}

float Animator::GetFloat(std::string_view name) { return EnsureRunning() ? playback->Parameter(name) : 0; }

void Animator::SetClips(std::shared_ptr<ClipSet> value) {
  clips = std::move(value);
  if (playback) playback->UseClips(clips);
}

void Animator::OnEnable() {
  // What is activated late in a frame must not be drawn once as it was left, or as it was authored.
  if (EnsureRunning()) playback->WritePose(0);
}

void Animator::OnLateFrame() { Step(unscaledTime ? Time::UnscaledDelta() : Time::Delta()); }

void Animator::OnCheckContent() {
  if (!controller) return;
  Playback trial(controller, Self());
  trial.UseClips(clips);
  for (const AnimatorController::Layer& layer : controller->Layers()) {
    for (const AnimatorController::State& state : layer.states) {
      if (!state.clip.empty() && !trial.FindClip(state.clip)) Log::Error(this, "There is no clip \"{}\"", state.clip);
    }
  }
}

bool Animator::EnsureRunning() {
  if (!IsInitialized()) return false;
  if (!playback) {
    playback = std::make_unique<Playback>(controller, Self());
    playback->UseClips(clips);
  }
  if (std::exchange(needsRestart, false)) playback->Restart();
  return true;
}

}  // namespace engine
