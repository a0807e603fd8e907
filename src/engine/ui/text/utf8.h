#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t ReadUtf8(std::string_view text, size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
