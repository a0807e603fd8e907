#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/namespaces.h"

namespace engine {
class Sprite;
}

namespace foundation {

/// A chosen set of sprites, found by name.
class SpriteTable final : public Asset {
 public:
  static void Describe(Type<SpriteTable>& type);

  const OrderedMap<std::string, std::shared_ptr<Sprite>>& SpriteDictionary() const { return spriteDictionary; }
  /// Null for a name that it does not hold.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const { return spriteDictionary.GetOr(name); }

 private:
  void IndexSprites();

  std::vector<std::shared_ptr<Sprite>> spriteList;
  OrderedMap<std::string, std::shared_ptr<Sprite>> spriteDictionary;
};

/// The folders that sprite tables are made from, kept with the content for whoever makes them again.
class SpriteTableConfig final : public Asset {
 public:
  struct Item {
    static void Describe(Type<Item>& type);

    std::string folderPath;
    bool recursive = false;
    std::vector<std::string> spritePathList;
  };

  static void Describe(Type<SpriteTableConfig>& type);

  const std::vector<Item>& ItemList() const { return itemList; }

 private:
  std::vector<Item> itemList;
};

}  // namespace foundation
