/*
 * Stores attribute values in a list that is searched by key, reads them from content as short
 * pairs, and rolls chances. A lookup returns the first match, so a later item with the same key
 * would be out of reach; loading renames such items.
 */
#include "player/attributes/base_attribute.h"

#include "engine/core/random.h"

namespace player {

void ConfigurableAttributeData::DataItem::Describe(Type<DataItem>& type) {
  type.Fields<&DataItem::key, &DataItem::value>();
  type.Shorthand([](const Json& pair) -> Json {
    return Json::Members{{"key", pair.AsArray().at(0)}, {"value", pair.AsArray().at(1)}};
  });
}

void ConfigurableAttributeData::Describe(Type<ConfigurableAttributeData>& type) {
  type.Fields<&ConfigurableAttributeData::attributeList>();
  type.MainField<&ConfigurableAttributeData::attributeList>();
  type.AfterLoad<&ConfigurableAttributeData::OnAfterDeserialize>();
}

std::optional<float> ConfigurableAttributeData::Find(std::string_view key) const {
  const auto found = std::ranges::find(attributeList, key, &DataItem::key);
  return found == attributeList.end() ? std::nullopt : std::optional(found->value);
}

// The returned reference holds only until another key is added, since the vector may then move its
// items.
float& ConfigurableAttributeData::operator[](std::string_view key) {
  const auto found = std::ranges::find(attributeList, key, &DataItem::key);
  return found == attributeList.end() ? attributeList.emplace_back(DataItem{std::string(key)}).value : found->value;
}

void ConfigurableAttributeData::OnAfterDeserialize() {
  int duplicates = 0;
  for (auto item = attributeList.begin(); item != attributeList.end(); ++item) {
    // Only earlier items are searched, so the first of several equal keys keeps its name. One
    // counter serves all keys: Hp, Hp, Armor, Armor becomes Hp, Hp0, Armor, Armor1.
    const bool isTaken = std::ranges::find(attributeList.begin(), item, item->key, &DataItem::key) != item;
    if (isTaken) item->key += std::to_string(duplicates++);
  }
}

REGISTER_TYPE(BaseAttribute, BindableBehaviour);

void BaseAttribute::Describe(Type<BaseAttribute>& type) { type.Fields<&BaseAttribute::attributeData>(); }

// The draw never reaches 1, so that a chance of 1 always passes.
bool BaseAttribute::TestPropability(float propability) {
  // A float holds every integer up to 2^24 exactly, so the largest draw, 16777215 / 16777216, is
  // not rounded up to 1.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Random::Range(0, kSteps)) / kSteps < propability;
}

}  // namespace player
