#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// Values for shaders by name ("_TintColor"), and the keywords that are on. A shader takes each value from the first of
/// these that has it: the renderer, the material, the global values, its own defaults.
class ShaderValues {
 public:
  static ShaderValues& Global();

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVec4()); }
  void SetVector(std::string_view name, Vec4 value);
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  void SetKeyword(std::string_view keyword, bool on);

  std::optional<Vec4> FindVector(std::string_view name) const;
  std::shared_ptr<const Texture> FindTexture(std::string_view name) const;
  bool HasKeyword(std::string_view keyword) const;

 private:
  std::vector<std::pair<std::string, Vec4>> vectors;
  std::vector<std::pair<std::string, std::shared_ptr<const Texture>>> textures;
  std::vector<std::string> keywords;
};

}  // namespace engine
