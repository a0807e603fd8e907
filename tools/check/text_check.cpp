#include <set>

#include "check.h"
#include "data/texts/language.h"
#include "data/texts/text_catalog.h"
#include "engine/core/log.h"
#include "engine/reflect/enum.h"

namespace check {

using namespace data;

namespace {

/// The numbered placeholders of a format, and the attribute names of a skill's description.
std::set<std::string_view> Placeholders(std::string_view text) {
  std::set<std::string_view> found;
  for (size_t open = text.find_first_of("{<"); open != text.npos; open = text.find_first_of("{<", open + 1)) {
    const size_t close = text.find_first_of("}>", open);
    if (close != text.npos) found.insert(text.substr(open, close - open));
  }
  return found;
}

/// Language by language, every key that the player would read in English for want of a text of its own; and a text
/// under a name that is no language, which nobody would ever read.
void CheckEveryLanguageIsWhole() {
  const TextCatalog& catalog = TextCatalog::Instance();
  for (const data::Language language : EnumValues<data::Language>()) {
    const std::string name = EnumName(language);
    for (const auto& [key, translations] : catalog.Texts()) {
      if (translations.GetOr(name).empty()) Log::Error("{0}: {1} lacks {2}", catalog.FileOf(key), key, name);
    }
  }
  for (const auto& [key, translations] : catalog.Texts()) {
    for (const auto& [language, text] : translations) {
      if (!ParseEnum<data::Language>(language))
        Log::Error("{0}: {1} has a text in {2}, which is no language", catalog.FileOf(key), key, language);
    }
  }
}

/// A translation has the same placeholders as its English.
void CheckPlaceholders() {
  const TextCatalog& catalog = TextCatalog::Instance();
  for (const auto& [key, translations] : catalog.Texts()) {
    const std::string english = translations.GetOr(TextCatalog::kEnglish);
    for (const auto& [language, text] : translations) {
      if (Placeholders(text) != Placeholders(english))
        Log::Error("{0}: {1} has other placeholders in {2}", catalog.FileOf(key), key, language);
    }
  }
}

const Check kLanguages(CheckEveryLanguageIsWhole);
const Check kPlaceholders(CheckPlaceholders);

}  // namespace
}  // namespace check
