#pragma once

#include <string>

#include "combat/buffs/buff.h"
#include "data/models/attributes/attribute_modifier.h"

namespace combat {

/// Adds `value` to one attribute of its owner while it lasts.
class ModifierBuff : public BaseBuff, public data::IAttributeModifier {
 public:
  static void Describe(Type<ModifierBuff>& type);

  void OnAddBuff() override;
  void OnRemoveBuff() override;
  void Modify(data::IModifierController& sourceModel) override;

  float value = 0;

 private:
  virtual std::string_view AttributeName() const = 0;

  Ref<data::IModifierController> controller;
};

/// More melee damage. A second one adds its time to the first.
class AttackBuff : public ModifierBuff {
 public:
  std::string BuffName() const override { return "AttackBuff"; }
  void CombineBuff(const IBuff& other) override { SetDuration(Duration() + other.Duration()); }

 private:
  std::string_view AttributeName() const override;
};

/// Changes any attribute. A second one starts it over.
class AttributeModifyBuff : public ModifierBuff {
 public:
  static void Describe(Type<AttributeModifyBuff>& type);

  std::string BuffName() const override { return buffName; }
  void CombineBuff(const IBuff& other) override { Refresh(other); }

  std::string attributeName;

 private:
  std::string_view AttributeName() const override { return attributeName; }

  std::string buffName;
};

}  // namespace combat
