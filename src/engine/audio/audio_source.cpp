/*
 * Keeps what a source is doing and how far it has come, and passes it on to a voice if there is
 * one. Play and SetPosition make a new voice, and the setters change a field and then call
 * RefreshVoice. Without a sound output the voice is null, yet state and position advance in
 * OnFrame just the same. While the state is not Stopped there is a clip, since Play demands one
 * and SetClip stops first.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

// The lowest pitch is above zero, so a playing source moves forward.
constexpr float kLowestPitch = 0.05f, kHighestPitch = 4;
/// A longer frame is the return from the background, where nothing has played.
constexpr float kLongestFrame = 0.25f;

}  // namespace

REGISTER_TYPE(AudioSource, Component);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Fields<&AudioSource::clip, &AudioSource::volume, &AudioSource::pitch, &AudioSource::mute, &AudioSource::loop,
              &AudioSource::playOnWake, &AudioSource::ignoreListenerPause>();
  type.MainField<&AudioSource::clip>();
  type.Getters<&AudioSource::IsPlaying, &AudioSource::Volume>();
  type.Setters<&AudioSource::SetVolume>();
  type.Methods<&AudioSource::Play, &AudioSource::Stop>();
  // Ahead of the game's components, which may play a source as soon as they are enabled.
  type.Order(kInputOrder);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnWake() {
  AudioListener::Instance().PausedChanged.Add(this, &AudioSource::RefreshVoice);
  // Brings a pitch that came from data into range.
  SetPitch(pitch);
}

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
  inBackground = paused;
  RefreshVoice();
}

void AudioSource::OnFrame() {
  if (state != State::Playing || !IsAdvancing()) return;
  // At pitch 2 a frame of 0.1 seconds adds 0.2; a frame of 3 seconds counts as 0.25.
  position += std::min(Time::UnscaledDelta(), kLongestFrame) * pitch;
  if (position < clip->Length()) return;
  // The voice is left to ring out: the device may be a little behind.
  position = loop ? std::fmod(position, clip->Length()) : 0;
  if (!loop) state = State::Stopped;
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  if (state == State::Paused) return UnPause();
  // Playing again restarts the clip, whereas a stopped source keeps a position set beforehand.
  if (state == State::Playing) position = 0;
  state = State::Playing;
  StartVoice();
}

void AudioSource::Stop() {
  state = State::Stopped;
  position = 0;
  voice.reset();
}

void AudioSource::Pause() {
  if (state == State::Playing) state = State::Paused;
  RefreshVoice();
}

void AudioSource::UnPause() {
  if (state == State::Paused) state = State::Playing;
  RefreshVoice();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  Stop();
  clip = std::move(value);
}

void AudioSource::SetPosition(float seconds) {
  // Anything outside the clip, its exact end included, means the beginning.
  position = clip && seconds > 0 && seconds < clip->Length() ? seconds : 0;
  if (state != State::Stopped) StartVoice();
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  RefreshVoice();
}

void AudioSource::SetPitch(float value) {
  pitch = Clamp(value, kLowestPitch, kHighestPitch);
  RefreshVoice();
}

void AudioSource::SetMute(bool value) {
  mute = value;
  RefreshVoice();
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  RefreshVoice();
}

bool AudioSource::IsAdvancing() const {
  // A stopped source counts as advancing, so that a voice left to ring out is not paused by the
  // next refresh.
  return state != State::Paused && !inBackground && (ignoreListenerPause || !AudioListener::Instance().Paused());
}

void AudioSource::StartVoice() {
  std::shared_ptr<SoundBuffer> buffer = clip->Buffer();
  // The new voice is silent until RefreshVoice applies its settings, which also starts it unless
  // the source is held.
  voice = buffer ? std::make_unique<Voice>(std::move(buffer), Position()) : nullptr;
  RefreshVoice();
}

void AudioSource::RefreshVoice() {
  if (voice) voice->Apply({.gain = mute ? 0 : volume, .pitch = pitch, .loop = loop, .paused = !IsAdvancing()});
}

}  // namespace engine
