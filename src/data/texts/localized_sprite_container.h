#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/texts/language.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}
namespace foundation {
class SpriteTable;
}

namespace data {

/// A scene's sprites that have words in them. Their names end in the language's, as "Logo-DEU" does.
class LocalizedSpriteContainer : public Component {
 public:
  static void Describe(Type<LocalizedSpriteContainer>& type);

  void Load(Language language);
  std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;

 private:
  void OnWake() override;
  void OnDestroy() override;

  /// "Icons" stands for the sprite tables "Icons.CHS", "Icons.CHT" and, for all other languages, "Icons.ENU".
  std::vector<std::string> fileNames;
  /// Serves every language, ahead of the others.
  std::shared_ptr<SpriteTable> merged;
  OrderedMap<std::string, std::shared_ptr<Sprite>> spriteDictionary;
};

}  // namespace data
