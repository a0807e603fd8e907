/*
 * Keeps two layers of values, so that buffs can be undone: the authored ones stay in the base
 * class, while modifiers write to a separate dictionary.
 */
#pragma once

#include <string>
#include <vector>

#include "data/models/attributes/attribute_modifier.h"
#include "player/attributes/base_attribute.h"

namespace enemies {

/// An enemy's authored values (GetAttribute), and what its buffs make of them (GetAttributeValue).
class EnemyAttribute : public player::BaseAttribute, public data::IModifierController {
 public:
  /// The maximum.
  float Tenacity() const { return tenacity; }
  void SetTenacity(float value) { tenacity = value; }

  // Only registers the modifier; its effect shows after the next RefreshData. A duplicate is
  // logged and dropped.
  void AddModifier(const Ref<data::IAttributeModifier>& modifier) override;
  void RemoveModifier(const Ref<data::IAttributeModifier>& modifier) override { std::erase(modifierList, modifier); }
  void RefreshData() override;
  float GetAttributeValue(std::string_view key) const override { return attributeDictionary.GetOr(key); }
  // Writes to the working layer, so the next RefreshData discards it.
  void SetAttributeValue(std::string_view key, float value) override { attributeDictionary[key] = value; }

 private:
  void ReloadData();

  float tenacity = 0;
  OrderedMap<std::string, float> attributeDictionary;
  std::vector<Ref<data::IAttributeModifier>> modifierList;
};

}  // namespace enemies
