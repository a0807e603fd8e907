#include "data/texts/row_texts.h"

#include "engine/core/log.h"
#include "shell/localization/localization.h"

namespace data {

namespace {

bool IsKey(const Json& json) { return json.IsText() && json.AsText().starts_with('@'); }

}  // namespace

std::string LocalizedText(std::string_view key) { return shell::Localize(key); }

void InsertTexts(Json& json, std::string_view file) {
  if (json.IsArray()) {
    for (Json& item : json.AsArray()) InsertTexts(item, file);
  } else if (json.IsObject()) {
    for (auto& [name, member] : json.AsObject()) InsertTexts(member, file);
  } else if (IsKey(json)) {
    std::string text = LocalizedText(json.AsText().substr(1));
    if (text.empty()) return Log::Error("{0}: there is no text {1}", file, json.AsText());
    json = std::move(text);
  }
}

bool HasTexts(const Json& json) {
  if (json.IsArray()) return std::ranges::any_of(json.AsArray(), HasTexts);
  if (json.IsObject()) {
    return std::ranges::any_of(json.AsObject(), [](const auto& member) { return HasTexts(member.second); });
  }
  return IsKey(json);
}

}  // namespace data
