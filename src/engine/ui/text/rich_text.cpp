#include "engine/ui/text/rich_text.h"

#include <charconv>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kObjectCharacter = 0xFFFC;
constexpr float kLargestSize = 1000;

std::string_view Unquote(std::string_view value) {
  bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// 0 for what is no number.
float ToNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::isfinite(number) ? number : 0;
}

/// The value after `key`, which includes its equals sign. Empty when the tag has none.
std::string_view Attribute(std::string_view tag, std::string_view key) {
  size_t start = tag.find(key);
  if (start == tag.npos) return {};
  tag.remove_prefix(start + key.size());
  return Unquote(tag.substr(0, tag.find_first_of(" \t/")));
}

float SizeAttribute(std::string_view tag) { return Clamp(ToNumber(Attribute(tag, "size=")), 0, kLargestSize); }

template <class T>
bool Close(std::vector<T>& open) {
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
    character.quad = static_cast<int>(result.quads.size());
    if (float size = SizeAttribute(tag); size > 0) character.size = size;
    result.quads.push_back({std::string(Attribute(tag, "name=")),
                            {ToNumber(Attribute(tag, "offsetx=")), ToNumber(Attribute(tag, "offsety="))}});
  }

  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<bool> bolds;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
  MarkupReader reader;
  for (size_t offset = 0; offset < text.size();) {
    size_t end = text[offset] == '<' ? text.find('>', offset) : text.npos;
    if (end != text.npos && reader.ReadTag(text.substr(offset + 1, end - offset - 1))) {
      offset = end + 1;
    } else {
      reader.Add(ReadUtf8(text, offset));
    }
  }
  return std::move(reader.result);
}

RichText RichText::Plain(std::string_view text) {
  RichText result;
  for (char32_t code : DecodeUtf8(text)) result.characters.push_back({code});
  return result;
}

}  // namespace engine
