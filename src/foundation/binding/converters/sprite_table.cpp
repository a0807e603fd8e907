/*
 * Loads a list of sprites and indexes it by asset name once loading is done, so that lookups need
 * not search the list. The config asset only describes its fields.
 */
#include "foundation/binding/converters/sprite_table.h"

#include "engine/ui/sprites/sprite.h"

namespace foundation {

REGISTER_TYPE(SpriteTable, Asset);

void SpriteTable::Describe(Type<SpriteTable>& type) {
  type.Fields<&SpriteTable::spriteList>();
  type.AfterLoad<&SpriteTable::IndexSprites>();
}

void SpriteTable::IndexSprites() {
  // Starting empty keeps a repeated run from reporting its own earlier entries as duplicates.
  spriteDictionary.Clear();
  for (const auto& sprite : spriteList) {
    // Null entries are skipped without a message; of two sprites with one name, the first stays
    // and the second is logged.
    if (sprite && !spriteDictionary.TryAdd(sprite->AssetName(), sprite)) {
      Log::Error(this, "Same sourceName {0} already exist.", sprite->AssetName());
    }
  }
}

REGISTER_TYPE(SpriteTableConfig, Asset);

void SpriteTableConfig::Describe(Type<SpriteTableConfig>& type) { type.Fields<&SpriteTableConfig::itemList>(); }

void SpriteTableConfig::Item::Describe(Type<Item>& type) {
  type.Fields<&Item::folderPath, &Item::recursive, &Item::spritePathList>();
}

}  // namespace foundation
