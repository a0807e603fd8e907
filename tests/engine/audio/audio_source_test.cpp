/*
 * Plays a pure tone through a loopback mixer and measures how loud it is in the output that is
 * read back. Sources with different pitches sound at different frequencies, so one recording tells
 * them apart. The tests cover mute, the listener's pause, the engine's pause and playing without a
 * mixer; a last one checks the reading of wave files.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "support/engine_test.h"
#include "support/sound.h"

namespace engine {
namespace {

constexpr float kTone = 500;
constexpr float kTolerance = 0.05f;

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() { MountTone("Tone", kTone, 1); }

  Ref<AudioSource> Play(std::string_view fields = "") {
    const std::string json = fmt::format(R"({{"AudioSource": {{"clip": "Tone", "playOnWake": true {}}}}})", fields);
    return Spawn(json)->GetComponent<AudioSource>();
  }

  /// Runs a fifth of a second, and listens to its second half.
  float Hear(float frequency = kTone) {
    RunFor(0.2f);
    // The first half is read and dropped, so that the sound from before a change does not count in
    // the measurement.
    mixer->ReadBack(0.1f);
    return ToneLevel(mixer->ReadBack(0.1f), frequency);
  }

  // Owned by the fixture, so a test can release it to play without a device.
  std::shared_ptr<Mixer> mixer = Mixer::OpenLoopback();
};

TEST_F(AudioSourceTest, AMutedSourceIsSilentAndStillReachesItsEnd) {
  const Ref<AudioSource> source = Play(R"(, "volume": 0.5)");
  EXPECT_NEAR(Hear(), 0.5f, kTolerance);
  source->SetMute(true);
  // Five listenings of 0.2 s use up the tone of one second, three of them muted. The sixth is
  // therefore silent: muting did not stop the clock.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Hear(), 0, kTolerance);
  source->SetMute(false);
  EXPECT_NEAR(Hear(), 0.5f, kTolerance);
  EXPECT_NEAR(Hear(), 0, kTolerance);
  EXPECT_FALSE(source->IsPlaying());
  source->SetVolume(1);
  EXPECT_NEAR(Hear(), 0, kTolerance) << "a change of settings does not start it again";
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsAllButExemptSources) {
  const Ref<AudioSource> held = Play();
  Hear();
  AudioListener::Instance().SetPaused(true);
  // Started during the pause, this one must wait as well. Its pitch of 0.5 puts it at 250 Hz and
  // the exempt one at 1000 Hz, away from the held source's 500.
  const Ref<AudioSource> late = Play(R"(, "pitch": 0.5, "volume": 0.5)");
  const Ref<AudioSource> exempt = Play(R"(, "pitch": 2, "loop": true, "ignoreListenerPause": true)");
  // One second passes, more than the 0.8 s the held source has left, so it would have ended if it
  // had gone on.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Hear(), 0, kTolerance);
  EXPECT_NEAR(Hear(kTone / 2), 0, kTolerance);
  EXPECT_NEAR(Hear(kTone * 2), 1, kTolerance);
  EXPECT_TRUE(held->IsPlaying());
  EXPECT_NEAR(held->Position(), 0.2f, 0.02f);

  exempt->Self().SetActive(false);
  AudioListener::Instance().SetPaused(false);
  EXPECT_NEAR(Hear(), 1, kTolerance);
  EXPECT_NEAR(Hear(kTone / 2), 0.5f, kTolerance);
  EXPECT_NEAR(Hear(kTone * 2), 0, kTolerance);
}

TEST_F(AudioSourceTest, TheBackgroundSilencesEvenExemptSources) {
  Play(R"(, "ignoreListenerPause": true)");
  Engine::Current().SetPaused(true);
  EXPECT_NEAR(Hear(), 0, kTolerance);
  Engine::Current().SetPaused(false);
  EXPECT_NEAR(Hear(), 1, kTolerance);
}

TEST_F(AudioSourceTest, WithoutADeviceThePositionFollowsRealTimeAndPitch) {
  mixer.reset();
  // Game time stands still here, which must not hold up the sound.
  Time::SetScale(0);
  const Ref<AudioSource> source = Play(R"(, "pitch": 2, "loop": true)");
  RunFor(0.75f);
  // 0.75 s at double pitch is 1.5 s of sound, which in a loop of one second is 0.5.
  EXPECT_NEAR(source->Position(), 0.5f, 0.001f);
  source->Pause();
  RunFor(0.1f);
  source->Play();
  EXPECT_NEAR(source->Position(), 0.5f, 0.001f);
  // Play resumes a paused source but starts a playing one from the beginning.
  source->Play();
  EXPECT_EQ(source->Position(), 0);
}

TEST(WaveTest, ADamagedFileIsRefused) {
  const std::string file = Wave{.channels = 2, .samples = {1, -2, 3, -4}}.Encode();
  EXPECT_THAT(Wave::Decode(file).samples, testing::ElementsAre(1, -2, 3, -4));
  // Music goes to the mixer from the file's own text.
  const Wave::InPlace inPlace = Wave::Read(file);
  // Four samples of two bytes end the file, so the data must point 8 bytes before its end, into
  // the text itself. The file therefore has to outlive the view. Two channels make that two
  // frames.
  EXPECT_EQ(inPlace.data.data(), file.data() + file.size() - 8);
  EXPECT_EQ(inPlace.Seconds(), 2.0f / 44100);
  for (const std::string& damaged : {file.substr(0, 20), file.substr(0, file.size() - 2), "X" + file.substr(1)}) {
    EXPECT_THROW(Wave::Decode(damaged), std::runtime_error);
  }
}

}  // namespace
}  // namespace engine
