/*
 * Stores shader values under small numbers and tells real changes from repeated ones. Id turns a
 * name into its number through one shared table; vectors, textures and keywords then lie in
 * unsorted lists that are searched from the front. A setter takes a new stamp only when what it
 * stores differs from what was there.
 */
#include "engine/render/shader_values.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/service.h"

namespace engine {
namespace {

struct GlobalValues : Service<GlobalValues>, ShaderValues {};

struct ValueNames : Service<ValueNames> {
  std::map<std::string, ShaderValues::NameId, std::less<>> ids;
};

auto FindEntry(auto& entries, ShaderValues::NameId name) {
  return std::ranges::find(entries, name, [](const auto& entry) { return entry.first; });
}

/// Whether it changed anything.
bool SetEntry(auto& entries, ShaderValues::NameId name, auto value, auto same) {
  const auto entry = FindEntry(entries, name);
  if (entry == entries.end()) {
    entries.emplace_back(name, std::move(value));
  } else if (same(entry->second, value)) {
    return false;
  } else {
    entry->second = std::move(value);
  }
  return true;
}

}  // namespace

ShaderValues& ShaderValues::Global() { return GlobalValues::Instance(); }

ShaderValues::NameId ShaderValues::Id(std::string_view name) {
  auto& ids = ValueNames::Instance().ids;
  if (const auto known = ids.find(name); known != ids.end()) return known->second;
  // The size is read before the name goes in, so numbers run 0, 1, 2 without gaps. Merely asking
  // for a value by text registers its name too.
  return ids.emplace(name, static_cast<NameId>(ids.size())).first->second;
}

// Clips and bindings set the same value at every frame; only a real change makes the device supply it again.
void ShaderValues::SetVector(NameId name, Vec4 value) {
  if (SetEntry(vectors, name, value, [](Vec4 a, Vec4 b) { return SameBits(a, b); })) Restamp();
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  // Textures are compared by pointer: new pixels in the same texture do not restamp, since the
  // texture counts those in its own revision.
  if (SetEntry(textures, Id(name), std::move(texture), std::equal_to<>())) Restamp();
}

void ShaderValues::SetKeyword(std::string_view keyword, bool on) {
  const NameId id = Id(keyword);
  // Past this line the keyword is either absent and wanted or present and unwanted, so the list
  // cannot hold it twice.
  if (HasKeyword(id) == on) return;
  std::erase(keywords, id);
  if (on) keywords.push_back(id);
  Restamp();
}

std::optional<Vec4> ShaderValues::FindVector(NameId name) const {
  const auto entry = FindEntry(vectors, name);
  return entry == vectors.end() ? std::nullopt : std::optional(entry->second);
}

const Texture* ShaderValues::FindTexture(NameId name) const {
  const auto entry = FindEntry(textures, name);
  return entry == textures.end() ? nullptr : entry->second.get();
}

bool ShaderValues::HasKeyword(NameId keyword) const { return std::ranges::find(keywords, keyword) != keywords.end(); }

}  // namespace engine
