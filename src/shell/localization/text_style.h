/*
 * Declares an asset that stores label styles as loadable groups, and a private map made from them
 * that ApplyStyle searches by current language.
 */
#pragma once

#include <map>
#include <vector>

#include "data/texts/language.h"
#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {
class Label;
}

namespace shell {

/// How one kind of label looks in each language.
class TextStyle : public Asset {
 public:
  enum class FontStyle { Normal, Bold };

  struct Style {
    static void Describe(Type<Style>& type);

    // Used only while enableResize is off; the two sizes below take its place otherwise.
    int fontSize = 24;
    int resizeMinSize = 12;
    int resizeMaxSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1, 1, 1, 1};
  };

  struct Group {
    static void Describe(Type<Group>& type);

    data::LanguageFlag languageFlag{};
    Style style;
  };

  static void Describe(Type<TextStyle>& type);

  void ApplyStyle(Label& text) const;

 private:
  void IndexStyles();

  // These switches hold for the whole asset, not for one language.
  bool enableColor = false;
  bool enableFontStyle = false;
  bool enableResize = false;
  std::vector<Group> groups;
  // Filled by IndexStyles and not described as a field.
  std::map<data::Language, Style> styleDictionary;
};

}  // namespace shell
