/*
 * Writes and reads atlas pages: a mark of eight bytes, the width and height as 32-bit numbers,
 * then the pixels packed with LZ4. Write throws on bad arguments, while Read answers a file it
 * cannot use with nothing.
 */
#include "engine/ui/sprites/atlas_page.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "engine/system/compression.h"

namespace engine {
namespace {

// Sides and pixels are copied as they lie in memory, so the file's layout holds only with this
// byte order and pixel size.
static_assert(std::endian::native == std::endian::little && sizeof(Pixel) == 4);

constexpr std::string_view kMagic = "WVPAGE01";
/// The most pixels on a side that any device takes.
constexpr uint32_t kLargestSide = 8192;

}  // namespace

std::string AtlasPage::FileName(std::string_view topic, int page) {
  return fmt::format("sprites/{}-{}.page", topic, page);
}

std::string AtlasPage::Write(int width, int height, std::span<const Pixel> pixels) {
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (width <= 0 || height <= 0 || pixels.size() < count) throw std::invalid_argument("A page needs all of its pixels");
  const Bytes packed = Lz4::CompressSmallest({reinterpret_cast<const uint8_t*>(pixels.data()), count * sizeof(Pixel)});
  std::string file(kMagic);
  const uint32_t sides[] = {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
  file.append(reinterpret_cast<const char*>(sides), sizeof sides);
  file.append(AsText(packed));
  return file;
}

std::optional<AtlasPage::Unpacked> AtlasPage::Read(std::string_view file) {
  uint32_t sides[2] = {};
  if (file.size() < kMagic.size() + sizeof sides || !file.starts_with(kMagic)) return std::nullopt;
  // Copied rather than cast, because the bytes of a string view need not be aligned for a
  // uint32_t.
  std::memcpy(sides, file.data() + kMagic.size(), sizeof sides);
  // Tested before the pixels are allocated, so a damaged header cannot ask for more than 8192 *
  // 8192 * 4 bytes, which is 256 MiB.
  if (sides[0] == 0 || sides[1] == 0 || sides[0] > kLargestSide || sides[1] > kLargestSide) return std::nullopt;
  Unpacked page{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                std::vector<Pixel>(static_cast<size_t>(sides[0]) * sides[1])};
  const std::string_view packed = file.substr(kMagic.size() + sizeof sides);
  const std::span<uint8_t> into(reinterpret_cast<uint8_t*>(page.pixels.data()), page.pixels.size() * sizeof(Pixel));
  if (!Lz4::DecompressInto(AsBytes(packed), into)) return std::nullopt;
  return page;
}

}  // namespace engine
