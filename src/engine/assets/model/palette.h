#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace engine {

/// Colours by name. A colour is written "#rrggbb" or as a name, and may be followed by a brightness: "steel*0.8".
class Palette {
 public:
  using Source = OrderedMap<std::string, std::string>;

  void Override(const Source& source);
  /// Adds only the names that are missing, so that whoever includes a model decides its colours.
  void Complete(const Source& source);
  /// Falls back on the common palette, and throws when that lacks the name too.
  Color Resolve(std::string_view text) const;

 private:
  std::optional<Color> Find(std::string_view name) const;

  std::map<std::string, Color, std::less<>> colors;
};

constexpr Color Brightened(Color color, float factor) { return color * Color{factor, factor, factor, 1}; }

}  // namespace engine
