#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

/// The names of the 32 layers, listed in content/settings/layers.json. Layer 0 is "Default".
namespace Layers {

inline constexpr int kCount = 32;
/// Throws for a name that is not listed.
int Find(std::string_view name);
const std::string& NameOf(int layer);

}  // namespace Layers

/// A set of layers. In content: a name, a list of names, or "Everything".
struct LayerMask {
  static constexpr LayerMask Everything() { return {~0u}; }
  static LayerMask Of(std::string_view name) { return {1u << Layers::Find(name)}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  void ReadJson(const Json& json);
  Json WriteJson() const;

  uint32_t bits = 0;
};

}  // namespace engine
