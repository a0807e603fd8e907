/*
 * Puts one suit row's characteristic on a hero and checks its attribute sum through put on, repeat
 * and change. The controller and the sums are components of the same object, so the bonus is read
 * back from the container.
 */
#include "combat/characteristics/weapon_characteristic_controller.h"

#include "../arena.h"
#include "data/config/game_data_set.h"
#include "player/attributes/game_attribute_container.h"

namespace combat {
namespace {

using CharacteristicTest = ArenaTest;

TEST_F(CharacteristicTest, ASuitAddsItsRowWhileItIsWorn) {
  data::GameDataSet::Instance().Init();
  const auto row = data::GameDataSet::Instance().GetCharacteristicAttributeData("WardenBonus");
  SceneObject& hero = PlaceDummy({})->Self();
  const auto sums = hero.GetComponent<player::GameAttributeContainer>();
  const auto controller = hero.AddComponent<WeaponCharacteristicController>();
  controller->Init();

  // Set twice on purpose: the sum must hold the row's value once, not doubled.
  controller->SetSuitEquipmentCharacteristic(row->ItemID);
  controller->SetSuitEquipmentCharacteristic(row->ItemID);
  EXPECT_EQ(sums->GetAttributeValue(row->UpgradeAttributeID), row->AttributeData.GetValue(0));
  EXPECT_FALSE(controller->Apply(row->ConditionID));
  EXPECT_FALSE(controller->CheckIgnoreDamage(GenericAttackType::None));

  // An id without a row still takes the former suit's bonus away, back to 0.
  controller->SetSuitEquipmentCharacteristic("NoSuchSuit");
  EXPECT_EQ(sums->GetAttributeValue(row->UpgradeAttributeID), 0);
}

}  // namespace
}  // namespace combat
