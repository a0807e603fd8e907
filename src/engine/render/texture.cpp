/*
 * Holds a picture either as colour pixels or as alphas alone, and tracks which rows an edit
 * touched. Colour pixels with a source may be dropped and are made again on the next read, so
 * reads go through Pixels rather than the field. Both forms of Write end in WriteBlock, which
 * checks the block, copies it and stamps its rows with a new revision.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Pixel Pixel::From(Color color) {
  // Clamping comes first because a float beyond 255 does not fit the cast: 1.7 becomes 1 and gives
  // 255, and 0.2 gives 51.
  const auto channel = [](float value) { return static_cast<uint8_t>(Round(Clamp01(value) * 255)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// A negative size counts as 0 here, since the list is made before the other constructor can reject
// it; cast to size_t, -1 would ask for an enormous one.
Texture::Texture(int width, int height, Pixel fill)
    : Texture(width, height, std::vector<Pixel>(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), fill)) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : width(width), height(height), pixels(std::move(pixels)), rowRevisions(std::max(height, 0), 1) {
  if (width <= 0 || height <= 0 || this->pixels.size() != static_cast<size_t>(width) * height) {
    throw std::invalid_argument("A texture's pixels do not match its size");
  }
}

Texture::Texture(int width, int height, std::vector<uint8_t> coverages)
    : width(width),
      height(height),
      isCoverage(true),
      coverages(std::move(coverages)),
      rowRevisions(std::max(height, 0), 1) {}

Texture Texture::Coverage(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture's pixels do not match its size");
  return Texture(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0));
}

const std::vector<Pixel>& Texture::Pixels() const {
  if (!HoldsPixels()) {
    std::vector<Pixel> made = source();
    if (made.size() != static_cast<size_t>(width) * height) throw std::runtime_error("A texture's source has changed");
    pixels = std::move(made);
  }
  return pixels;
}

Pixel Texture::At(int x, int y) const {
  const size_t index = static_cast<size_t>(y) * width + x;
  return isCoverage ? Pixel{255, 255, 255, coverages.at(index)} : Pixels().at(index);
}

void Texture::Write(int x, int y, int blockWidth, std::span<const Pixel> block) {
  if (isCoverage) throw std::logic_error("A coverage texture takes alphas alone");
  // The pixels must be back before the source is dropped, or everything outside the block would be
  // lost.
  Pixels();
  source = nullptr;
  WriteBlock(x, y, blockWidth, block, pixels);
}

void Texture::SetSource(Source value) {
  if (isCoverage) throw std::logic_error("A coverage texture is edited, never made again");
  source = std::move(value);
}

void Texture::LetGoOfPixels() const {
  // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
  if (source) std::vector<Pixel>().swap(pixels);
}

void Texture::Write(int x, int y, int blockWidth, std::span<const uint8_t> block) {
  if (!isCoverage) throw std::logic_error("Only a coverage texture takes alphas alone");
  WriteBlock(x, y, blockWidth, block, coverages);
}

template <class T>
void Texture::WriteBlock(int x, int y, int blockWidth, std::span<const T> block, std::vector<T>& into) {
  if (block.empty() || blockWidth <= 0) return;
  const int rows = static_cast<int>(block.size()) / blockWidth;
  if (x < 0 || y < 0 || x + blockWidth > width || y + rows > height) {
    throw std::out_of_range("The block does not fit into the texture");
  }
  // Raised only after the checks, so a rejected block leaves revision and rows as they were. Rows
  // outside the block keep their older number.
  ++revision;
  for (int row = 0; row < rows; ++row) {
    // In a texture 8 wide, a block at (2, 3) starts at index 3 * 8 + 2 = 26.
    std::ranges::copy(block.subspan(row * blockWidth, blockWidth), into.begin() + (y + row) * width + x);
    rowRevisions[y + row] = revision;
  }
}

}  // namespace engine
