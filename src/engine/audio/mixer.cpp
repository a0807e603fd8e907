/*
 * Plays sound through OpenAL: a Mixer holds the device and its context, a SoundBuffer the samples
 * and a Voice one source that plays them. One mixer can be open at a time, and Current finds it
 * without keeping it open. Buffers and voices may outlive it, so they check IsAlive before they
 * delete or change anything in OpenAL.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <stdexcept>

#include "engine/audio/wave.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int kMaxVoices = 512;

std::weak_ptr<Mixer> currentMixer;

void CloseContext(ALCcontext* context) {
  // A context should not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

}  // namespace

std::shared_ptr<Mixer> Mixer::OpenDevice() { return Open(alcOpenDevice(nullptr), {}); }

std::shared_ptr<Mixer> Mixer::OpenLoopback() {
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

std::shared_ptr<Mixer> Mixer::Open(void* handle, std::vector<int> attributes) {
  auto* device = static_cast<ALCdevice*>(handle);
  if (!device) return nullptr;
  auto mixer = std::make_shared<Mixer>();
  // Owned before the check below, so that the device is closed on every early way out.
  mixer->device.reset(device, alcCloseDevice);
  if (Current()) throw std::logic_error("A sound output is open already");

  // The limiter keeps a crowd of loud sounds from clipping.
  attributes.insert(attributes.end(),
                    {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES, kMaxVoices, 0});
  // The list must end with the 0 added above, so a caller's attributes come before it.
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) return nullptr;
  mixer->context.reset(context, CloseContext);
  alcMakeContextCurrent(context);
  currentMixer = mixer;
  return mixer;
}

std::shared_ptr<Mixer> Mixer::Current() { return currentMixer.lock(); }

// For the loopback device; each call renders the next stretch of sound, one float per sample as it
// is mono.
std::vector<float> Mixer::ReadBack(float seconds) {
  std::vector<float> samples(Round(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(static_cast<ALCdevice*>(device.get()), samples.data(), static_cast<int>(samples.size()));
  return samples;
}

SoundBuffer::SoundBuffer(const std::shared_ptr<Mixer>& mixer, const Wave::InPlace& wave) : mixer(mixer) {
  alGenBuffers(1, &id);
  // OpenAL copies the samples, so the file's contents may go afterwards. Any channel count but one
  // is taken as stereo.
  alBufferData(id, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.data.data(),
               static_cast<int>(wave.data.size()), wave.rate);
}

SoundBuffer::~SoundBuffer() {
  if (IsAlive()) alDeleteBuffers(1, &id);
}

Voice::Voice(std::shared_ptr<SoundBuffer> sound, float startSeconds) : buffer(std::move(sound)) {
  alGenSources(1, &id);
  alSourcei(id, AL_BUFFER, static_cast<int>(buffer->id));
  alSourcef(id, AL_SEC_OFFSET, startSeconds);
}

Voice::~Voice() {
  // The source goes before the buffer it holds is released, as OpenAL refuses to delete a buffer
  // still attached to a source.
  if (buffer->IsAlive()) alDeleteSources(1, &id);
}

void Voice::Apply(const Settings& wanted) {
  if (wanted == settings || !buffer->IsAlive()) return;
  alSourcef(id, AL_GAIN, wanted.gain);
  alSourcef(id, AL_PITCH, wanted.pitch);
  alSourcei(id, AL_LOOPING, wanted.loop);

  int state = AL_STOPPED;
  // A voice that has run to its end stays stopped; otherwise a change of volume would play it
  // again. One that is already playing is left alone too, since another play call would restart
  // it.
  alGetSourcei(id, AL_SOURCE_STATE, &state);
  if (wanted.paused) {
    alSourcePause(id);
  } else if (state == AL_INITIAL || state == AL_PAUSED) {
    alSourcePlay(id);
  }
  settings = wanted;
}

}  // namespace engine
