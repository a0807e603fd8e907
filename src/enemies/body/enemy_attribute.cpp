/*
 * Rebuilds an enemy's working values from its authored ones and lets each registered modifier
 * change them in turn.
 */
#include "enemies/body/enemy_attribute.h"

namespace enemies {

REGISTER_TYPE(EnemyAttribute, player::BaseAttribute);

void EnemyAttribute::AddModifier(const Ref<data::IAttributeModifier>& modifier) {
  if (std::ranges::count(modifierList, modifier) > 0) return Log::Error(this, "Add modifier multiple times");
  modifierList.push_back(modifier);
}

void EnemyAttribute::RefreshData() {
  // Starting from the authored values keeps repeated refreshes from stacking the same modifier.
  ReloadData();
  std::erase(modifierList, nullptr);
  // Walks a copy, so a modifier may add or remove entries while it runs.
  for (const auto& modifier : std::vector(modifierList)) modifier->Modify(*this);
}

void EnemyAttribute::ReloadData() {
  attributeDictionary.Clear();
  for (const auto& [key, value] : attributeData.Items()) attributeDictionary[key] = value;
}

}  // namespace enemies
