#pragma once

#include <vector>

#include "engine/core/flags.h"
#include "foundation/namespaces.h"

namespace data {

/// The preferences hold its number, and the text tables end in its name.
enum class Language { CHS, CHT, JPN, ENU, FRA, DEU, SPA, POR };
inline constexpr int LanguageNumber = 8;

enum class LanguageFlag { CHS = 1, CHT = 2, JPN = 4, ENU = 8, FRA = 16, DEU = 32, SPA = 64, POR = 128 };
FLAG_OPERATORS(LanguageFlag);

}  // namespace data
