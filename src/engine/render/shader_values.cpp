#include "engine/render/shader_values.h"

#include <algorithm>

#include "engine/core/service.h"

namespace engine {
namespace {

struct GlobalValues : Service<GlobalValues>, ShaderValues {};

auto FindEntry(auto& entries, std::string_view name) {
  return std::ranges::find_if(entries, [name](const auto& entry) { return entry.first == name; });
}

void SetEntry(auto& entries, std::string_view name, auto value) {
  const auto entry = FindEntry(entries, name);
  if (entry == entries.end()) {
    entries.emplace_back(name, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

}  // namespace

ShaderValues& ShaderValues::Global() { return GlobalValues::Instance(); }

void ShaderValues::SetVector(std::string_view name, Vec4 value) { SetEntry(vectors, name, value); }

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  SetEntry(textures, name, std::move(texture));
}

void ShaderValues::SetKeyword(std::string_view keyword, bool on) {
  std::erase(keywords, keyword);
  if (on) keywords.emplace_back(keyword);
}

std::optional<Vec4> ShaderValues::FindVector(std::string_view name) const {
  const auto entry = FindEntry(vectors, name);
  return entry == vectors.end() ? std::nullopt : std::optional(entry->second);
}

std::shared_ptr<const Texture> ShaderValues::FindTexture(std::string_view name) const {
  const auto entry = FindEntry(textures, name);
  return entry == textures.end() ? nullptr : entry->second;
}

bool ShaderValues::HasKeyword(std::string_view keyword) const {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

}  // namespace engine
