/*
 * Changes the volume of audio sources step by step in routines that resume each frame. FadeWindow
 * measures the progress, and Rise and Fall are the building blocks that the public fades chain,
 * while CrossFade moves two sources within one window. Each loop is followed by an exact final
 * volume, because the last frame inside the window falls short of full progress.
 */
#include "presentation/audio/audio_fades.h"

#include "engine/audio/audio_source.h"

namespace presentation::AudioFades {
namespace {

class FadeWindow {
 public:
  explicit FadeWindow(float duration) : duration(duration) {}

  bool IsOpen() const { return Elapsed() < duration; }
  // Read only while the window is open. A duration of 0 is never open, so nothing divides by zero.
  float Progress() const { return Elapsed() / duration; }

 private:
  float Elapsed() const { return static_cast<float>(Time::Real() - start); }

  double start = Time::Real();
  float duration;
};

void EnsurePlaying(AudioSource& source) {
  if (!source.IsPlaying()) source.Play();
}

Routine Rise(Ref<AudioSource> source, float duration, float from, float to) {
  source->SetVolume(from);
  EnsurePlaying(*source);
  for (const FadeWindow window(duration); window.IsOpen(); co_await NextFrame()) {
    source->SetVolume(Lerp(from, to, window.Progress()));
  }
  source->SetVolume(to);
}

Routine Fall(Ref<AudioSource> source, float duration, float floor) {
  const float from = source->Volume();
  for (const FadeWindow window(duration); window.IsOpen(); co_await NextFrame()) {
    // The slope aims at 0 and is cut off at the floor. From 0.8 with a floor of 0.2 over 2
    // seconds, the volume reaches 0.2 after 1.5 seconds and then holds.
    source->SetVolume(std::max(floor, Lerp(from, 0, window.Progress())));
  }
  source->SetVolume(floor);
}

}  // namespace

Routine FadeIn(Ref<AudioSource> source, float duration, float volume) { return Rise(source, duration, 0, volume); }

Routine FadeOut(Ref<AudioSource> source, float duration, float restVolume) {
  co_await Fall(source, duration, 0);
  source->Stop();
  // Restored after the stop, so that the next Play is audible and this change is not.
  source->SetVolume(restVolume);
}

Routine CrossFade(Ref<AudioSource> from, Ref<AudioSource> to, float duration, float volume) {
  const float fromStart = from->Volume();
  const float toStart = to->Volume();
  EnsurePlaying(*to);
  for (const FadeWindow window(duration); window.IsOpen(); co_await NextFrame()) {
    from->SetVolume(Lerp(fromStart, 0, window.Progress()));
    to->SetVolume(Lerp(toStart, volume, window.Progress()));
  }
  // One long frame can span the whole window, and must not leave the new music silent.
  to->SetVolume(volume);
  from->SetVolume(0);
  from->Stop();
}

Routine FadeOutIn(Ref<AudioSource> source, Duck duck) {
  co_await Fall(source, duck.outDuration, duck.minVolume);
  co_await Seconds(duck.waitTime);
  co_await Rise(source, duck.inDuration, duck.minVolume, duck.volume);
}

}  // namespace presentation::AudioFades
