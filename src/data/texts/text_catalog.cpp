/*
 * Merges the topic files into one table when it is constructed and answers lookups from that
 * table.
 */
#include "data/texts/text_catalog.h"

#include "engine/assets/content.h"

namespace data {

TextCatalog::TextCatalog() {
  for (const std::string& topic : Content::List("texts")) {
    const std::string file = "texts/" + topic + ".json";
    OrderedMap<std::string, Translations> topicTexts;
    Content::Load(file, topicTexts);
    for (auto& [key, translations] : topicTexts) {
      // The first file to bring a key keeps it. `files` takes the key just when `texts` did, so
      // `FileOf` names the file whose text is served.
      if (!texts.TryAdd(key, std::move(translations))) {
        Log::Error("{0}: another file has the key {1}", file, key);
      } else {
        files.TryAdd(key, file);
      }
    }
  }
}

std::string TextCatalog::Get(std::string_view key, std::string_view language) const {
  const Translations* translations = texts.Find(key);
  return translations ? translations->GetOr(language, translations->GetOr(kEnglish)) : "";
}

}  // namespace data
