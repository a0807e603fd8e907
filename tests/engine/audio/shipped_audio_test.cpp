/*
 * Checks the baked audio content by measuring samples instead of listening. A listed name leads to
 * a wave file under audio, which Baked reads through Content and decodes into interleaved 16-bit
 * samples. Peak then judges loudness, and LargestStep gives the yardstick for a click where a
 * piece of music loops. The last test compares the length an AudioClip reports with the decoded
 * one, and with files it mounts itself.
 */
#include <set>

#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/wave.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Samples = std::span<const int16_t>;

Wave Baked(const std::string& name) { return Wave::Decode(Content::Read("audio/" + name + ".wav").value()); }

float Peak(Samples samples) {
  // The span must not be empty, since minmax needs at least one sample.
  const auto [low, high] = std::ranges::minmax(samples);
  // Negating in int matters: -32768 becomes 32768, which int16_t cannot hold.
  return static_cast<float>(std::max<int>(-low, high)) / INT16_MAX;
}

/// The largest step from one sample of the first channel to the next.
int LargestStep(const Wave& wave, size_t from, size_t count) {
  int largest = 0;
  for (size_t i = from; i + wave.channels < from + count; i += wave.channels) {
    largest = std::max(largest, std::abs(wave.samples[i + wave.channels] - wave.samples[i]));
  }
  return largest;
}

using ShippedAudioTest = EngineTest;

TEST_F(ShippedAudioTest, EverySoundIsAudibleUnclippedAndItsOwn) {
  std::set<std::vector<int16_t>> heard;
  for (const std::string& name : Content::List("sounds")) {
    const Wave wave = Baked(name);
    EXPECT_THAT(Peak(wave.samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f))) << name;
    // The set compares whole sample vectors, so two names with the same samples fail on the
    // second.
    EXPECT_TRUE(heard.insert(wave.samples).second) << name;
  }
  EXPECT_FALSE(heard.empty());
}

TEST_F(ShippedAudioTest, EveryPieceOfMusicIsALongLoopWithoutGapOrSeam) {
  const std::vector<std::string> pieces = Content::List("music");
  EXPECT_FALSE(pieces.empty());
  for (const std::string& name : pieces) {
    const Wave wave = Baked(name);
    EXPECT_GE(wave.Seconds(), 45) << name;
    // Counted in samples of all channels: 22050 Hz in stereo gives 22050 values for half a second.
    const size_t halfSecond = wave.rate * wave.channels / 2;
    for (size_t start = 0; start + halfSecond <= wave.samples.size(); start += halfSecond) {
      const float peak = Peak(Samples(wave.samples).subspan(start, halfSecond));
      ASSERT_THAT(peak, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.95f))) << name << " at " << start;
    }
    const size_t ending = halfSecond / 10;
    const int seam = std::abs(wave.samples.front() - wave.samples[wave.samples.size() - wave.channels]);
    // The jump from the last frame back to the first may be no larger than a step the piece makes
    // anyway in its last twentieth of a second.
    EXPECT_LE(seam, LargestStep(wave, wave.samples.size() - ending, ending)) << name;
  }
}

// The length is what decides a loop and a seek, and comes from the header: a piece is read whole only to be played.
TEST_F(ShippedAudioTest, AClipsLengthIsReadFromItsHeader) {
  for (const std::string& name : Content::List("music")) {
    EXPECT_FLOAT_EQ(Assets::Load<AudioClip>(name)->Length(), Baked(name).Seconds()) << name;
  }
  Wave stereo{.rate = 22050, .channels = 2, .samples = std::vector<int16_t>(22050 * 2 * 3)};
  std::string file = stereo.Encode();
  // The header still promises three seconds while only 64 bytes of samples follow it.
  Content::Mount("audio/Cut.wav", file.substr(0, Wave::kHeaderBytes + 64));
  EXPECT_FLOAT_EQ(Assets::Load<AudioClip>("Cut")->Length(), 3) << "the samples are not read";
  // Byte 22 of a wave header is the low byte of the channel count.
  file[22] = 5;
  Content::Mount("audio/FiveChannels.wav", file);
  EXPECT_THROW(Assets::Load<AudioClip>("FiveChannels")->Length(), std::runtime_error);
}

}  // namespace
}  // namespace engine
