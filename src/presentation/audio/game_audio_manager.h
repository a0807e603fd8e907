#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"
#include "presentation/audio/audio_name.h"

namespace engine {
class AudioSource;
}

namespace presentation {

/// Plays a scene's sounds and music by the names of its children. A name that it lacks does nothing. The music switch
/// is called SoundSwitch, and that of all other sounds EffectSwitch.
class GameAudioManager : public BindableBehaviour, public SceneSingleton<GameAudioManager> {
 public:
  /// Where the music stood at the last StoreBgmState. It outlives the scene.
  struct BgmState : Service<BgmState> {
    std::string previousBgm;
    float bgmPlayTime = 0;
  };

  static void Describe(Type<GameAudioManager>& type);
  /// Null, without a word, in a silent scene.
  static Ref<GameAudioManager> Instance() { return Existing(); }

  /// Starts the sound again if it is playing.
  void PlaySingleAudio(const std::string& name);
  /// The same, but with the effects off the sound still runs, muted.
  void InterruptPlaySingleAudio(const std::string& name);
  /// Leaves a sound that is playing alone.
  void PlayAudioIgnorePause(const std::string& name);
  void PlayRandomPitchAudio(const std::string& name);
  /// Overlaps the sound with itself. `owner` can stop its own copies.
  void PlayMultipleAudio(const std::string& name, const Ref<Object>& owner);
  void StopSingleAudio(const std::string& name);
  void StopMultipleAudio(const std::string& name, const Ref<Object>& owner);

  /// Fades the music in, or across from the current one. Refused while another such fade runs.
  void FadeBgm(float duration, const std::string& name);
  /// The music stays the current one, though stopped.
  void FadeOutBgm();
  void FadeAudio(float duration, const std::string& sourceName, const std::string& destinationName);
  /// Ducks a sound for `waitTime` seconds of game time.
  void FadeOutInAudio(float inDuration, float outDuration, float waitTime, float minVolume, const std::string& name);
  /// Empty before any music has played.
  std::string CurrentBgm() const;
  void StoreBgmState() const;
  void ResumeAudioPlay();

  bool SoundSwitch() const { return soundSwitch; }
  bool EffectSwitch() const { return effectSwitch; }
  /// These two also keep the choice for later launches.
  void SetSoundSwitch(bool on);
  void SetEffectSwitch(bool on);
  /// Silence for a while, as under an advertisement; the switches keep their values.
  void MuteAllAudio();
  void ResumeAllAudio();

 private:
  /// One copy of a sound.
  struct MultipleAudioUnit {
    Ref<AudioSource> audio;
    Ref<Object> owner;
  };

  void OnWake() override;
  void OnEnable() override;

  Ref<AudioSource> FirstCopy(std::string_view name) const;
  MultipleAudioUnit* IdleCopy(const std::string& name);
  Routine RunBgmFade(float duration, Ref<AudioSource> from, Ref<AudioSource> to);
  void ApplySoundSwitch(bool on);
  void ApplyEffectSwitch(bool on);
  void ToggleSoundSwitch() { SetSoundSwitch(!soundSwitch); }
  void ToggleEffectSwitch() { SetEffectSwitch(!effectSwitch); }

  int maxAudioCount = 10;
  Ref<AudioSource> baseAudioTemplate;
  /// The volume that fades reach.
  float maxSfxVolume = 1;
  Ref<AudioSource> loopBgm;

  /// Set exactly while a fade of FadeBgm runs.
  Ref<AudioSource> pendingBgm;
  OrderedMap<std::string, std::vector<MultipleAudioUnit>> mutipleAudioDictionary;
  bool isSoundMute = false;
  bool soundSwitch = false;
  bool effectSwitch = false;
};

/// Plays a sound once, if the scene makes sounds at all.
void PlaySound(const std::string& name);

}  // namespace presentation
