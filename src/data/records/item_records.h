#pragma once

#include <string>

#include "data/config/item_enums.h"
#include "data/records/network_object.h"
#include "data/records/progress_records.h"
#include "foundation/records/record.h"

// The things that a player owns. Only the server's rules make and change them; the client's mirrors hold copies.
namespace data {

/// A record that holds a number of one item.
class IStackableItem {
 public:
  virtual ~IStackableItem() = default;

  virtual const std::string& ItemID() const = 0;
  virtual void SetItemID(std::string value) = 0;
  virtual int Number() const = 0;
  virtual void SetNumber(int value) = 0;
};

/// A weapon's characteristic and its rolled value. The id is empty when it has none.
class CharacteristicItem : public Record<CharacteristicItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, float, BaseValue);
};

/// One affix of a weapon or a character.
class AttributeAffixItem : public Record<AttributeAffixItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, float, BaseValue);
  MARKED_FIELD(2, float, UpgradeValue);
};

using AffixMap = RecordMap<std::string, AttributeAffixItem>;

/// A weapon's affixes, which travel whole and only when the weapon is given a new wrap.
struct WeaponAttributeWrap {
  static void Describe(Type<WeaponAttributeWrap>& type);
  void DropNulls() { DropNullRecords(AttributeAffix); }

  AffixMap AttributeAffix;
};

/// A weapon, a firearm or a piece of equipment. `Durability` includes `ExtraDurability`.
class WeaponItem : public Record<WeaponItem>, public INetworkObject {
  MARKED_FIELD(0, int, InstanceID);
  MARKED_FIELD(1, std::string, ItemID);
  MARKED_FIELD(2, int, Level);
  MARKED_FIELD(3, bool, IsNew);
  MARKED_FIELD(4, int, Durability);
  MARKED_FIELD(5, int, ExtraDurability);
  MARKED_FIELD(6, WeaponAttributeWrap, AffixWrapData);
  MARKED_FIELD(7, int, ComposeCount);
  NESTED_RECORD(8, data::CharacteristicItem, CharacteristicItem);

 public:
  static void Describe(Type<WeaponItem>& type);
  const AffixMap& AttributeAffix() const { return AffixWrapData()->AttributeAffix; }
};

/// A stack of fragments or blueprints. It has an instance id only in the run bag.
class FragmentItem : public Record<FragmentItem>, public IStackableItem {
  MARKED_FIELD(0, int, InstanceID);
  MARKED_FIELD(1, std::string, ItemID);
  MARKED_FIELD(2, int, Number);
  MARKED_FIELD(3, bool, IsNew);
};

/// A stack of power-ups.
class PowerUpItem : public Record<PowerUpItem>, public IStackableItem {
  MARKED_FIELD(0, int, InstanceID);
  MARKED_FIELD(1, std::string, ItemID);
  MARKED_FIELD(2, int, Number);
  MARKED_FIELD(3, bool, IsNew);
};

/// A skill. In the inventory, `Number` counts the spare cards beyond the one that made it owned.
class SkillItem : public Record<SkillItem>, public INetworkObject, public IStackableItem {
  MARKED_FIELD(0, int, InstanceID);
  MARKED_FIELD(1, std::string, ItemID);
  MARKED_FIELD(2, bool, IsNew);
  MARKED_FIELD(3, int, Level);
  MARKED_FIELD(4, int, Number);
};

/// A loadout of three skills, by their ids.
class SkillConfigItem : public Record<SkillConfigItem> {
  MARKED_FIELD(0, std::string, FirstSkill);
  MARKED_FIELD(1, std::string, SecondSkill);
  MARKED_FIELD(2, std::string, ThirdSkill);
};

/// A character. Its affixes and talents reach the client only together with a change of one of its marked fields.
class CharacterItem : public Record<CharacterItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, bool, IsNew);
  MARKED_FIELD(2, int, Level);
  MARKED_FIELD(3, int, CurrentLevelExp);
  MARKED_FIELD(4, int, TotalExp);
  MARKED_FIELD(5, int, UsedTalentPoint);
  DICTIONARY_FIELD(6, std::string, AttributeAffixItem, AttributeAffix);
  DICTIONARY_FIELD(7, std::string, TalentItem, Talents);
};

/// The proficiency with one kind of weapon.
class WeaponTemplateItem : public Record<WeaponTemplateItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, int, ProficiencyLevel);
  MARKED_FIELD(2, int, ProficiencyValue);
  MARKED_FIELD(3, int, CurrentLevelValue);
};

/// The pieces of one stela that have been found.
class StelaItem : public Record<StelaItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, int, Count);
  MARKED_FIELD(2, bool, IsNew);
};

}  // namespace data
