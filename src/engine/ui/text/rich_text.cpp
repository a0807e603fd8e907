/*
 * Turns a text into one entry per character, each carrying the colour, size and weight of the
 * innermost open tags. Parse works from the front and hands each bracketed stretch to
 * MarkupReader; what the reader refuses is added as plain characters instead. Colours, sizes and
 * bolds lie on separate stacks, so tags of different kinds may close in any order.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr char32_t kObjectCharacter = 0xFFFC;
constexpr float kLargestSize = 1000;

std::string_view Unquote(std::string_view value) {
  bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The value after `key`, which includes its equals sign. Empty when the tag has none.
std::string_view Attribute(std::string_view tag, std::string_view key) {
  size_t start = tag.find(key);
  if (start == tag.npos) return {};
  tag.remove_prefix(start + key.size());
  // The value ends at the first blank or slash, so `size=20/` gives 20.
  return Unquote(tag.substr(0, tag.find_first_of(" \t/")));
}

float NumberAttribute(std::string_view tag, std::string_view key) {
  return Text::ParseFloat(Attribute(tag, key)).value_or(0);
}
// 5000 becomes 1000, while -3 or an unreadable number becomes 0, which callers take as no size.
float SizeAttribute(std::string_view tag) { return Clamp(NumberAttribute(tag, "size="), 0, kLargestSize); }

template <class T>
bool Close(std::vector<T>& open) {
  // A closing tag with nothing open is refused and so stays visible in the text.
  if (open.empty()) return false;
  open.pop_back();
  return true;
}

/// Follows which tags are open while characters are added.
class MarkupReader {
 public:
  /// Takes what stands between the angle brackets, and answers whether it is a tag.
  bool ReadTag(std::string_view tag) {
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag == "/b") return Close(bolds);
    if (tag == "b") {
      bolds.push_back(true);
    } else if (tag.starts_with("color=")) {
      std::optional<Color> color = Color::Parse(Attribute(tag, "color="));
      if (!color) return false;
      colors.push_back(*color);
    } else if (tag.starts_with("size=") && SizeAttribute(tag) > 0) {
      sizes.push_back(SizeAttribute(tag));
    } else if (tag.starts_with("quad ")) {
      AddQuad(tag);
    } else {
      return false;
    }
    return true;
  }

  RichText::Character& Add(char32_t code) {
    RichText::Character character{.code = code, .bold = !bolds.empty()};
    if (!colors.empty()) character.color = colors.back();
    if (!sizes.empty()) character.size = sizes.back();
    return result.characters.emplace_back(character);
  }

  RichText result;

 private:
  void AddQuad(std::string_view tag) {
    RichText::Character& character = Add(kObjectCharacter);
    // Taken before the quad is pushed, so the first one gets 0. The reference stays valid because
    // only `quads` grows below.
    character.quad = static_cast<int>(result.quads.size());
    if (float size = SizeAttribute(tag); size > 0) character.size = size;
    result.quads.push_back(
        {std::string(Attribute(tag, "name=")), {NumberAttribute(tag, "offsetx="), NumberAttribute(tag, "offsety=")}});
  }

  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<bool> bolds;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
  MarkupReader reader;
  while (!text.empty()) {
    size_t end = text[0] == '<' ? text.find('>') : text.npos;
    // A refused tag must leave the reader unchanged, since just its first character is then
    // consumed and reading resumes behind it: `<<b>` shows one `<` and still turns bold on.
    if (end != text.npos && reader.ReadTag(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
    } else {
      reader.Add(Text::PopCharacter(text));
    }
  }
  return std::move(reader.result);
}

RichText RichText::Plain(std::string_view text) {
  RichText result;
  for (char32_t code : Text::DecodeUtf8(text)) result.characters.push_back({code});
  return result;
}

}  // namespace engine
