/*
 * Resolves colour texts to colours, looking first at the palette's own names and then at those of
 * a shared palette model.
 */
#include "engine/assets/model/palette.h"

#include <stdexcept>

#include "engine/assets/model/model.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr const char* kCommonPalette = "Palette";

std::optional<Color> CommonColor(std::string_view name) {
  const std::string* text = Model::Require(kCommonPalette)->Colors().Find(name);
  return text ? Color::Parse(*text) : std::nullopt;
}

}  // namespace

void Palette::Override(const Source& source) {
  // Resolves before storing, so "steel" may be given as "steel*0.8" to darken the steel already
  // there, and later entries see earlier ones.
  for (const auto& [name, text] : source) colors.insert_or_assign(name, Resolve(text));
}

void Palette::Complete(const Source& source) {
  // The text is resolved even when the name is taken, so an unknown colour throws here too.
  for (const auto& [name, text] : source) colors.try_emplace(name, Resolve(text));
}

Color Palette::Resolve(std::string_view text) const {
  const size_t star = text.find('*');
  // Without a star, `star` is npos and the whole text is the name.
  const std::optional<Color> color = Find(text.substr(0, star));
  const std::optional<float> brightness = star == text.npos ? 1 : Text::ParseFloat(text.substr(star + 1));
  if (!color || !brightness) throw std::invalid_argument("unknown colour \"" + std::string(text) + "\"");
  return Brightened(*color, *brightness);
}

std::optional<Color> Palette::Find(std::string_view name) const {
  if (name.starts_with('#')) return Color::Parse(name);
  const auto found = colors.find(name);
  return found == colors.end() ? CommonColor(name) : found->second;
}

}  // namespace engine
