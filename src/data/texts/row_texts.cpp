#include "data/texts/row_texts.h"

#include "engine/core/log.h"
#include "shell/localization/localization.h"

namespace data {

namespace {

bool IsKey(const Json& json) { return json.IsText() && json.AsText().starts_with('@'); }

}  // namespace

std::string LocalizedText(std::string_view key) { return shell::Localize(key); }

namespace {

/// `field` is where `json` lies in its file, written as a fault of the reader names it: "WeaponItems[3].Name".
void InsertTextsAt(Json& json, std::string_view file, std::string& field) {
  const size_t outerLength = field.size();
  if (json.IsArray()) {
    for (size_t index = 0; index < json.AsArray().size(); ++index) {
      field += fmt::format("[{0}]", index);
      InsertTextsAt(json.AsArray()[index], file, field);
      field.resize(outerLength);
    }
  } else if (json.IsObject()) {
    for (auto& [name, member] : json.AsObject()) {
      field += field.empty() ? name : "." + name;
      InsertTextsAt(member, file, field);
      field.resize(outerLength);
    }
  } else if (IsKey(json)) {
    std::string text = LocalizedText(json.AsText().substr(1));
    if (text.empty()) return Log::Error("{0}: {1}: there is no text {2}", file, field, json.AsText());
    json = std::move(text);
  }
}

}  // namespace

void InsertTexts(Json& json, std::string_view file) {
  std::string field;
  InsertTextsAt(json, file, field);
}

bool HasTexts(const Json& json) {
  if (json.IsArray()) return std::ranges::any_of(json.AsArray(), HasTexts);
  if (json.IsObject()) {
    return std::ranges::any_of(json.AsObject(), [](const auto& member) { return HasTexts(member.second); });
  }
  return IsKey(json);
}

}  // namespace data
