#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Pixel Pixel::From(Color color) {
  const auto channel = [](float value) { return static_cast<uint8_t>(Round(Clamp01(value) * 255)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Texture::Texture(int width, int height, Pixel fill)
    : Texture(width, height, std::vector<Pixel>(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), fill)) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : width(width), height(height), pixels(std::move(pixels)), rowRevisions(std::max(height, 0), 1) {
  if (width <= 0 || height <= 0 || this->pixels.size() != static_cast<size_t>(width) * height) {
    throw std::invalid_argument("A texture's pixels do not match its size");
  }
}

void Texture::Write(int x, int y, int blockWidth, std::span<const Pixel> block) {
  if (block.empty() || blockWidth <= 0) return;
  const int rows = static_cast<int>(block.size()) / blockWidth;
  if (x < 0 || y < 0 || x + blockWidth > width || y + rows > height) {
    throw std::out_of_range("The block does not fit into the texture");
  }
  ++revision;
  for (int row = 0; row < rows; ++row) {
    std::ranges::copy(block.subspan(row * blockWidth, blockWidth), pixels.begin() + (y + row) * width + x);
    rowRevisions[y + row] = revision;
  }
}

}  // namespace engine
