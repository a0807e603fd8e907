#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/characteristics/weapon_characteristic.h"
#include "data/config/item_enums.h"
#include "data/models/attributes/attribute_modifier.h"
#include "engine/core/ordered_map.h"

namespace data {
struct CharacteristicAttribute;
class WeaponItemModel;
}  // namespace data

namespace combat {

/// Where a character's customization puts the characteristics of its gear. A null item or an empty id empties the slot.
class ICharacteristicController {
 public:
  virtual ~ICharacteristicController() = default;

  virtual void SetCharacteristic(const Ref<data::WeaponItemModel>& weapon, bool scriptable = true) = 0;
  virtual void SetEquipmentCharacteristic(data::EquipmentType type, const Ref<data::WeaponItemModel>& equipment,
                                          bool scriptable = true) = 0;
  virtual void SetSuitEquipmentCharacteristic(std::string_view assetID, bool scriptable = true) = 0;
};

/// Holds the characteristics of the weapon in hand, of each piece of equipment and of the suit, and runs them. It is on
/// the player's own object.
class WeaponCharacteristicController : public Component,
                                       public data::IAttributeModifier,
                                       public ICharacteristicController {
 public:
  static constexpr char BastPath[] = "WeaponCharacteristic/";

  /// Joins the player's attribute modifiers.
  void Init();
  void SetCharacteristic(const Ref<data::WeaponItemModel>& weapon, bool scriptable = true) override;
  void SetEquipmentCharacteristic(data::EquipmentType type, const Ref<data::WeaponItemModel>& equipment,
                                  bool scriptable = true) override;
  void SetSuitEquipmentCharacteristic(std::string_view assetID, bool scriptable = true) override;
  void Release();

  /// Runs all that wait for this condition, and tells whether any has acted.
  bool Apply(std::string_view conditionID, const SharedDamage& args = nullptr);
  bool CheckIgnoreDamage(GenericAttackType damageType) const;
  void ClearState(std::string_view tag);
  /// Adds the suit's values. Those of single items come with the items' own sets.
  void Modify(data::IModifierController& sourceModel) override;

 private:
  struct Slot {
    std::shared_ptr<const data::CharacteristicAttribute> row;
    Ref<IWeaponCharacteristic> characteristic;
    /// Null for a component, which its object keeps.
    std::shared_ptr<Object> share;
  };

  void Fill(Slot& slot, std::string_view id, bool scriptable);
  void Empty(Slot& slot);
  Slot CreateInstance(std::shared_ptr<const data::CharacteristicAttribute> row, bool scriptable);
  /// The filled slots, in the order in which they run.
  std::vector<Slot> Held() const;

  Slot currentWeaponCharacteristic;
  OrderedMap<data::EquipmentType, Slot> equipmentCharacteristic;
  Slot suitCharacteristic;
};

}  // namespace combat
