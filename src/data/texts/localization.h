#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/texts/language.h"
#include "data/texts/translation_id.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/service.h"

namespace engine {
class Sprite;
}

namespace data {

class LocalizedSpriteContainer;

/// The player's language and its texts. The device's language decides at the first launch, the preferences after that.
class Localization : public Service<Localization> {
 public:
  static constexpr char LanguagePrefsKey[] = "Corvane.Tessaroon.Language";

  Localization();

  static std::vector<data::Language> ConvertLanguageFlag(LanguageFlag flag);

  data::Language Language() const { return language; }
  void SetLanguage(data::Language value);
  /// Such as "de-DE".
  std::string_view CurrentCulture() const;

  /// Empty when there is no such text.
  std::string Get(std::string_view key) const;
  std::string Get(int id) const;
  std::string Get(TranslationID id) const { return Get(ToNumber(id)); }

  std::string GetLocalizedImageName(std::string_view spriteName) const;
  /// Null when the scene's container has none for this language.
  std::shared_ptr<Sprite> GetSprite(std::string_view spriteName);
  const Ref<LocalizedSpriteContainer>& SpriteContainer() const { return spriteContainer; }
  void SetSpriteContainer(const Ref<LocalizedSpriteContainer>& value);

  Event<> LanguageChanged;

 private:
  /// Tells whether the ideographs changed their shapes.
  bool Adopt(data::Language value);

  OrderedMap<std::string, int> keyDictionary;
  std::unordered_map<int, std::string> valueDictionary;
  data::Language language = data::Language::ENU;
  Ref<LocalizedSpriteContainer> spriteContainer;
  bool spriteContainerLoaded = false;
};

/// The language that a new game starts in on a device of that locale, such as "zh-Hant-TW" or "de_DE.UTF-8": the
/// locale's own where the game has texts in it, but English for Japanese and for any language without texts.
data::Language LanguageOfLocale(std::string_view locale);
/// The language of the game's texts that the locale names, Japanese too, and nothing for one without texts.
std::optional<data::Language> TextLanguageOfLocale(std::string_view locale);

/// The text of a key or a TranslationID in the player's language.
template <class Key>
std::string Localize(const Key& key) {
  return Localization::Instance().Get(key);
}

}  // namespace data
