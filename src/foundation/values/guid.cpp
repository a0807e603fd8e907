/*
 * Writes a Guid's bytes as hyphenated hex text.
 */
#include "foundation/values/guid.h"

#include "engine/core/text.h"

namespace foundation {

std::string Guid::ToString() const {
  std::string text = Text::ToHex(bytes);
  // The order must ascend, as each position counts the hyphens already inserted: 13 is 8 + 1 + 4.
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace foundation
