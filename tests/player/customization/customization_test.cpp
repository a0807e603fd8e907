/*
 * Dresses the hero through the customization controller and checks what follows: the models shown,
 * the attributes and the magazine. Gear arrives by a direct call, by a change event, or from a bag
 * when the controller is initialised. For the last, `useExternalData` is set and stored pieces are
 * put into the bag beforehand, because the storage message carries just their instance ids. Most
 * checks wait a frame or more, so that the change has reached the scene.
 */
#include "data/mirrors/bag_manager.h"
#include "data/saves/game_storage_message.h"
#include "engine/animation/animator.h"
#include "player/customization/weapon_config.h"
#include "player/customization/weapon_template.h"
#include "player/gear_test.h"
#include "presentation/figures/custom_config.h"

namespace player {
namespace {

using enum WeaponPosition;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

// An inventory to which a test can add pieces. Its own pieces come before the game's weapon
// records, so an id found in both gives the test's piece.
class Bag final : public Object, public IChangeWeaponController {
 public:
  OwnedGear GetWeaponByInstanceID(int instanceID) const override {
    return extra.GetOr(instanceID, data::BagManager::Instance().WeaponDictionary().GetOr(instanceID));
  }
  // Returns the piece's id, ready to be written into a storage message.
  int Add(const OwnedGear& item) { return (extra[item->InstanceID()] = item)->InstanceID(); }

 private:
  OrderedMap<int, OwnedGear> extra;
};

class CustomizationTest : public GearTest {
 protected:
  CustomizationController& Wardrobe() const { return *hero->customization; }
  // Inactive objects are skipped, so a weapon that is worn but put away counts as not shown.
  bool Shows(std::string_view model) const {
    return hero->Self().Search(Inactive::Skip, [&](SceneObject& object) { return object.Name() == model; });
  }

  Bag bag;
};

TEST_F(CustomizationTest, EveryWeaponLandsItsComboForItsDamageAndAtItsPace) {
  struct Case {
    std::string id;
    float damage, swingsASecond;
  };
  const Case cases[] = {{"Sword_A", 12, 2.4f},       {"Sword_B", 21, 2.4f},       {"Axe_A", 19, 1.8f},
                        {"Axe_H", 34, 1.8f},         {"Spear_A", 13, 2.2f},       {"Spear_B", 28, 2.2f},
                        {"HeavySword_A", 25, 1.35f}, {"HeavySword_B", 45, 1.35f}, {"DualBlade_A", 9, 4},
                        {"DualBlade_B", 13, 4}};
  const Ref<Dummy> dummy = AddDummy({0, 0, 1.3f});
  for (const auto& [id, damage, swingsASecond] : cases) {
    SCOPED_TRACE(id);
    Equip(MainPosition, id);
    // The attacks may have moved the hero, and each weapon is to start at the same 1.3 m from the
    // dummy.
    hero->Self().SetPosition(kStart);
    dummy->hits.clear();

    Input::PostKey(Key::J, true);
    ASSERT_TRUE(RunUntilState("AttackAState"));
    const float start = Time::Game();
    ASSERT_TRUE(RunUntilState("AttackChargeState"));
    // Three swings lie between the first attack state and the charge, so 2.4 swings a second means
    // about 1.25 s here. A tenth either way is allowed, as states change on whole frames.
    EXPECT_NEAR(3 / (Time::Game() - start), swingsASecond, swingsASecond * 0.1f);
    ASSERT_TRUE(RunUntilState("CriticalAttackState"));
    Input::PostKey(Key::J, false);
    ASSERT_TRUE(RunUntilState("IdleState"));
    // The exclusive attack is entered by name, without a button, and gives the fifth hit expected
    // below.
    hero->hsm.ChangeState("ExclusiveAttack");
    RunFor(1.5f);

    const auto times = [full = damage](float share) { return FloatNear(full * share, 0.001f); };
    // Three swings, the charged blow and the exclusive attack, as shares of the weapon's damage.
    // Sword_A with 12 gives 12, 12, 17.4, 36 and 30. Equip has switched random critical hits off,
    // or these numbers would vary.
    EXPECT_THAT(dummy->PointsTaken(), ElementsAre(times(1), times(1), times(1.45f), times(3), times(2.5f)));
    EXPECT_TRUE(Shows(id));
  }
}

TEST_F(CustomizationTest, AnItemsSetSumsItsLevelItsAffixesAndItsCharacteristic) {
  const OwnedGear sword = Item("Sword_A", 3);
  const auto affix = std::make_shared<data::AttributeAffixItem>();
  affix->SetItemID("DamagePointAffix");
  affix->SetBaseValue(2);
  // Far larger than the base value, so that it would stand out in the sum; the affix is expected
  // to add its base of 2 and nothing more.
  affix->SetUpgradeValue(100);
  sword->NestMessage()->AffixWrapData()->AttributeAffix["DamagePoint"] = affix;
  sword->NestMessage()->CharacteristicItem()->SetItemID("Brutal");

  Wardrobe().ChangeWeapon(sword);
  EXPECT_FLOAT_EQ(hero->Attribute("DamagePoint"), 15 + 2);
  EXPECT_FLOAT_EQ(Wardrobe().weaponTemplate->weaponConfig->GetAttribute("CriticalDamageScale"), 1.5f + 0.4f);

  const Ref<CharacterWeaponConfig> model = Wardrobe().weaponTemplate->weaponConfig;
  Wardrobe().ChangeWeapon(Item("Sword_A"));
  // Another piece with the same item id keeps the weapon object already in hand. Its attributes
  // must still be replaced: the damage falls from 17 to the plain 12.
  EXPECT_EQ(Wardrobe().weaponTemplate->weaponConfig, model);
  EXPECT_FLOAT_EQ(hero->Attribute("DamagePoint"), 12);
}

TEST_F(CustomizationTest, ANewRunWearsTheRecordsAndFollowsTheInventory) {
  Wardrobe().useExternalData = true;
  Wardrobe().Initialize(&bag);
  Step();
  EXPECT_TRUE(Shows("Sword_A") && Shows("RedCloak"));
  // The second weapon is worn but put away until the swap below.
  EXPECT_FALSE(Shows("Spear_A") || Shows("SubmachineGun_B"));
  EXPECT_EQ(Magazine().CurrentBullet(), Magazine().MaxBullet());

  Tap(Key::Q);
  Step(3);
  EXPECT_TRUE(Shows("Spear_A") && !Shows("Sword_A"));
  EXPECT_EQ(hero->Animator()->CurrentState(0).name, "SpearIdle");

  // The spear from the second slot is in hand at this moment, so the new piece must appear at
  // once, with its left blade, and bring its own damage of 9.
  bag.NotifyChangeWeapon.Raise(SecondPosition, Item("DualBlade_A"), false);
  SceneObject& leftHand = *Wardrobe().customConfig->leftWeaponPoint;
  EXPECT_TRUE(leftHand.Child(0).Active());
  EXPECT_FLOAT_EQ(hero->Attribute("DamagePoint"), 9);
  Tap(Key::Q);
  Step(3);
  EXPECT_FALSE(Shows("DualBlade_A"));
}

TEST_F(CustomizationTest, AContinuedRunHoldsTheStoredWeaponAndUnequippingForgetsThePiece) {
  data::GameStorageMessage stored;
  stored.mainWeaponID = stored.currentWeaponID = bag.Add(Item("Axe_A"));
  stored.secondWeaponID = bag.Add(Item("Spear_B"));
  stored.firearmID = bag.Add(Item("Cannon_A"));
  stored.cloakID = bag.Add(Item("Cloak_A"));
  stored.maskID = bag.Add(Item("Mask_B"));
  // No stamp is worn: -1 names no piece.
  stored.stampID = -1;
  const float bareHp = hero->Attribute("Hp");
  Wardrobe().useExternalData = true;
  Wardrobe().InitializeWithStorageData(stored, &bag);
  Step();
  EXPECT_TRUE(Shows("Axe_A") && Shows("Cloak_A") && Shows("Mask_B") && !Shows("RedCloak"));
  EXPECT_EQ(Wardrobe().currentWeaponInstance, stored.mainWeaponID);
  EXPECT_FLOAT_EQ(hero->Attribute("DamagePoint"), 19);
  EXPECT_EQ(Magazine().CurrentBullet(), 3) << "there was no magazine before whose fill could be kept";
  EXPECT_GT(hero->HP(), bareHp);

  Wardrobe().UnEquipCloak();
  Step();
  // The mask is still on, so the extra health came from the cloak alone and goes with it.
  EXPECT_FLOAT_EQ(hero->Attribute("Hp"), bareHp);
  EXPECT_FALSE(Wardrobe().cloakModel || Shows("Cloak_A"));
}

TEST_F(CustomizationTest, APieceWhoseRowIsGoneIsNeverWorn) {
  data::GameStorageMessage stored;
  stored.mainWeaponID = stored.currentWeaponID = bag.Add(Item("RenamedSword"));
  stored.secondWeaponID = bag.Add(Item("Spear_B"));
  stored.firearmID = bag.Add(Item("RenamedGun"));
  stored.cloakID = bag.Add(Item("RenamedCloak"));
  stored.maskID = stored.stampID = -1;
  Wardrobe().useExternalData = true;
  Wardrobe().InitializeWithStorageData(stored, &bag);
  // The same must hold for pieces that arrive later by event: in no slot may an unknown one push
  // out what is worn. Spear_B in the second slot has to survive this.
  for (const WeaponPosition slot : {MainPosition, SecondPosition, GunPosition, MaskPosition, CloakPosition}) {
    bag.NotifyChangeWeapon.Raise(slot, Item("Renamed"), false);
  }
  Step();
  EXPECT_NE(Wardrobe().currentWeaponInstance, stored.mainWeaponID);
  EXPECT_FALSE(Wardrobe().firearmWeaponModel || Wardrobe().cloakModel);
  Tap(Key::Q);
  Step(3);
  EXPECT_TRUE(Shows("Spear_B"));
  // Errors are expected here, and they are taken without a check of their number or text.
  TakeErrors();
}

TEST_F(CustomizationTest, EveryFigureCanBeDressedAndAnUnknownNameChangesNothing) {
  for (const std::string name : {"CharacterA", "CharacterB", "CharacterC", "CharacterD"}) {
    for (const std::string& figure : {name, name + "_Skin2"}) {
      Wardrobe().characterName = figure;
      // Without a bag the hero falls back on Sword_A, whatever the figure.
      Wardrobe().Initialize(nullptr);
      Step(2);
      EXPECT_TRUE(Shows(figure) && Shows("Sword_A"));
      EXPECT_FLOAT_EQ(hero->Attribute("DamagePoint"), 12);
    }
  }
  // The unknown first name leaves Sword_A in hand, although the second name is a valid weapon.
  Wardrobe().ChangeWeapon("Flail", "Axe_A");
  Wardrobe().ChangeCharacter("Nobody");
  Step();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Invalid weapon name Flail"), HasSubstr("Invalid character name Nobody")));
  EXPECT_TRUE(Shows("Sword_A"));
}

}  // namespace
}  // namespace player
