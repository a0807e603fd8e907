#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Room that `<quad name=X size=N offsetx=A offsety=B />` keeps free for a picture.
struct TextQuad {
  std::string name;
  /// Passed on as written; it does not move `rect`.
  Vec2 offset{};
  /// Filled in by the layout.
  Rect rect;
};

/// A text with its markup read: `<color=#hex>` (also quoted, or a name), `<size=N>`, `<b>` and `<quad />`.
struct RichText {
  struct Character {
    char32_t code = 0;
    /// Unset where the text's own colour holds.
    std::optional<Color> color;
    /// 0 where the text's own size holds.
    float size = 0;
    bool bold = false;
    /// An index into `quads`, for the character that stands for one.
    int quad = -1;
  };

  /// Whatever is not a well-formed tag stays in the text as it is.
  static RichText Parse(std::string_view text);
  static RichText Plain(std::string_view text);

  std::vector<Character> characters;
  std::vector<TextQuad> quads;
};

}  // namespace engine
