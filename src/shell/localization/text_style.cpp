/*
 * Turns the style groups from content into a map from language to style and dresses labels from
 * it. IndexStyles is registered to run after loading, and ApplyStyle reads only that map, so a
 * later change to the groups has no effect until they are indexed again.
 */
#include "shell/localization/text_style.h"

#include "data/texts/localization.h"
#include "engine/ui/graphics/label.h"

namespace shell {

REGISTER_TYPE(TextStyle, Asset);

void TextStyle::Style::Describe(Type<Style>& type) {
  type.Fields<&Style::fontSize, &Style::resizeMinSize, &Style::resizeMaxSize, &Style::fontStyle, &Style::color>();
}

void TextStyle::Group::Describe(Type<Group>& type) { type.Fields<&Group::languageFlag, &Group::style>(); }

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Fields<&TextStyle::enableColor, &TextStyle::enableFontStyle, &TextStyle::enableResize, &TextStyle::groups>();
  type.AfterLoad<&TextStyle::IndexStyles>();
}

void TextStyle::IndexStyles() {
  // Without this, indexing a second time would find its own languages in the map and throw.
  styleDictionary.clear();
  for (const Group& group : groups) {
    for (const data::Language language : data::Localization::ConvertLanguageFlag(group.languageFlag)) {
      // The second part of emplace's result is false when the language already has a style; the
      // existing entry is kept.
      const bool isFirst = styleDictionary.emplace(language, group.style).second;
      if (!isFirst) throw std::runtime_error(fmt::format("two groups claim {0}", language));
    }
  }
}

void TextStyle::ApplyStyle(Label& text) const {
  const data::Language language = data::Localization::Instance().Language();
  const auto found = styleDictionary.find(language);
  // The label keeps the look it had.
  if (found == styleDictionary.end()) return Log::Warning("Invalid language {0}", language);

  const Style& style = found->second;
  // With resizing on, fontSize is ignored: by default the label gets 24 here and 12 as its lower
  // bound.
  text.SetFontSize(enableResize ? style.resizeMaxSize : style.fontSize);
  if (enableResize) text.SetBestFit(style.resizeMinSize);
  if (enableColor) text.SetColor(style.color);
  if (enableFontStyle) text.SetBold(style.fontStyle == FontStyle::Bold);
}

}  // namespace shell
