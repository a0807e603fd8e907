#include "data/texts/row_texts.h"

#include "data/texts/localization.h"
#include "engine/core/log.h"

namespace data {

namespace {

bool IsKey(const Json& json) { return json.IsText() && json.AsText().starts_with('@'); }

}  // namespace

std::string LocalizedText(std::string_view key) { return Localize(key); }

namespace {

/// Where a value lies in its file: a member's name or an item's index, and what holds it. Spelt out only for a
/// fault, so that the walk through a large table builds no strings.
struct Field {
  const Field* outer = nullptr;
  std::string_view name;
  size_t index = 0;
  bool isItem = false;
};

/// As a fault of the reader names it: "WeaponItems[3].Name".
std::string Spell(const Field* field) {
  if (!field) return "";
  std::string outer = Spell(field->outer);
  if (field->isItem) return fmt::format("{0}[{1}]", outer, field->index);
  return outer.empty() ? std::string(field->name) : fmt::format("{0}.{1}", outer, field->name);
}

void InsertTextsAt(Json& json, std::string_view file, const Field* field, std::vector<std::pair<Json*, Json>>& replaced,
                   bool& anyKey) {
  if (json.IsArray()) {
    Json::Array& items = json.AsArray();
    for (size_t index = 0; index < items.size(); ++index) {
      const Field item{.outer = field, .index = index, .isItem = true};
      InsertTextsAt(items[index], file, &item, replaced, anyKey);
    }
  } else if (json.IsObject()) {
    for (auto& [name, member] : json.AsObject()) {
      const Field named{.outer = field, .name = name};
      InsertTextsAt(member, file, &named, replaced, anyKey);
    }
  } else if (IsKey(json)) {
    anyKey = true;
    std::string text = LocalizedText(json.AsText().substr(1));
    if (text.empty()) return Log::Error("{0}: {1}: there is no text {2}", file, Spell(field), json.AsText());
    replaced.emplace_back(&json, std::move(json));
    json = std::move(text);
  }
}

}  // namespace

InsertedTexts InsertTexts(Json& json, std::string_view file) {
  InsertedTexts texts;
  InsertTextsAt(json, file, nullptr, texts.replaced, texts.anyKey);
  return texts;
}

void InsertedTexts::Restore() {
  for (auto& [place, key] : replaced) *place = std::move(key);
  replaced.clear();
}

}  // namespace data
