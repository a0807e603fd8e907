/*
 * Converts between UTF-8 and code points; decoding reaches the end on malformed input too, because
 * each ReadUtf8 call consumes at least one byte.
 */
#include "engine/ui/text/utf8.h"

#include <bit>
#include <cstdint>

namespace engine {

char32_t ReadUtf8(std::string_view text, size_t& offset) {
  constexpr char32_t kReplacement = 0xFFFD;
  auto lead = static_cast<uint8_t>(text.at(offset++));
  int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the payload bits of the lead byte: 0xE4 announces three bytes, and the mask 0x0F leaves
  // 4.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; i++) {
    // The offending byte is not consumed, so the next call reads it as a lead.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[offset++] & 0x3F);
  }
  return character;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += ReadUtf8(text, offset);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // For U+20AC `trailing` is 2, and 0xE0 | 2 gives the lead byte 0xE2.
    text += static_cast<char>((trailing ? 0xFF80 >> trailing : 0) | character >> 6 * trailing);
    while (trailing--) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
  }
  return text;
}

}  // namespace engine
