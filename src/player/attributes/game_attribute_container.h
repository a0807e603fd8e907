#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/models/attributes/attribute_modifier.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace player {

class BaseAttribute;

/// A hero's attribute sums: the attached sets, then the modifiers, then the scale configurations.
class GameAttributeContainer : public Component, public data::IModifierController {
 public:
  /// What a scale multiplies: a constant, a weapon's own value of the target key, or the target's sum.
  enum class ScaleSourceValue { Constant, Firearm, Weapon, Multiple };

  /// Adds source times scale to the target.
  struct AttributeScaleConfig {
    static void Describe(Type<AttributeScaleConfig>& type);

    std::string scaleAttributeName;
    std::string targetAttributeName;
    ScaleSourceValue source = ScaleSourceValue::Constant;
    float constantValue = 0;
    bool isDerease = false;
  };

  static void Describe(Type<GameAttributeContainer>& type);

  const OrderedMap<std::string, float>& AttributeDictionary() const { return attributeDictionary; }
  /// A scale key is used up by its configuration, and reads as 0.
  float GetAttributeValue(std::string_view key) const override;
  float GetAttributeValueInternal(std::string_view key) const;
  /// The value in the first set that has the key.
  float GetOriginalAttributeData(std::string_view key) const;
  void SetAttributeValue(std::string_view key, float value) override { attributeDictionary[key] = value; }

  /// These two change the sums at once, on top of what the last refresh left.
  void PushAttributeData(BaseAttribute& attribute);
  void RemoveAttributeData(BaseAttribute& attribute);
  void AddModifier(const Ref<data::IAttributeModifier>& modifier) override;
  void RemoveModifier(const Ref<data::IAttributeModifier>& modifier) override { std::erase(modifierList, modifier); }
  void RefreshData() override;
  void DumpAttributeData() const;

  /// While set, luck reads as 0.
  bool zeroLuckyValue = false;

 private:
  void AddToSums(const BaseAttribute& attribute, float sign);
  void ApplyScale(const AttributeScaleConfig& config);
  float SourceValue(const AttributeScaleConfig& config) const;
  void NotifyListeners();

  /// The character, whose ICustomizationOwner knows the weapons.
  Ref<SceneObject> owner;
  std::vector<AttributeScaleConfig> configs;
  std::vector<Ref<BaseAttribute>> attributeList;
  OrderedMap<std::string, float> attributeDictionary;
  std::vector<Ref<data::IAttributeModifier>> modifierList;
};

}  // namespace player
