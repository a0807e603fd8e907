#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/binding/converters/value_converter.h"

namespace engine {
class Sprite;
}

namespace foundation {

class SpriteTable;

/// Turns a name into any sprite of the game, and lets a sprite through. It is registered in every scene.
class IconNameConverter final : public Object, public IValueConverter {
 public:
  static constexpr const char* kName = "IconNameConverter";

  static void Describe(Type<IconNameConverter>& type);

  std::string Name() const override { return kName; }
  Value Convert(const Value& value, const Shape& targetType) const override;
  Value ConvertBack(const Value& value, const Shape& targetType) const override;
};

/// Turns a name into a sprite of one table, with stand-ins for the names that give none.
class SpriteNameConverter final : public Component, public IValueConverter {
 public:
  static void Describe(Type<SpriteNameConverter>& type);

  std::string Name() const override { return converterName; }
  Value Convert(const Value& value, const Shape& targetType) const override;
  Value ConvertBack(const Value& value, const Shape& targetType) const override;

 private:
  void OnWake() override;
  void OnDestroy() override;

  std::string converterName = "SpriteNameConverter";
  std::shared_ptr<SpriteTable> spriteTable;
  std::shared_ptr<Sprite> missingSprite;
  std::shared_ptr<Sprite> nullSprite;
  std::shared_ptr<Sprite> emptySprite;
};

}  // namespace foundation
