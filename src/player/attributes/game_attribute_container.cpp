/*
 * Keeps one sum for each attribute key, built from the attached sets, the modifiers and the scale
 * configurations. Attaching or detaching a set shifts the sums at once, without modifiers, scales
 * or notices. RefreshData rebuilds them from zero in that order and then tells the hero and the
 * screens, so a value written from outside lasts only until the next refresh unless a modifier
 * writes it again.
 */
#include "player/attributes/game_attribute_container.h"

#include "combat/skills/skill_controller.h"
#include "data/config/attribute_type.h"
#include "data/models/gear/weapon_item_model.h"
#include "player/attributes/base_attribute.h"
#include "player/player_controller.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace player {

REGISTER_TYPE(GameAttributeContainer, Component, data::IModifierController);

void GameAttributeContainer::AttributeScaleConfig::Describe(Type<AttributeScaleConfig>& type) {
  type.Fields<&AttributeScaleConfig::scaleAttributeName, &AttributeScaleConfig::targetAttributeName,
              &AttributeScaleConfig::source, &AttributeScaleConfig::constantValue, &AttributeScaleConfig::isDerease>();
}

void GameAttributeContainer::Describe(Type<GameAttributeContainer>& type) {
  type.Fields<&GameAttributeContainer::owner, &GameAttributeContainer::configs>();
  type.Methods<&GameAttributeContainer::DumpAttributeData>();
}

// A key counts as a scale as soon as one configuration names it as such, whatever its sum holds.
float GameAttributeContainer::GetAttributeValue(std::string_view key) const {
  const bool isScale = std::ranges::find(configs, key, &AttributeScaleConfig::scaleAttributeName) != configs.end();
  return isScale ? 0 : GetAttributeValueInternal(key);
}

float GameAttributeContainer::GetAttributeValueInternal(std::string_view key) const {
  return zeroLuckyValue && key == data::AttributeType::LuckyValue ? 0 : attributeDictionary.GetOr(key);
}

// This reads the set itself, so modifiers and scales do not show in it. Where two sets share a
// key, the one attached earlier answers.
float GameAttributeContainer::GetOriginalAttributeData(std::string_view key) const {
  for (const Ref<BaseAttribute>& set : attributeList) {
    if (const auto value = set ? set->attributeData.Find(key) : std::nullopt) return *value;
  }
  return 0;
}

void GameAttributeContainer::PushAttributeData(BaseAttribute& attribute) {
  // The back reference is set before the duplicate check. A second push therefore still leaves the
  // set pointing here, but its values are not added twice.
  attribute.container = this;
  if (std::ranges::count(attributeList, Ref(&attribute)) > 0) {
    return Log::Error(this, "Add attribute component multiple times");
  }
  attributeList.push_back(attribute);
  AddToSums(attribute, 1);
}

void GameAttributeContainer::RemoveAttributeData(BaseAttribute& attribute) {
  // The subtraction uses what the set gives now, so it undoes the addition exactly only if those
  // values have not changed since. The next refresh clears any remainder. A set that is not
  // attached changes nothing.
  if (std::erase(attributeList, Ref(&attribute)) > 0) AddToSums(attribute, -1);
}

void GameAttributeContainer::AddToSums(const BaseAttribute& attribute, float sign) {
  for (const auto& item : attribute.attributeData.Items()) {
    attributeDictionary[item.key] += sign * attribute.GetAttribute(item.key);
  }
}

void GameAttributeContainer::AddModifier(const Ref<data::IAttributeModifier>& modifier) {
  if (std::ranges::count(modifierList, modifier) > 0) return Log::Error(this, "Add modifier multiple times");
  modifierList.push_back(modifier);
}

void GameAttributeContainer::RefreshData() {
  // Empty references go first, because the loops below dereference each entry without a check.
  std::erase(attributeList, nullptr);
  std::erase(modifierList, nullptr);

  // Keys are zeroed, not erased, so an attribute whose set has gone stays in the dictionary and
  // reads 0.
  for (auto& [key, sum] : attributeDictionary) sum = 0;
  for (const Ref<BaseAttribute>& set : attributeList) AddToSums(*set, 1);
  // The loop walks a copy, so a modifier may add or remove modifiers while it runs. One added this
  // way first takes effect at the next refresh.
  for (const Ref<data::IAttributeModifier>& modifier : std::vector(modifierList)) modifier->Modify(*this);
  // Order counts where configurations share a target: with Multiple as the source, a sum of 100
  // and two scales of 0.1, the first makes it 110 and the second 121.
  for (const AttributeScaleConfig& config : configs) ApplyScale(config);
  NotifyListeners();
}

void GameAttributeContainer::ApplyScale(const AttributeScaleConfig& config) {
  // The internal read is needed here, since GetAttributeValue answers 0 for a scale key. With a
  // source of 50 and a scale of 0.2 the target gains 10, or loses 10 if `isDerease` is set.
  const float scale = GetAttributeValueInternal(config.scaleAttributeName);
  AddAttributeValue(config.targetAttributeName, SourceValue(config) * (config.isDerease ? -scale : scale));
}

float GameAttributeContainer::SourceValue(const AttributeScaleConfig& config) const {
  switch (config.source) {
    case ScaleSourceValue::Constant:
      return config.constantValue;
    case ScaleSourceValue::Multiple:
      return GetAttributeValue(config.targetAttributeName);
    case ScaleSourceValue::Firearm:
    case ScaleSourceValue::Weapon: {
      const Ref<ICustomizationOwner> wielder = owner->GetComponent<ICustomizationOwner>();
      const auto weapon =
          config.source == ScaleSourceValue::Firearm ? wielder->FirearmWeaponModel() : wielder->CurrentWeaponModel();
      // Without a weapon the source is 0, so the configuration leaves its target as it was.
      return weapon ? weapon->GetAttributeValue(config.targetAttributeName) : 0;
    }
  }
  return 0;
}

void GameAttributeContainer::NotifyListeners() {
  const Ref<PlayerController> hero = owner ? owner->GetComponent<PlayerController>() : nullptr;
  // Without a player controller on the owner, the skills and the inventory are not told either.
  if (!hero) return;
  hero->NotifyAttrributeChanged();
  if (const Ref<combat::SkillController> skills = combat::SkillController::Existing())
    skills->NotifyAttrributeChanged();
  if (const auto inventory = screens::InGameInventoryViewModel::Existing();
      inventory && inventory->CharacterViewModel()) {
    inventory->CharacterViewModel()->UpdateAttributeData(*this);
  }
}

void GameAttributeContainer::DumpAttributeData() const {
  for (const auto& [key, sum] : attributeDictionary) Log::Info("{0}:{1}", key, sum);
}

}  // namespace player
