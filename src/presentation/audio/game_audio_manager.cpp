/*
 * Maps each child's name to a list of audio sources and plays, stops, fades and mutes them by that
 * name. OnWake builds the map, and OnEnable then starts the music and applies the stored switches.
 * Most calls use the first copy of a sound, while PlayMultipleAudio adds copies up to a limit.
 * Whether a source is music depends only on `loopBgm` and `pendingBgm`: the sound switch mutes
 * those two, and the effect switch mutes the rest of the map. The fades run as routines on this
 * component.
 */
#include "presentation/audio/game_audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "engine/system/preferences.h"
#include "foundation/binding/model/command.h"
#include "presentation/audio/audio_fades.h"

namespace presentation {
namespace {

constexpr std::string_view kSoundSwitchKey = "SoundSwitch";
constexpr std::string_view kEffectSwitchKey = "EffectSwitch";
constexpr float kBgmFadeOutSeconds = 2;
constexpr float kLowestRandomPitch = 0.5f;
/// Ahead of the components that play something as soon as they wake.
constexpr int kOrder = -1000;

// A key that was never stored reads as 1, so both switches start on.
bool StoredSwitch(std::string_view key) { return Preferences::GetInt(key, 1) != 0; }

void StoreSwitch(std::string_view key, bool on) {
  Preferences::SetInt(key, on);
  Preferences::Save();
}

bool IsNamed(const Ref<AudioSource>& source, std::string_view name) { return source && source->Self().Name() == name; }

}  // namespace

REGISTER_TYPE(GameAudioManager, BindableBehaviour);

void GameAudioManager::Describe(Type<GameAudioManager>& type) {
  using This = GameAudioManager;
  DeclareSource(type);
  type.Order(kOrder);
  type.Fields<&This::maxAudioCount, &This::baseAudioTemplate, &This::maxSfxVolume, &This::loopBgm>();
  type.Getters<&This::SoundSwitch, &This::EffectSwitch>();
  type.Setters<&This::SetSoundSwitch, &This::SetEffectSwitch>();
  type.Methods<&This::PlaySingleAudio, &This::FadeBgm>();
  DeclareCommand<&This::ToggleSoundSwitch>(type, "SoundSwitchCommand");
  DeclareCommand<&This::ToggleEffectSwitch>(type, "EffectSwitchCommand");
}

void GameAudioManager::OnWake() {
  for (const Ref<SceneObject>& child : Self().Children()) {
    const Ref<AudioSource> source = child->GetComponent<AudioSource>();
    if (!source) continue;
    source->SetPlayOnWake(false);
    source->Stop();
    // Every list starts with one copy and none is ever removed, which is what lets FirstCopy and
    // IdleCopy call front() unchecked.
    mutipleAudioDictionary.TryAdd(child->Name(), {{source}});
  }
  AudioListener::Instance().SetPaused(false);
}

void GameAudioManager::OnEnable() {
  // OnWake has stopped the children, so music that is one of them has to be started again here.
  // The switches below then decide whether it is heard.
  if (loopBgm && !loopBgm->IsPlaying()) loopBgm->Play();
  SetSoundSwitch(StoredSwitch(kSoundSwitchKey));
  SetEffectSwitch(StoredSwitch(kEffectSwitchKey));
}

Ref<AudioSource> GameAudioManager::FirstCopy(std::string_view name) const {
  const std::vector<MultipleAudioUnit>* copies = mutipleAudioDictionary.Find(name);
  return copies ? copies->front().audio : nullptr;
}

void GameAudioManager::PlaySingleAudio(const std::string& name) {
  const Ref<AudioSource> source = FirstCopy(name);
  if (!source || isSoundMute) return;
  source->SetMute(false);
  source->Play();
}

void GameAudioManager::InterruptPlaySingleAudio(const std::string& name) {
  if (const Ref<AudioSource> source = FirstCopy(name)) {
    source->Stop();
    source->Play();
  }
}

void GameAudioManager::PlayAudioIgnorePause(const std::string& name) {
  const Ref<AudioSource> source = FirstCopy(name);
  if (source && !isSoundMute && !source->IsPlaying()) source->Play();
}

void GameAudioManager::PlayRandomPitchAudio(const std::string& name) {
  const Ref<AudioSource> source = FirstCopy(name);
  // A playing source is left alone, as a new pitch would bend the sound already being heard. The
  // effects switch is not asked here; the source's own mute keeps it silent.
  if (!source || source->IsPlaying()) return;
  source->SetPitch(Random::Range(kLowestRandomPitch, 1.0f));
  source->Play();
}

void GameAudioManager::PlayMultipleAudio(const std::string& name, const Ref<Object>& owner) {
  MultipleAudioUnit* copy = isSoundMute ? nullptr : IdleCopy(name);
  if (!copy) return;
  copy->owner = owner;
  // The first copy is shared with PlayRandomPitchAudio, which may have left it at a pitch as low
  // as 0.5.
  copy->audio->SetPitch(1);
  copy->audio->Play();
}

/// The last copy that is not playing, or a new one; null when the sound has all that it may have.
GameAudioManager::MultipleAudioUnit* GameAudioManager::IdleCopy(const std::string& name) {
  std::vector<MultipleAudioUnit>* copies = mutipleAudioDictionary.Find(name);
  if (!copies) return nullptr;
  const auto isIdle = [](const MultipleAudioUnit& copy) { return !copy.audio->IsPlaying(); };
  // Searching from the back takes the first copy last, which leaves it free for the calls that
  // know only that one.
  if (const auto idle = std::find_if(copies->rbegin(), copies->rend(), isIdle); idle != copies->rend()) return &*idle;
  // The first copy counts too: with a limit of 10, at most nine are added, and a further
  // overlapping play is dropped.
  if (std::ssize(*copies) >= maxAudioCount) return nullptr;

  const Ref<AudioSource> first = copies->front().audio;
  const Ref<AudioSource> added = Instantiate(baseAudioTemplate, first->Self());
  added->Self().SetName(name);
  added->SetClip(first->Clip());
  // The pointer holds only until the list grows again, so callers must use it at once and not
  // store it.
  return &copies->emplace_back(added);
}

void GameAudioManager::StopSingleAudio(const std::string& name) {
  if (const Ref<AudioSource> source = FirstCopy(name)) source->Stop();
}

void GameAudioManager::StopMultipleAudio(const std::string& name, const Ref<Object>& owner) {
  for (const MultipleAudioUnit& copy : mutipleAudioDictionary.GetOr(name)) {
    // The owner is replaced when a copy is reused, so an earlier owner cannot stop a sound that
    // someone else has since started.
    if (copy.owner == owner) copy.audio->Stop();
  }
}

void GameAudioManager::FadeBgm(float duration, const std::string& name) {
  const Ref<AudioSource> music = FirstCopy(name);
  if (!music || pendingBgm || IsNamed(loopBgm, name)) return;
  // Until now it counted as an effect, and the other switch may have muted it.
  music->SetMute(!soundSwitch);
  StartRoutine(RunBgmFade(duration, loopBgm, music));
}

Routine GameAudioManager::RunBgmFade(float duration, Ref<AudioSource> from, Ref<AudioSource> to) {
  // Set for the whole fade, so that FadeBgm refuses a second one and both switches already treat
  // the incoming source as music.
  pendingBgm = to;
  if (from) {
    co_await AudioFades::CrossFade(from, to, duration, maxSfxVolume);
  } else {
    // With no music to replace, CurrentBgm names the new one from the start. In a cross-fade it
    // names the old one until the end.
    loopBgm = to;
    co_await AudioFades::FadeIn(to, duration, maxSfxVolume);
  }
  // Hands over and clears in one step, which also lets the next FadeBgm in.
  loopBgm = std::exchange(pendingBgm, nullptr);
}

void GameAudioManager::FadeOutBgm() {
  // The full volume is given as the resting one, so the stopped music is audible when it is played
  // again.
  if (loopBgm) StartRoutine(AudioFades::FadeOut(loopBgm, kBgmFadeOutSeconds, maxSfxVolume));
}

void GameAudioManager::FadeAudio(float duration, const std::string& sourceName, const std::string& destinationName) {
  const Ref<AudioSource> from = FirstCopy(sourceName);
  const Ref<AudioSource> to = FirstCopy(destinationName);
  if (from && to && !isSoundMute) StartRoutine(AudioFades::CrossFade(from, to, duration, maxSfxVolume));
}

void GameAudioManager::FadeOutInAudio(float inDuration, float outDuration, float waitTime, float minVolume,
                                      const std::string& name) {
  if (const Ref<AudioSource> source = FirstCopy(name)) {
    StartRoutine(AudioFades::FadeOutIn(source, {outDuration, minVolume, waitTime, inDuration, maxSfxVolume}));
  }
}

std::string GameAudioManager::CurrentBgm() const { return loopBgm ? loopBgm->Self().Name() : ""; }

void GameAudioManager::StoreBgmState() const {
  if (!loopBgm || !loopBgm->Clip()) return;
  // This is the name of the clip's asset, whereas CurrentBgm returns the name of the scene object;
  // the two need not match.
  BgmState::Instance().previousBgm = loopBgm->Clip()->AssetName();
  BgmState::Instance().bgmPlayTime = loopBgm->Position();
}

void GameAudioManager::ResumeAudioPlay() {
  if (!loopBgm) return;
  loopBgm->SetMute(!StoredSwitch(kSoundSwitchKey));
  // With the music switched off it stays paused and so keeps its position.
  if (!loopBgm->Mute()) loopBgm->UnPause();
}

void GameAudioManager::SetSoundSwitch(bool on) {
  SetProperty(soundSwitch, on);
  ApplySoundSwitch(on);
  StoreSwitch(kSoundSwitchKey, on);
}

void GameAudioManager::SetEffectSwitch(bool on) {
  SetProperty(effectSwitch, on);
  ApplyEffectSwitch(on);
  StoreSwitch(kEffectSwitchKey, on);
}

void GameAudioManager::MuteAllAudio() {
  // The Apply methods change only what is heard. Neither the properties nor the preferences are
  // written, which is why ResumeAllAudio can read the player's choice back from storage.
  ApplySoundSwitch(false);
  ApplyEffectSwitch(false);
}

void GameAudioManager::ResumeAllAudio() {
  ApplySoundSwitch(StoredSwitch(kSoundSwitchKey));
  ApplyEffectSwitch(StoredSwitch(kEffectSwitchKey));
}

void GameAudioManager::ApplySoundSwitch(bool on) {
  // Both sources sound during a cross-fade, so both must follow the switch.
  for (const Ref<AudioSource>& music : {loopBgm, pendingBgm}) {
    if (music) music->SetMute(!on);
  }
}

void GameAudioManager::ApplyEffectSwitch(bool on) {
  for (const auto& [name, copies] : mutipleAudioDictionary) {
    if (IsNamed(loopBgm, name) || IsNamed(pendingBgm, name)) continue;
    for (const MultipleAudioUnit& copy : copies) copy.audio->SetMute(!on);
  }
  // Despite its name, the flag concerns the effects alone. The play methods that test it skip the
  // sound instead of running it muted.
  isSoundMute = !on;
}

void PlaySound(const std::string& name) {
  if (const Ref<GameAudioManager> manager = GameAudioManager::Instance()) manager->PlaySingleAudio(name);
}

}  // namespace presentation
