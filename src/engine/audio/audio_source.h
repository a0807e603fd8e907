#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class AudioClip;
class Voice;

/// Plays one clip. Its position follows the frames' real time, not the device, so a run is the same with or without
/// one.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);
  AudioSource();
  ~AudioSource() override;

  /// From the beginning, unless it is paused or a position has been set since it stopped. Needs to be active and
  /// enabled.
  void Play();
  /// Also rewinds.
  void Stop();
  void Pause();
  void UnPause();
  /// Stays true through the listener's pause.
  bool IsPlaying() const { return state == State::Playing; }

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  /// Stops what is playing.
  void SetClip(std::shared_ptr<AudioClip> value);
  /// Seconds into the clip.
  float Position() const { return static_cast<float>(position); }
  void SetPosition(float seconds);
  float Volume() const { return volume; }
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Mute() const { return mute; }
  /// A muted source goes on playing.
  void SetMute(bool value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);
  void SetPlayOnWake(bool value) { playOnWake = value; }

 private:
  enum class State { Stopped, Playing, Paused };

  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  bool IsAdvancing() const;
  void StartVoice();
  void RefreshVoice();

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;
  /// Plays whenever it is enabled.
  bool playOnWake = false;
  bool ignoreListenerPause = false;

  State state = State::Stopped;
  double position = 0;
  bool inBackground = false;
  std::unique_ptr<Voice> voice;
};

}  // namespace engine
