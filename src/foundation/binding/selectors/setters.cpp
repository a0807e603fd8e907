/*
 * Applies a look chosen by a bound text: ColorSetter colours the graphic it requires, and
 * CustomizedSetter writes a set of properties on any target object. Both bind their path to
 * SetStringValue, which takes the first entry with that text and falls back to the default when
 * there is none.
 */
#include "foundation/binding/selectors/setters.h"

#include "engine/ui/graphics/graphic.h"

namespace foundation {

REGISTER_TYPE(ColorSetter, PathBinder);
REGISTER_TYPE(CustomizedSetter, PathBinder);

void ColorSetter::Config::Describe(Type<Config>& type) { type.Fields<&Config::value, &Config::color>(); }

void ColorSetter::Describe(Type<ColorSetter>& type) {
  type.Fields<&ColorSetter::defaultColor, &ColorSetter::configs>();
  type.Setters<&ColorSetter::SetStringValue>();
}

void ColorSetter::CreateBindings() {
  // Fetched before binding, because SetStringValue uses the graphic without testing it.
  graphic = Require<Graphic>("UI.Graphic");
  Bind(path, this, "StringValue");
}

void ColorSetter::SetStringValue(const std::string& value) {
  const auto match = std::ranges::find(configs, value, &Config::value);
  graphic->SetColor(match != configs.end() ? match->color : defaultColor);
}

void StyleSetter::Describe(Type<StyleSetter>& type) { type.Fields<&StyleSetter::targetPath, &StyleSetter::value>(); }

void CustomizedSetter::Style::Describe(Type<Style>& type) {
  type.Fields<&Style::setters>();
  type.MainField<&Style::setters>();
}

void CustomizedSetter::Config::Describe(Type<Config>& type) { type.Fields<&Config::value, &Config::style>(); }

void CustomizedSetter::Describe(Type<CustomizedSetter>& type) {
  type.Fields<&CustomizedSetter::target, &CustomizedSetter::defaultStyle, &CustomizedSetter::configs>();
  type.Setters<&CustomizedSetter::SetStringValue>();
}

void CustomizedSetter::CreateBindings() {
  // Checked before binding, since Apply reads through the target without a test of its own.
  Require(target != nullptr, "target is null");
  Bind(path, this, "StringValue");
}

void CustomizedSetter::SetStringValue(const std::string& value) {
  const auto match = std::ranges::find(configs, value, &Config::value);
  const Style& style = match != configs.end() ? match->style : defaultStyle;
  // Writes just the properties that the chosen style lists. A property set by the previous style
  // and absent from this one keeps its value, so styles meant to replace one another should list
  // the same paths.
  for (const StyleSetter& setter : style.setters) Guarded(this, [&] { Apply(setter); });
}

void CustomizedSetter::Apply(const StyleSetter& setter) const {
  const Member* property = Value(target).FindMember(setter.targetPath);
  if (!property) {
    Log::Error(this, "Invalid propery {0}, targetType={1}", setter.targetPath, target->ClassName());
  } else if (setter.value.valueType == UnionObject::ValueType::None) {
    // A setter without a value is logged and leaves the property as it was.
    Log::Error(this, "Invalid value type {0}, targetType={1}", setter.value.valueType, target->ClassName());
  } else {
    property->Set(target, setter.value.GetBoxedValue());
  }
}

}  // namespace foundation
