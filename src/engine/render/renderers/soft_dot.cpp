/*
 * Paints a round white dot on the first request and hands the same sprite to every caller.
 */
#include "engine/render/renderers/soft_dot.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

Texture PaintSoftDot() {
  constexpr int kSize = 64;
  std::vector<Pixel> pixels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // About 0 in the middle and 1 at the sides; corners reach 1.41, where smoothstep holds at 1
      // and alpha at 0.
      const float fromMiddle = glm::length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
      pixels.push_back(Pixel::From(kWhite.WithAlpha(1 - glm::smoothstep(0.0f, 1.0f, fromMiddle))));
    }
  }
  return {kSize, kSize, std::move(pixels)};
}

}  // namespace

const Sprite& SoftDot() {
  static const std::shared_ptr<Sprite> dot = Sprite::FromTexture(std::make_shared<Texture>(PaintSoftDot()));
  return *dot;
}

}  // namespace engine
