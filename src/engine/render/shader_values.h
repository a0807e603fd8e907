#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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
  /// A name as a small number, the same for one name while the engine runs. Every draw call asks for each of its
  /// values, so they are found by comparing numbers rather than text.
  using NameId = uint32_t;

  static ShaderValues& Global();
  static NameId Id(std::string_view name);

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetFloat(NameId name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVec4()); }
  void SetVector(std::string_view name, Vec4 value) { SetVector(Id(name), value); }
  void SetVector(NameId name, Vec4 value);
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  void SetKeyword(std::string_view keyword, bool on);

  std::optional<Vec4> FindVector(std::string_view name) const { return FindVector(Id(name)); }
  /// Each name once.
  std::span<const std::pair<NameId, Vec4>> Vectors() const { return vectors; }
  std::optional<Vec4> FindVector(NameId name) const;
  /// Null when it has none.
  const Texture* FindTexture(NameId name) const;
  bool HasKeyword(std::string_view keyword) const { return HasKeyword(Id(keyword)); }
  bool HasKeyword(NameId keyword) const;

  /// Changes whenever a value or keyword does, and never comes back, so that two values with one stamp hold the same
  /// (a copy keeps it, since it holds the same). A draw whose values have the stamps of the last one needs nothing
  /// supplied again. None has 0, which reads as having nothing.
  uint64_t Stamp() const { return stamp; }

 private:
  void Restamp() { stamp = nextStamp++; }

  static inline std::atomic<uint64_t> nextStamp = 1;
  std::vector<std::pair<NameId, Vec4>> vectors;
  std::vector<std::pair<NameId, std::shared_ptr<const Texture>>> textures;
  std::vector<NameId> keywords;
  uint64_t stamp = nextStamp++;
};

}  // namespace engine
