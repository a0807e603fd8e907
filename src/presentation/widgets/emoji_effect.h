#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace foundation {
class SpriteTable;
}

namespace presentation {

/// Lays a picture over each `<quad name=X size=N />` of the label beside it.
class EmojiEffect : public Component {
 public:
  static void Describe(Type<EmojiEffect>& type);

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void PlaceImages();
  void ReleaseImages();
  /// Null, after an error, for a name that has no sprite.
  Ref<Image> CreateImage(const std::string& spriteName);
  Ref<Image> CreateDefaultImage(const std::shared_ptr<Sprite>& sprite);

  /// Without one, any sprite can be named.
  std::shared_ptr<SpriteTable> spriteTable;
  Vec2 pivotOffset{};
  bool useFontColor = false;
  bool enableDebug = false;

  Ref<Label> label;
  /// The size at which offsets count as written.
  float referenceFontSize = 0;
  std::optional<int> placedRevision;
  std::vector<Ref<Image>> shownImages;
  OrderedMap<std::shared_ptr<Sprite>, std::vector<Ref<Image>>> imagePool;
};

}  // namespace presentation
