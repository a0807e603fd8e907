#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "foundation/namespaces.h"

namespace data {

/// The text of a key in the player's language; empty for an unknown key.
std::string LocalizedText(std::string_view key);

/// The "@Key" texts that `InsertTexts` found in a file, with the place of each that it replaced, so that the file can
/// be given back as it is written without a copy of its own.
class InsertedTexts {
 public:
  /// Whether the file holds a key, known or not.
  bool Any() const { return anyKey; }
  /// Puts the keys back where their texts went. The file must keep its shape until then.
  void Restore();

 private:
  friend InsertedTexts InsertTexts(Json& json, std::string_view file);

  std::vector<std::pair<Json*, Json>> replaced;
  bool anyKey = false;
};

/// Replaces each "@Key" at any depth by its text. An unknown key stays, and is logged under `file`.
InsertedTexts InsertTexts(Json& json, std::string_view file);

}  // namespace data
