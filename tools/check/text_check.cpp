#include <set>

#include "check.h"
#include "data/texts/text_catalog.h"
#include "engine/core/log.h"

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

/// Every text has English and Simplified Chinese, and the same placeholders in all its languages.
void CheckTexts() {
  for (const auto& [key, translations] : TextCatalog::Instance().Texts()) {
    for (const char* language : {TextCatalog::kEnglish, "CHS"}) {
      if (translations.GetOr(language).empty()) Log::Error("texts: {0} lacks {1}", key, language);
    }
    const std::string english = translations.GetOr(TextCatalog::kEnglish);
    for (const auto& [language, text] : translations) {
      if (Placeholders(text) != Placeholders(english))
        Log::Error("texts: {0} has other placeholders in {1}", key, language);
    }
  }
}

const Check kTexts(CheckTexts);

}  // namespace
}  // namespace check
