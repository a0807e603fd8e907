#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/layout/alignment.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

struct TextStyle {
  float fontSize = 24;
  bool bold = false;
  Alignment alignment = Alignment::Center;
  float lineSpacing = 1;
  bool richText = true;
  bool wrap = true;
  /// Shrinks a text that is too large for its box, down to `minSize`.
  bool bestFit = true;
  float minSize = 12;
};

/// Where the glyphs of a text stand in a box.
struct TextLayout {
  struct PlacedGlyph {
    Glyph glyph;
    /// On the base line.
    Vec2 pen{};
    float size = 0;
    std::optional<Color> color;
  };

  /// A box without width or height sets no limit along that axis; the text is then aligned about its edge.
  static TextLayout Of(std::string_view text, const TextStyle& style, Rect box = {});

  std::vector<PlacedGlyph> glyphs;
  std::vector<TextQuad> quads;
  /// What the lines take up.
  Vec2 size{};
  /// After best fit.
  float fontSize = 0;
  int lineCount = 0;
  /// The pen after the last character.
  Vec2 end{};
  /// The lines stick out of the box even at the smallest size that best fit allows, or a word had to be split.
  bool overflows = false;
  /// Characters that no face has a shape for, which are drawn as the face's blank box.
  std::u32string missing;
};

}  // namespace engine
