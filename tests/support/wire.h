#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "foundation/messages/net_buffer.h"

namespace foundation {

inline std::string Hex(const NetBuffer& buffer) { return Text::ToHex(buffer.Data()); }
/// Expected bytes, written with spaces between the fields.
inline std::string Hex(std::string_view spaced) { return Text::Replace(spaced, " ", ""); }
inline NetBuffer BufferOf(std::string_view hex) { return NetBuffer(Text::FromHex(hex).value()); }

}  // namespace foundation
