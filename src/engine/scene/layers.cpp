/*
 * Translates between layer names and the bits of a mask, in both directions. A name's place in one
 * shared table, loaded from content, is its layer number.
 */
#include "engine/scene/layers.h"

#include "engine/assets/content.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct LayerTable : Service<LayerTable> {
  LayerTable() {
    Content::Load("settings/layers.json", names);
    // A short list is padded with empty names, so an index below kCount is always valid.
    names.resize(Layers::kCount);
  }

  std::vector<std::string> names{"Default"};
};

}  // namespace

int Layers::Find(std::string_view name) {
  const std::vector<std::string>& names = LayerTable::Instance().names;
  const auto found = std::ranges::find(names, name);
  // The padding is empty too, so an empty name would otherwise match the first unnamed layer.
  if (name.empty() || found == names.end()) throw std::invalid_argument(fmt::format("there is no layer \"{}\"", name));
  return static_cast<int>(found - names.begin());
}

const std::string& Layers::NameOf(int layer) { return LayerTable::Instance().names.at(layer); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Of(name);
  return mask;
}

void LayerMask::ReadJson(const Json& json) {
  *this = {};
  for (const Json& name : json.IsArray() ? json.AsArray() : Json::Array(1, json)) {
    *this = *this | (name == "Everything" ? Everything() : Of(name.AsText()));
  }
}

Json LayerMask::WriteJson() const {
  Json::Array names;
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    // An unnamed layer is skipped, because Find could not read it back.
    if (Contains(layer) && !Layers::NameOf(layer).empty()) names.emplace_back(Layers::NameOf(layer));
  }
  return names;
}

}  // namespace engine
