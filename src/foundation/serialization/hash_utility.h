#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "engine/system/crypto.h"
#include "foundation/namespaces.h"

/// Check sums that show damage. They are no defence against a forger.
namespace foundation::HashUtility {

inline std::string GetMD5Hash(std::string_view text) { return Text::ToHex(Crypto::Md5(AsBytes(text))); }

inline bool VerifyMD5Hash(std::string_view text, std::string_view md5Hash) {
  return Text::EqualsIgnoringCase(GetMD5Hash(text), md5Hash);
}

}  // namespace foundation::HashUtility
