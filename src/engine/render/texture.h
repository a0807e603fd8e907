#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/identity.h"

namespace engine {

/// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
  static Pixel From(Color color);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;

  uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A picture in main memory. Row 0 is the top one, and uv (0, 0) is the top left corner.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Makes the same pixels each time it is called, such as by decoding the file that they came from.
  using Source = std::function<std::vector<Pixel>()>;

  struct Sampling {
    /// For pictures that are shown much smaller than they are.
    bool mipmaps = false;
    bool repeat = false;
  };

  Texture(int width, int height, Pixel fill = {});
  /// Throws unless there are width x height pixels.
  Texture(int width, int height, std::vector<Pixel> pixels);
  /// White with only an alpha channel, as glyphs are: a quarter of the memory, here and on the device. It starts clear.
  static Texture Coverage(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsCoverage() const { return isCoverage; }
  /// Empty for a coverage texture. Made again from the source if they were let go.
  const std::vector<Pixel>& Pixels() const;
  /// The alpha of each pixel of a coverage texture, and empty for any other.
  const std::vector<uint8_t>& Coverages() const { return coverages; }
  Pixel At(int x, int y) const;
  /// Replaces a block that is `blockWidth` wide and must fit. Only the changed rows go to the device again. Throws for
  /// a coverage texture, which takes alphas alone.
  void Write(int x, int y, int blockWidth, std::span<const Pixel> block);
  void Write(int x, int y, int blockWidth, std::span<const uint8_t> block);

  /// Lets the device hold the only copy: once it has the pixels, main memory lets them go, and the source makes them
  /// again whenever they are read after that. A colour texture only; an edit makes the pixels its own again.
  void SetSource(Source value);
  bool HasSource() const { return source != nullptr; }
  /// Frees the pixels of a texture that has a source; what reads them next has them made again.
  void LetGoOfPixels() const;
  bool HoldsPixels() const { return isCoverage || !pixels.empty(); }

  uint64_t Id() const { return identity.Value(); }
  Identity::Slot& DeviceSlot() const { return identity.DeviceSlot(); }
  uint64_t Revision() const { return revision; }
  /// The revision that last changed the row.
  uint64_t RowRevision(int y) const { return rowRevisions.at(y); }

  Sampling sampling;

 private:
  Texture(int width, int height, std::vector<uint8_t> coverages);
  template <class T>
  void WriteBlock(int x, int y, int blockWidth, std::span<const T> block, std::vector<T>& into);

  int width;
  int height;
  bool isCoverage = false;
  /// Mutable, since a texture with a source holds its pixels only while they are wanted.
  mutable std::vector<Pixel> pixels;
  Source source;
  std::vector<uint8_t> coverages;
  std::vector<uint64_t> rowRevisions;
  Identity identity;
  uint64_t revision = 1;
};

}  // namespace engine
