#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/service.h"
#include "foundation/namespaces.h"

namespace data {

/// Every text of content/texts/, as it is written there: by key, and then by the language's name, such as "ENU".
class TextCatalog : public Service<TextCatalog> {
 public:
  using Translations = OrderedMap<std::string, std::string>;

  static constexpr char kEnglish[] = "ENU";

  /// Logs a key that two files have.
  TextCatalog();

  const OrderedMap<std::string, Translations>& Texts() const { return texts; }
  /// English stands in for a missing translation. Empty for an unknown key.
  std::string Get(std::string_view key, std::string_view language) const;
  /// The file that has the key, such as "texts/runes.json", for a report on its text. Empty for an unknown key.
  std::string FileOf(std::string_view key) const { return files.GetOr(key); }

 private:
  OrderedMap<std::string, Translations> texts;
  OrderedMap<std::string, std::string> files;
};

}  // namespace data
