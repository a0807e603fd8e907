#pragma once

#include <string>
#include <vector>

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/bindings/union_object.h"

namespace engine {
class Graphic;
}

namespace foundation {

/// Colours a graphic by a bound text, enumerator or flag ("True", "False").
class ColorSetter final : public PathBinder {
 public:
  struct Config {
    static void Describe(Type<Config>& type);

    std::string value;
    Color color;
  };

  static void Describe(Type<ColorSetter>& type);

  void SetStringValue(const std::string& value);

 private:
  void CreateBindings() override;

  Color defaultColor;
  std::vector<Config> configs;
  Ref<Graphic> graphic;
};

/// One property of a style.
struct StyleSetter {
  static void Describe(Type<StyleSetter>& type);

  std::string targetPath;
  UnionObject value;
};

/// Gives any object a set of property values, chosen by a bound text.
class CustomizedSetter final : public PathBinder {
 public:
  struct Style {
    static void Describe(Type<Style>& type);

    std::vector<StyleSetter> setters;
  };

  struct Config {
    static void Describe(Type<Config>& type);

    std::string value;
    Style style;
  };

  static void Describe(Type<CustomizedSetter>& type);

  void SetStringValue(const std::string& value);

 private:
  void CreateBindings() override;
  void Apply(const StyleSetter& setter) const;

  Ref<Object> target;
  Style defaultStyle;
  std::vector<Config> configs;
};

}  // namespace foundation
