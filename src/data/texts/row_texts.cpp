#include "data/texts/row_texts.h"

#include "engine/core/log.h"
#include "shell/localization/localization.h"

namespace data {

std::string LocalizedText(std::string_view key) { return shell::Localize(key); }

void InsertTexts(Json& json, std::string_view file) {
  if (json.IsArray()) {
    for (Json& item : json.AsArray()) InsertTexts(item, file);
  } else if (json.IsObject()) {
    for (auto& [name, member] : json.AsObject()) InsertTexts(member, file);
  } else if (json.IsText() && json.AsText().starts_with('@')) {
    std::string text = LocalizedText(json.AsText().substr(1));
    if (text.empty()) return Log::Error("{0}: there is no text {1}", file, json.AsText());
    json = std::move(text);
  }
}

}  // namespace data
