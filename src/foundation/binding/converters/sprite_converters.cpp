/*
 * Converts names to sprites for bindings, and sprites back to their asset names. One converter
 * searches through Sprite::Find and is registered by its annotation. The other looks in its own
 * table and, being a scene component, registers itself on wake and unregisters on destroy.
 */
#include "foundation/binding/converters/sprite_converters.h"

#include "engine/ui/sprites/sprite.h"
#include "foundation/binding/converters/sprite_table.h"

namespace foundation {
namespace {

Value NameOfSprite(const Value& value) {
  const Sprite* sprite = value.TryObject<Sprite>();
  return sprite ? Value(sprite->AssetName()) : Value();
}

}  // namespace

REGISTER_TYPE(IconNameConverter, IValueConverter);
REGISTER_TYPE(SpriteNameConverter, Component, IValueConverter);

void IconNameConverter::Describe(Type<IconNameConverter>& type) {
  type.Annotate(ValueConversionAttribute{.autoRegistration = true});
}

Value IconNameConverter::Convert(const Value& value, const Shape&) const {
  // Comes before ToString, so that a sprite is passed on rather than looked up as a name.
  if (value.TryObject<Sprite>()) return value;
  const std::string name = value.ToString();
  if (name.empty()) return {};
  const std::shared_ptr<Sprite> sprite = Sprite::Find(name);
  // An unknown name is only logged; the result is then a null sprite.
  if (!sprite) Log::Warning("Invalid sprite name {0}", name);
  return sprite;
}

Value IconNameConverter::ConvertBack(const Value& value, const Shape&) const { return NameOfSprite(value); }

void SpriteNameConverter::Describe(Type<SpriteNameConverter>& type) {
  using T = SpriteNameConverter;
  type.Fields<&T::converterName, &T::spriteTable, &T::missingSprite, &T::nullSprite, &T::emptySprite>();
}

Value SpriteNameConverter::Convert(const Value& value, const Shape&) const {
  // Tested before the text is taken, so that null and empty text can show different sprites.
  if (value.IsNull()) return nullSprite;
  const std::string name = value.ToString();
  if (name.empty()) return emptySprite;
  // Without a table, a name that is not empty ends at missingSprite, just like a name the table
  // lacks.
  const std::shared_ptr<Sprite> sprite = spriteTable ? spriteTable->GetSprite(name) : nullptr;
  return sprite ? sprite : missingSprite;
}

Value SpriteNameConverter::ConvertBack(const Value& value, const Shape&) const { return NameOfSprite(value); }

// OnDestroy unregisters by the same field, so converterName must not change in between.
void SpriteNameConverter::OnWake() { ValueConverterProvider::Instance().Register(converterName, this); }

void SpriteNameConverter::OnDestroy() { ValueConverterProvider::Instance().Unregister(converterName, this); }

}  // namespace foundation
