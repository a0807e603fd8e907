#pragma once

#include <cstdint>

#include "engine/core/bytes.h"

namespace engine {

enum class FontWeight { Regular, Bold };

/// One shape of one of the faces.
struct Glyph {
  int face = 0;
  uint32_t index = 0;
  /// In parts of the font size.
  float advance = 0;
};

/// The coverage of a glyph, top row first. `left` and `top` lead from the pen to the first pixel.
struct GlyphImage {
  int left = 0, top = 0, width = 0, height = 0;
  Bytes coverage;
};

/// Which shapes the ideographs take where the text face has none. Chinese and Japanese share most of their code
/// points but draw many of them differently, and a Japanese reader takes the Chinese forms for foreign.
enum class Ideographs { Chinese, Japanese };

/// The text face in its weights, with a face of ideographs behind it for whatever it lacks: Chinese, or Japanese
/// while the reader asks for it, with the Chinese face behind that one.
namespace Fonts {

/// In parts of the font size. Fixed, so that lines keep their distance whichever faces they mix, and chosen so that
/// capitals and ideographs stand in the middle of the line.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kAscent = 0.93f;

Glyph Find(char32_t character, FontWeight weight);
/// Tells whether that changed them. Texts laid out before keep their shapes until they are laid out again.
bool SetIdeographs(Ideographs value);
/// In parts of the font size.
float Kerning(Glyph left, Glyph right);
/// With `outlinePixels` the shape is grown by that much on every side.
GlyphImage Rasterize(Glyph glyph, int pixelSize, float outlinePixels);

}  // namespace Fonts

}  // namespace engine
