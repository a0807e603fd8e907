/*
 * Holds the player's language and finds the texts and sprites that belong to it. A key leads
 * through keyDictionary to an id, and the id through valueDictionary to the text, so a change of
 * language replaces only the second table. Adopt does this for the constructor and for
 * SetLanguage, which then also brings labels, rows and listeners up to date. Sprites come from the
 * container that was last set, and are loaded at the first request after a change.
 */
#include "data/texts/localization.h"

#include <span>

#include "data/config/data_manager.h"
#include "data/texts/localized_sprite_container.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/reflect/format.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/text/fonts.h"

namespace data {
namespace {

// Indexed by the number of the Language, so the order must follow the enum: JPN is 2 and finds
// "ja-JP".
constexpr std::array<std::string_view, LanguageNumber> kCultures = {"zh-CN", "zh-TW", "ja-JP", "en-US",
                                                                    "fr-FR", "de-DE", "es-ES", "pt-PT"};

struct TranslationKey {
  static void Describe(Type<TranslationKey>& type) { type.Fields<&TranslationKey::id, &TranslationKey::key>(); }

  int id = 0;
  std::string key;
};

struct TranslationKeyContainer {
  static void Describe(Type<TranslationKeyContainer>& type) { type.Fields<&TranslationKeyContainer::Keys>(); }

  std::vector<TranslationKey> Keys;
};

struct TranslationValue {
  static void Describe(Type<TranslationValue>& type) { type.Fields<&TranslationValue::id, &TranslationValue::value>(); }

  int id = 0;
  std::string value;
};

struct TranslationValueContainer {
  static void Describe(Type<TranslationValueContainer>& type) { type.Fields<&TranslationValueContainer::Values>(); }

  std::vector<TranslationValue> Values;
};

/// Empty when the table is missing, which has been logged.
template <class Container>
Container LoadTable(std::string_view suffix) {
  const auto table = DataManager::Instance().LoadData<Container>(fmt::format("Client/Languages_{0}", suffix));
  return table ? std::move(*table) : Container();
}

Language DeviceLanguage() { return LanguageOfLocale(Engine::Current().GetHost().SystemLanguage()); }

Language PreferredLanguage() {
  if (!Preferences::Has(Localization::LanguagePrefsKey)) return DeviceLanguage();
  const int stored = Preferences::GetInt(Localization::LanguagePrefsKey);
  // With eight languages 0 to 7 are valid. Any other number falls back to the device's language,
  // which Adopt then writes over it.
  if (stored >= 0 && stored < LanguageNumber) return static_cast<Language>(stored);
  Log::Warning("Unhandled language {0}", stored);
  return DeviceLanguage();
}

}  // namespace

Localization::Localization() {
  for (TranslationKey& row : LoadTable<TranslationKeyContainer>("Key").Keys) {
    keyDictionary.Add(std::move(row.key), row.id);
  }
  // Adopt also stores the choice, so a later change of the device's language has no effect on this
  // player.
  Adopt(PreferredLanguage());
}

std::vector<Language> Localization::ConvertLanguageFlag(LanguageFlag flag) {
  std::vector<data::Language> languages = EnumValues<data::Language>();
  // The bit of a language is 1 shifted by its number: JPN is 2, and 1 << 2 is 4, its flag. A flag
  // of 5 therefore leaves CHS and JPN, in the order of the enum.
  std::erase_if(languages, [flag](data::Language each) { return !HasFlag(flag, LanguageFlag(1 << ToNumber(each))); });
  return languages;
}

void Localization::SetLanguage(data::Language value) {
  const bool shapesChanged = Adopt(value);
  if (shapesChanged) {
    // A label whose text reads the same in the new language, as many a Chinese word does in Japanese, takes the new
    // shapes too.
    Scenes::Search(Inactive::Include, [](SceneObject& object) {
      if (const Ref<Label> label = object.GetComponent<Label>()) label->Relayout();
      return false;
    });
  }
  // The container still holds the sprites of the language before. The next GetSprite loads them
  // anew, even when a listener of the event below asks for one.
  spriteContainerLoaded = false;
  // The rows first, so that whoever hears of the change reads them in the new language.
  if (DataManager* tables = DataManager::Existing()) tables->Retranslate();
  LanguageChanged.Raise();
}

bool Localization::Adopt(data::Language value) {
  language = value;
  Preferences::SetInt(LanguagePrefsKey, ToNumber(language));
  // CurrentCulture reads the member set above, so the language has to be assigned first.
  SetCulture(CurrentCulture());
  valueDictionary.clear();
  // The table's name ends in the enum's, as "Client/Languages_DEU" does. If it is missing the
  // dictionary stays empty and each Get gives an empty text; if an id occurs twice the first row
  // wins.
  for (TranslationValue& row : LoadTable<TranslationValueContainer>(EnumName(language)).Values) {
    valueDictionary.emplace(row.id, std::move(row.value));
  }
  // Only Japanese asks for its own shapes, so going from ENU to DEU changes none, while going from
  // CHS to JPN does.
  return Fonts::SetIdeographs(language == Language::JPN ? Ideographs::Japanese : Ideographs::Chinese);
}

// Japanese players meet the game in English at first, and find their own language in the settings.
Language LanguageOfLocale(std::string_view locale) {
  const std::optional<Language> language = TextLanguageOfLocale(locale);
  return language && *language != Language::JPN ? *language : Language::ENU;
}

std::optional<Language> TextLanguageOfLocale(std::string_view locale) {
  // A device names its language as "zh-Hant-TW" or "de-DE" and a desktop as "de_DE.UTF-8": the encoding and modifier
  // say nothing of the language, the script (when given) decides between the two Chinese before the region does.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // "de_DE.UTF-8" has become "de_DE" by now and turns into "de-de", so the comparisons below need
  // only lower case and hyphens.
  const std::string normalized = Text::ToLower(Text::Replace(locale, "_", "-"));
  const std::vector<std::string> subtags = Text::Split(normalized, '-');
  const std::string& base = subtags.front();
  if (base == "zh") {
    // The first subtag that decides wins: "zh-Hans-HK" stops at "hans" and is CHS, though "hk"
    // alone would give CHT. "zh-CN" and a bare "zh" match nothing here and end as CHS.
    for (const std::string& subtag : std::span(subtags).subspan(1)) {
      if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") return Language::CHT;
      if (subtag == "hans") return Language::CHS;
    }
    return Language::CHS;
  }
  static constexpr std::pair<std::string_view, Language> kLanguages[] = {{"en", Language::ENU}, {"ja", Language::JPN},
                                                                         {"fr", Language::FRA}, {"de", Language::DEU},
                                                                         {"es", Language::SPA}, {"pt", Language::POR}};
  // The region plays no part here, so "pt-BR" gives POR as "pt-PT" does.
  for (const auto& [code, language] : kLanguages) {
    if (base == code) return language;
  }
  return std::nullopt;
}

std::string_view Localization::CurrentCulture() const { return kCultures.at(ToNumber(language)); }

std::string Localization::Get(std::string_view key) const {
  const int* id = keyDictionary.Find(key);
  return id ? Get(*id) : "";
}

std::string Localization::Get(int id) const {
  const auto found = valueDictionary.find(id);
  return found != valueDictionary.end() ? found->second : "";
}

std::string Localization::GetLocalizedImageName(std::string_view spriteName) const {
  return fmt::format("{0}-{1}", spriteName, language);
}

std::shared_ptr<Sprite> Localization::GetSprite(std::string_view spriteName) {
  // The flag is raised even without a container, so the error is logged once and not at every
  // request, until a new container or language lowers it.
  const bool needsLoad = !std::exchange(spriteContainerLoaded, true);
  if (!spriteContainer) {
    if (needsLoad) Log::Error("Sprite container is null");
    return nullptr;
  }
  if (needsLoad) spriteContainer->Load(language);
  return spriteContainer->GetSprite(GetLocalizedImageName(spriteName));
}

void Localization::SetSpriteContainer(const Ref<LocalizedSpriteContainer>& value) {
  spriteContainer = value;
  spriteContainerLoaded = false;
}

}  // namespace data
