/*
 * Gives Localization the sprites of a scene that differ by language. The component hands itself
 * over when it wakes and withdraws when it is destroyed. Its tables stay unread until Localization
 * calls Load, which has to come before GetSprite can find more than the merged sprites.
 */
#include "data/texts/localized_sprite_container.h"

#include "data/texts/localization.h"
#include "foundation/binding/converters/sprite_table.h"

namespace data {

REGISTER_TYPE(LocalizedSpriteContainer, Component);

void LocalizedSpriteContainer::Describe(Type<LocalizedSpriteContainer>& type) {
  type.Fields<&LocalizedSpriteContainer::fileNames, &LocalizedSpriteContainer::merged>();
}

void LocalizedSpriteContainer::OnWake() { Localization::Instance().SetSpriteContainer(this); }

void LocalizedSpriteContainer::OnDestroy() { Localization::Instance().SetSpriteContainer(nullptr); }

void LocalizedSpriteContainer::Load(Language language) {
  const bool hasOwnTables = language == Language::CHS || language == Language::CHT;
  // Emptied first, so that a table that fails to load leaves its names unfound and not in the
  // language before.
  spriteDictionary = {};
  for (const std::string& fileName : fileNames) {
    const std::string path = fmt::format("{0}.{1}", fileName, hasOwnTables ? language : Language::ENU);
    if (const auto table = Assets::Load<SpriteTable>(path)) {
      for (const auto& [name, sprite] : table->SpriteDictionary()) spriteDictionary.Add(name, sprite);
    } else {
      Log::Error("Failed to load sprite table {0}", path);
    }
  }
}

std::shared_ptr<Sprite> LocalizedSpriteContainer::GetSprite(std::string_view spriteName) const {
  // A name in the merged table hides the same name in the language's own tables.
  const std::shared_ptr<Sprite> shared = merged ? merged->GetSprite(spriteName) : nullptr;
  return shared ? shared : spriteDictionary.GetOr(spriteName);
}

}  // namespace data
