/*
 * Turns 16-bit sound into the bytes of a WAV file and back. A header is checked by building, with
 * WaveHeader::Of, the one Encode would write for the same rate, channels and data size, and
 * comparing the two, so one rule settles both what is written and what is accepted. Decode copies
 * out what Read has checked in place, while DeclaredSeconds has only the header to go by.
 */
#include "engine/audio/wave.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied to and from memory as they are");

// The fields mirror the file byte for byte, so their order, widths and defaults are the format
// itself. Bytes read from a file overwrite the defaults, and the comparison with Of then catches a
// wrong tag, encoding or sample width.
struct WaveHeader {
  static WaveHeader Of(int rate, int channels, size_t dataBytes) {
    const auto dataSize = static_cast<uint32_t>(dataBytes);
    const auto frameSize = static_cast<uint16_t>(channels * sizeof(int16_t));
    // Two mono samples at 44100 Hz are 4 data bytes: riffSize is 4 + 44 - 8 = 40, frameSize 2 and
    // bytesPerSecond 88200.
    return {.riffSize = static_cast<uint32_t>(dataSize + sizeof(WaveHeader) - 8),
            .channels = static_cast<uint16_t>(channels),
            .rate = static_cast<uint32_t>(rate),
            .bytesPerSecond = static_cast<uint32_t>(rate) * frameSize,
            .frameSize = frameSize,
            .dataSize = dataSize};
  }
  bool operator==(const WaveHeader&) const = default;

  char riffTag[4] = {'R', 'I', 'F', 'F'};
  uint32_t riffSize = 0;
  char formatTag[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t formatSize = 16;
  uint16_t encoding = 1;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t frameSize = 0;
  uint16_t bitsPerSample = 16;
  char dataTag[4] = {'d', 'a', 't', 'a'};
  uint32_t dataSize = 0;
};
static_assert(sizeof(WaveHeader) == Wave::kHeaderBytes);

}  // namespace

float Wave::InPlace::Seconds() const {
  return static_cast<float>(data.size() / sizeof(int16_t) / channels) / static_cast<float>(rate);
}

Wave::InPlace Wave::Read(std::string_view file) {
  if (file.size() <= sizeof(WaveHeader) + 1) throw std::runtime_error("the sound is empty");
  WaveHeader header;
  std::memcpy(&header, file.data(), sizeof header);
  file.remove_prefix(sizeof header);

  // An odd last byte is dropped before the sizes are compared: 7 bytes of data pass under a header
  // that declares 6.
  const InPlace wave{static_cast<int>(header.rate), header.channels, file.substr(0, file.size() / 2 * 2)};
  const bool isWhole = header == WaveHeader::Of(wave.rate, wave.channels, wave.data.size());
  if (!isWhole || wave.rate <= 0 || wave.channels < 1 || wave.channels > 2) {
    throw std::runtime_error("the sound is no whole 16-bit WAV file");
  }
  return wave;
}

float Wave::DeclaredSeconds(std::string_view header) {
  if (header.size() < sizeof(WaveHeader)) throw std::runtime_error("the sound has no header");
  WaveHeader read;
  std::memcpy(&read, header.data(), sizeof read);
  // The samples are not at hand, so the header can only be held against its own dataSize. A file
  // that was cut short still passes here, but not in Read.
  const bool isPlain = read == WaveHeader::Of(static_cast<int>(read.rate), read.channels, read.dataSize);
  if (!isPlain || read.rate == 0 || read.channels < 1 || read.channels > 2) {
    throw std::runtime_error("the sound is no 16-bit WAV file");
  }
  return static_cast<float>(read.dataSize / sizeof(int16_t) / read.channels) / static_cast<float>(read.rate);
}

Wave Wave::Decode(std::string_view file) {
  const InPlace view = Read(file);
  Wave wave{view.rate, view.channels, std::vector<int16_t>(view.data.size() / sizeof(int16_t))};
  std::memcpy(wave.samples.data(), view.data.data(), view.data.size());
  return wave;
}

std::string Wave::Encode() const {
  const WaveHeader header = WaveHeader::Of(rate, channels, samples.size() * sizeof(int16_t));
  std::string file(reinterpret_cast<const char*>(&header), sizeof header);
  file.append(reinterpret_cast<const char*>(samples.data()), header.dataSize);
  return file;
}

}  // namespace engine
