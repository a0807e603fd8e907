/*
 * Splits, joins and changes text, and converts it to and from UTF-8, numbers, hex and Base64. Case
 * and white space cover ASCII only, so the bytes of longer UTF-8 sequences pass through unchanged.
 * Malformed numbers, hex and Base64 give no value, while UTF-8 decoding puts in a replacement
 * character and goes on. Hex and Base64 share one pair of digit coders, told apart by their
 * alphabet.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace engine::Text {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The range 0xD800 to 0xDFFF is kept for UTF-16 surrogates, which are not characters by
// themselves.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }
size_t Utf8Length(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

// Needs at least one byte of text. The leading one bits of the first byte give the length: 0xE2 is
// 11100010, so three bytes.
std::optional<char32_t> DecodeSequence(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text.front());
  if (lead < 0x80) return lead;
  const auto length = static_cast<size_t>(std::countl_one(lead));
  // A single leading one marks a continuation byte, which cannot start a sequence.
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  // Turns down overlong forms: 0xC0 0x80 decodes to 0, which takes one byte and not two.
  if (!IsCharacter(code) || Utf8Length(code) != length) return std::nullopt;
  return code;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts no plus sign. "+-5" keeps its plus and so fails, where dropping it
  // would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12px" gives nothing, and neither does a number out of
  // range.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string WithoutWhiteSpace(std::string text) {
  std::erase_if(text, [](char c) { return kWhiteSpace.find(c) != kWhiteSpace.npos; });
  return text;
}

/// Each digit of `alphabet` carries the same number of bits; bits left over at the end are dropped.
std::optional<Bytes> DecodeDigits(std::string_view digits, std::string_view alphabet) {
  // Relies on an alphabet whose size is a power of two: 16 digits carry 4 bits each, 64 carry 6.
  const int bitsPerDigit = std::countr_zero(alphabet.size());
  Bytes bytes;
  uint32_t pending = 0;
  int pendingBits = 0;
  for (const char digit : digits) {
    const size_t value = alphabet.find(digit);
    if (value == alphabet.npos) return std::nullopt;
    pending = pending << bitsPerDigit | static_cast<uint32_t>(value);
    pendingBits += bitsPerDigit;
    if (pendingBits < 8) continue;
    pendingBits -= 8;
    // The cast keeps the lowest 8 bits, so bits of earlier bytes still in `pending` do no harm.
    // For hex "4a" the two digits make 0x4A.
    bytes.push_back(static_cast<uint8_t>(pending >> pendingBits));
  }
  return bytes;
}

std::string EncodeDigits(ByteView bytes, std::string_view alphabet) {
  const int bitsPerDigit = std::countr_zero(alphabet.size());
  std::string digits;
  uint32_t pending = 0;
  int pendingBits = 0;
  for (const uint8_t byte : bytes) {
    pending = pending << 8 | byte;
    for (pendingBits += 8; pendingBits >= bitsPerDigit; pendingBits -= bitsPerDigit) {
      // The remainder masks off the bits of digits already written.
      digits += alphabet[(pending >> (pendingBits - bitsPerDigit)) % alphabet.size()];
    }
  }
  // Fills the last digit with zero bits on the right: 0xFF in Base64 leaves the bits 11, which
  // become 110000, or 48, the digit 'w'.
  if (pendingBits > 0) digits += alphabet[(pending << (bitsPerDigit - pendingBits)) % alphabet.size()];
  return digits;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Gives one piece more than there are separators: "a," makes "a" and "", and an empty text makes
  // one empty piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitSkippingEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Knows the first piece by its address, so that empty pieces are still separated.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match forever, so it leaves the text as it is. Inserted text is not
  // searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  replaced.append(text);
  return replaced;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), Upper);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

char32_t PopCharacter(std::string_view& text) {
  const std::optional<char32_t> code = DecodeSequence(text);
  // The text must not be empty. A bad sequence costs one byte only, so that decoding can pick up
  // again at the next valid lead byte.
  text.remove_prefix(code ? Utf8Length(*code) : 1);
  return code.value_or(kReplacementCharacter);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += PopCharacter(text);
  return characters;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  size_t following = Utf8Length(character) - 1;
  // The lead byte takes the top bits and each following byte six more: 0xE9 becomes 0xC3 0xA9.
  text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) PopCharacter(text);
  return count;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string ToHex(ByteView bytes) { return EncodeDigits(bytes, kHexDigits); }

std::optional<Bytes> FromHex(std::string_view text) {
  const std::string digits = WithoutWhiteSpace(ToLower(text));
  // Two digits make a byte, so an odd one out would be dropped unnoticed by the decoder.
  if (digits.size() % 2 != 0) return std::nullopt;
  return DecodeDigits(digits, kHexDigits);
}

std::string ToBase64(ByteView bytes) {
  std::string digits = EncodeDigits(bytes, kBase64Digits);
  while (digits.size() % 4 != 0) digits += '=';
  return digits;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  std::string digits = WithoutWhiteSpace(std::string(text));
  // Padding is required: "TQ==" gives the one byte 0x4D, "TQ" gives nothing.
  if (digits.size() % 4 != 0) return std::nullopt;
  // Takes off two at most; a further '=' is not in the alphabet and makes the decoding fail.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();
  return DecodeDigits(digits, kBase64Digits);
}

}  // namespace engine::Text
