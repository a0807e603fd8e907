#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "foundation/namespaces.h"

namespace data {

/// The text of a key in the player's language; empty for an unknown key.
std::string LocalizedText(std::string_view key);

/// Replaces each "@Key" at any depth by its text. An unknown key stays, and is logged under `file`.
void InsertTexts(Json& json, std::string_view file);

/// Whether `json` holds a "@Key" text at any depth.
bool HasTexts(const Json& json);

}  // namespace data
