#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

/// Work on UTF-8 text. Letter case and white space are those of ASCII, whatever the user's language.
namespace engine::Text {

/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitSkippingEmpty(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// A view into `text`.
std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Stands for each byte that is not UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
/// Takes the first character off `text`, which must not be empty.
char32_t PopCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);
std::string EncodeUtf8(std::u32string_view characters);
size_t CountCharacters(std::string_view text);

// The whole text must be the number, but for white space around it. The decimal mark is a point.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
/// Skips spaces.
std::optional<Bytes> FromHex(std::string_view text);
std::string ToBase64(ByteView bytes);
/// Skips white space.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace engine::Text
