/*
 * Opens clips without reading their sound: opening checks that the file exists, Length reads the
 * header and Buffer the samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wave.h"

namespace engine {

REGISTER_TYPE(AudioClip, Asset);

void AudioClip::Describe(Type<AudioClip>& type) { type.Annotate(AssetKind{.folder = "audio", .load = &Open}); }

std::shared_ptr<Asset> AudioClip::Open(const std::string& path) {
  auto clip = std::make_shared<AudioClip>();
  clip->file = "audio/" + path + ".wav";
  return Content::Exists(clip->file) ? clip : nullptr;
}

// The header alone: a piece of music is read whole only when it is to be played.
float AudioClip::Length() {
  if (!length) length = Wave::DeclaredSeconds(Content::ReadStart(file, Wave::kHeaderBytes).value_or(""));
  return *length;
}

std::shared_ptr<SoundBuffer> AudioClip::Buffer() {
  if (!Mixer::Current()) return nullptr;
  const std::shared_ptr<SoundBuffer> ready = buffer.lock();
  // A buffer that outlived its sound output is of no use to the next one, so the file is read
  // again.
  return ready && ready->IsAlive() ? ready : Read();
}

std::shared_ptr<SoundBuffer> AudioClip::Read() {
  constexpr float kLongestKeptSeconds = 10;
  const std::string contents = Content::Read(file).value_or("");
  const Wave::InPlace wave = Wave::Read(contents);
  length = wave.Seconds();
  const std::shared_ptr<Mixer> mixer = Mixer::Current();
  const auto fresh = mixer ? std::make_shared<SoundBuffer>(mixer, wave) : nullptr;
  buffer = fresh;
  // Longer clips are held weakly here, so their samples go once the last voice lets go of them.
  if (*length <= kLongestKeptSeconds) keptBuffer = fresh;
  return fresh;
}

}  // namespace engine
