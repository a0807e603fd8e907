// Before anything that declares foundation::State, which the server's documents would otherwise mistake for theirs.
// clang-format off
#include "server/game/offline_game.h"
// clang-format on

#include "combat/buffs/buff_controller.h"
#include "combat/buffs/debuffs.h"
#include "combat/buffs/protection_buffs.h"
#include "combat/characteristics/weapon_characteristic_controller.h"
#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_data_model.h"
#include "data/config/game_data_set.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/saves/documents.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/drops/drop_utility.h"
#include "engine/scene/scenes.h"
#include "game_support/enemy_test.h"
#include "player/control/player_strikes.h"
#include "player/customization/customization_controller.h"
#include "player/shooting/bullet.h"
#include "player/shooting/reloading_controller.h"

namespace combat {
namespace {

using enemies::PluggableEnemy;
using player::Dummy;

/// The real hero in a real room, holding a weapon of the tables that carries one characteristic, beside goblins that
/// stand where they are. Every chance that a characteristic reads is set to 1, so that each case is certain.
class CharacteristicsTest : public enemies::EnemyTest {
 public:
  /// The weapon row that carries the characteristic, at its first level, in the hand.
  void Hold(const std::string& characteristicID) {
    // Any row that names the characteristic will do; if there are several, the last one visited is
    // used. The record and the model are then built by hand and equipped through the handler for a
    // weapon change.
    const auto& tables = data::GameDataSet::Instance();
    std::string itemID;
    for (const auto& [id, row] : tables.weaponItemDataDictionary) {
      if (row->CharacteristicID == characteristicID) itemID = id;
    }
    ASSERT_FALSE(itemID.empty()) << "no weapon carries " << characteristicID;
    const auto record = std::make_shared<data::WeaponItem>();
    record->SetInstanceID(4242);
    record->SetItemID(itemID);
    record->SetLevel(1);
    record->CharacteristicItem()->SetItemID(characteristicID);
    weapon = data::WeaponItemModel::Create(tables.GetWeaponItemData(itemID), record);
    hero->customization->OnChangeWeaponEvent(server::WeaponPosition::MainPosition, weapon, true);
    // No chance criticals, so a swing deals its plain points and a critical in a case comes from
    // the characteristic.
    SetAttribute("CriticalPropability", 0);
  }

  /// A goblin within reach that never moves.
  Ref<PluggableEnemy> Goblin(int hp, int tenacity = 0, Vec3 offset = kForward * 1.3f) {
    // With no speed and no transitions out of it, ChaseState holds the goblin at its place, so
    // waiting for that state gives a target that stays within reach.
    const auto goblin = AddEnemy(
        R"({"base": "Enemy/Goblin", "/ChaseState": {"ChaseStateController": {"speed": 0, "transitions": []}}})", offset,
        {.hp = hp, .tenacity = tenacity});
    EXPECT_TRUE(RunUntilIn(*goblin, "ChaseState"));
    return goblin;
  }

  /// What a swing's box does when it meets the enemy: the hero's sums and characteristics work out the blow, the enemy
  /// takes it, and the hero's hooks for a landed hit run. `factor` is the swing's own share of the damage.
  SharedDamage Swing(PluggableEnemy& enemy, bool comboFinisher = false, float factor = 1) {
    RunFor(0.1f);
    hero->Self().SetForward(Flat(enemy.TargetPosition() - hero->TargetPosition()));
    DamageArgs args;
    args.damagePoint = factor;
    args.attackTypeFlag = AttackTypeFlag::Weapon;
    args.sender = hero->Self();
    args.target = enemy.Self();
    if (comboFinisher) {
      hero->Strikes().CalculateAttackCDamage(args);
    } else {
      hero->Strikes().CalculateDamage(args);
    }
    // The sums are finished before the copy is made. Enemy, hooks and caller then share this one
    // message, so a test also sees what is added after the hit, such as the extra points in the
    // Blasting case.
    const SharedDamage hit = args.Clone();
    hit->feedBack = enemy.Damage(hit);
    // A refused blow did not land, so it must set off nothing that depends on a hit.
    if (hit->feedBack != DamageFeedback::Fail) hero->Strikes().OnTargetAttacked(enemy.Self(), hit);
    return hit;
  }

  /// Slays a goblin of 5 health with one blow.
  SharedDamage Kill() {
    // The weakest weapon here deals 9, so 5 health falls to any of them in one blow.
    const auto goblin = Goblin(5);
    const SharedDamage hit = Swing(*goblin);
    EXPECT_TRUE(goblin->IsDead());
    return hit;
  }

  /// A blow from a goblin at the hero.
  DamageFeedback Hurt(float points, GenericAttackType type = GenericAttackType::None,
                      const Ref<SceneObject>& sender = nullptr) {
    // Waits out the hero's invincibility after an earlier hit; without it the second of two hits
    // in a row would be lost.
    RunFor(hero->attributeConfig.invincibleTime + 0.1f);
    DamageArgs args;
    args.damagePoint = points;
    args.attackType = type;
    args.sender = sender;
    return Hit(args);
  }

  float Sum(std::string_view key) const { return hero->Attribute(key); }
  template <class T>
  Ref<T> BuffOn(SceneObject& character) const {
    // Buffs hang on objects below their wearer, so the search covers the children. With several of
    // a type the first is returned, with none a null reference.
    const auto buffs = character.GetComponentsInChildren<T>();
    return buffs.empty() ? nullptr : buffs.front();
  }

  std::shared_ptr<data::WeaponItemModel> weapon;
};

/// The characteristics of the tables, each with a case below.
const char* const kCharacteristics[] = {
    "Bloodletter", "Quickload",   "Refresher",   "Bulwark",   "Siphon",   "Vampiric",   "Soulreaper", "Midas",
    "Executioner", "Finisher",    "Shatter",     "Stunning",  "Breaker",  "Hemorrhage", "Serrated",   "Frostbite",
    "Blasting",    "ArcaneBolts", "Cruel",       "Desperate", "Vengeful", "Bloodlust",  "Windrunner", "Regrowth",
    "LastStand",   "Channeling",  "Thornwalker", "Steadfast", "Thorns",   "SecondWind",
};

// One test for each name in the list above. The cases are rebuilt by each instance because their
// functions capture this, and only the one whose id matches the parameter runs.
class EachCharacteristic : public CharacteristicsTest, public testing::WithParamInterface<const char*> {
 protected:
  // run starts with the weapon held and the listed chances at 1; an empty list means that the
  // characteristic reads none.
  struct Case {
    const char* id;
    /// The keys of its chances.
    std::vector<const char*> chances;
    std::function<void()> run;
  };

  std::vector<Case> Cases();
};

// The figures come from the characteristic rows at the Normal difficulty's weapon quality, and from the first level of
// each weapon row: the Sword_A kind deals 12, Sword_B 21, Axe_A 19, Axe_H 34, Spear_A 13, Spear_B 28, HeavySword_A 25,
// HeavySword_B 45, DualBlade_A 9 and DualBlade_B 13.
std::vector<EachCharacteristic::Case> EachCharacteristic::Cases() {
  return {
      {"Bloodletter",
       {"AddHpPR"},
       [this] {
         // 60 is half of the hero's 120, which leaves room for a heal to show.
         hero->SetHP(60);
         Kill();
         EXPECT_EQ(hero->HP(), 64);
       }},
      {"Quickload",
       {"DecreaseBulletCD_PR"},
       [this] {
         player::ReloadingController& magazine = *hero->reloadingController;
         // One bullet takes reloadTime / MaxBullet to load, so a cut of twice that is worth
         // exactly 2 bullets.
         SetAttribute("DecreaseBulletCDValue", 2 * hero->shootConfig.reloadTime / magazine.MaxBullet());
         const auto goblin = Goblin(5);
         magazine.SetCurrentBullet(0);
         Swing(*goblin);
         EXPECT_EQ(magazine.CurrentBullet(), 2);
       }},
      {"Refresher",
       {"SkillCDTimeRetunePR"},
       [this] {
         const auto skills = SkillController::Instance();
         Game().inventory->AddSkillCard(*data::GameDataSet::Instance().GetSkillItemData("Crash"), 1);
         PushAll();
         skills->ChangeSkill("Crash", SkillPosition::First);
         ASSERT_TRUE(RunUntilState("IdleState"));
         hero->SetEnergy(70);
         Tap(Key::U);
         SkillDataModel& skill = *skills->SkillModel().SourceModel();
         // Cooling has to be seen first, or the last check would also pass for a skill that was
         // never used.
         ASSERT_TRUE(RunUntil([&] { return skill.CoolingDown(); }, 5));
         Kill();
         Step();
         EXPECT_TRUE(skill.IsCoolDown());
       }},
      {"Bulwark",
       {"ShieldPR"},
       [this] {
         Kill();
         const auto shield = BuffOn<ShieldBuff>(hero->Self());
         ASSERT_TRUE(shield);
         EXPECT_EQ(shield->Duration(), 3);
       }},
      {"Siphon",
       {"MPRecoveryPR"},
       [this] {
         hero->SetEnergy(30);
         // 1000 health outlasts the blow, so it is the hit and not a kill that brings the 2
         // energy.
         Swing(*Goblin(1000));
         EXPECT_EQ(hero->Energy(), 32);
       }},
      {"Vampiric",
       {},
       [this] {
         hero->SetHP(60);
         Swing(*Goblin(1000));
         EXPECT_EQ(hero->HP(), 61) << "4% of 25";
       }},
      {"Soulreaper",
       {"CollectSoulPR"},
       [this] {
         // The drop takes its extra from the message of the killing blow, so that message is kept
         // and handed on.
         const SharedDamage hit = Kill();
         const auto drop = Spawn("{}")->AddComponent<dungeon::DropController>();
         drop->dropNumber = 5;
         dungeon::DropUtility::PushExtraDropData(*drop, hit);
         EXPECT_EQ(drop->dropNumber, 6);
       }},
      {"Midas",
       {},
       [this] {
         SetAttribute("LuckyValue", 10);
         EXPECT_EQ(Sum("LuckyValue"), 0) << "luck counts for nothing";
         const SharedDamage hit = Kill();
         const auto drop = Spawn("{}")->AddComponent<dungeon::DropController>();
         drop->dropDataList = {{"Gold_One", data::ItemType::Currency, 3}, {"Soul_One", data::ItemType::Currency, 3}};
         dungeon::DropUtility::PushExtraDropData(*drop, hit);
         EXPECT_EQ(drop->dropDataList[0].Number, 4) << "half of 3, truncated";
         EXPECT_EQ(drop->dropDataList[1].Number, 3);
       }},
      {"Executioner",
       {"FinalCriticalPR"},
       [this] {
         // A combo finisher goes through its own calculation. With the 0.6 kept, the points would
         // be 22.5 instead of 37.5.
         const SharedDamage hit = Swing(*Goblin(1000), true, 0.6f);
         EXPECT_TRUE(hit->Has(AdditionalEffect::Critical));
         EXPECT_FLOAT_EQ(hit->damagePoint, 25 * 1.5f) << "the swing's own 0.6 gives way";
         EXPECT_EQ(hit->tenacityDamage, 25);
       }},
      {"Finisher",
       {},
       [this] {
         const auto goblin = Goblin(100);
         goblin->SetHP(30);
         EXPECT_FALSE(Swing(*goblin)->Has(AdditionalEffect::Critical)) << "at exactly 30%";
         // The first blow took health, so it is set again, now just below 30% of 100.
         goblin->SetHP(29);
         const SharedDamage hit = Swing(*goblin);
         EXPECT_TRUE(hit->Has(AdditionalEffect::Critical));
         EXPECT_EQ(hit->damagePoint, 21) << "marked, not raised";
       }},
      {"Shatter",
       {"TenacityBrokenPR"},
       [this] {
         const SharedDamage hit = Swing(*Goblin(1000));
         // 18 is the blow's plain tenacity damage, as in the Breaker case, and 5 comes from the
         // characteristic.
         EXPECT_EQ(hit->tenacityDamage, 18 + 5);
         EXPECT_TRUE(hit->Has(AdditionalEffect::ArmorBreak));
       }},
      {"Stunning",
       {"DizzyPR"},
       [this] {
         EXPECT_EQ(Swing(*Goblin(1000))->attackType, GenericAttackType::Dizzy);
         EXPECT_TRUE(hero->characteristicController->CheckIgnoreDamage(GenericAttackType::Dizzy));
       }},
      {"Breaker",
       {},
       [this] {
         const auto goblin = Goblin(1000, 100);
         // 27 of the 100 are gone after this blow, so the second one no longer meets whole
         // tenacity and deals 18.
         EXPECT_EQ(Swing(*goblin)->tenacityDamage, 18 * 1.5f) << "whole tenacity";
         EXPECT_EQ(Swing(*goblin)->tenacityDamage, 18) << "once broken into";
       }},
      {"Hemorrhage",
       {"BloodCriticalP"},
       [this] {
         const auto goblin = Goblin(1000);
         const SharedDamage hit = Swing(*goblin);
         EXPECT_TRUE(hit->Has(AdditionalEffect::Critical)) << "the bleeding that it starts counts at once";
         // The weapon scales a critical by 1.6, so 13 becomes 20.8. With chance criticals off, it
         // is the bleeding that brings it about.
         EXPECT_FLOAT_EQ(hit->damagePoint, 13 * 1.6f);
         const auto bleeding = BuffOn<BleedingDebuff>(goblin->Self());
         ASSERT_TRUE(bleeding);
         EXPECT_EQ(bleeding->Duration(), 3);
         EXPECT_EQ(bleeding->damagePoint, 3);
       }},
      {"Serrated",
       {"DotDamagePR"},
       [this] {
         const auto goblin = Goblin(1000);
         Swing(*goblin);
         const auto bleeding = BuffOn<BleedingDebuff>(goblin->Self());
         ASSERT_TRUE(bleeding);
         EXPECT_EQ(bleeding->Duration(), 3);
         EXPECT_EQ(bleeding->damagePoint, 2);
       }},
      {"Frostbite",
       {"FrozenPR"},
       [this] {
         const auto goblin = Goblin(1000);
         // The two stand 1.5 and 4 metres to the goblin's side, so the spread has to reach one and
         // stop short of the other. It freezes without taking points.
         const Ref<Dummy> neighbour = AddDummy(kForward * 1.3f + kRight * 1.5f);
         const Ref<Dummy> faraway = AddDummy(kForward * 1.3f + kRight * 4.0f);
         EXPECT_EQ(Swing(*goblin)->attackType, GenericAttackType::Frozen);
         ASSERT_EQ(neighbour->hits.size(), 1u);
         EXPECT_EQ(neighbour->hits[0].attackType, GenericAttackType::Frozen);
         EXPECT_EQ(neighbour->hits[0].damagePoint, 0);
         EXPECT_TRUE(faraway->hits.empty());
       }},
      {"Blasting",
       {"BlastPR"},
       [this] {
         const Ref<Dummy> neighbour = AddDummy(kForward * 1.3f + kRight * 1.5f);
         const SharedDamage hit = Kill();
         EXPECT_EQ(neighbour->PointsTaken(), std::vector<float>{8});
         EXPECT_EQ(hit->extraDamagePoint, 4) << "added after the killing hit landed";
       }},
      {"ArcaneBolts",
       {"ArcaneMissilesPR"},
       [this] {
         const auto goblin = Goblin(1000, 0, kForward * 3.0f);
         // Lets the 1.5 seconds between volleys pass, so that the first swing fires and the
         // second, 0.1 seconds later, does not.
         RunFor(1.5f);
         Swing(*goblin);
         Swing(*goblin);
         std::vector<float> angles;
         for (const auto& bolt : Scenes::FindComponents<player::PlayerBullet>()) {
           angles.push_back(Round(SignedAngle(hero->Self().Forward(), bolt->Self().Forward())));
         }
         std::ranges::sort(angles);
         EXPECT_EQ(angles, (std::vector<float>{-25, 25})) << "one volley in 1.5 s";
       }},
      {"Cruel", {}, [this] { EXPECT_FLOAT_EQ(Sum("CriticalDamageScale"), 1.6f + 0.2f); }},
      {"Desperate",
       {},
       [this] {
         EXPECT_EQ(Sum("DamagePoint"), 19);
         // 30% of 120 is 36, so 35 raises the sum by 3 and 36 takes it back: the raise follows the
         // health and does not stay after the first drop.
         hero->SetHP(35);
         EXPECT_EQ(Sum("DamagePoint"), 19 + 3) << "below 30% of 120";
         hero->SetHP(36);
         EXPECT_EQ(Sum("DamagePoint"), 19);
       }},
      {"Vengeful",
       {},
       [this] {
         Hurt(5);
         Hurt(5);
         EXPECT_EQ(Sum("DamagePoint"), 21 + 2);
         hero->characteristicController->ClearState("HurtDamageUp");
         EXPECT_EQ(Sum("DamagePoint"), 21);
       }},
      {"Bloodlust",
       {},
       [this] {
         for (int kill = 0; kill < 3; ++kill) Kill();
         // Three kills give 15%, which is 5% each: 28 becomes 32.2.
         EXPECT_FLOAT_EQ(Sum("DamagePoint"), 28 + 0.15f * 28);
         for (int kill = 0; kill < 20; ++kill) Kill();
         // 23 kills would come to 115%, but the raise stops at 100%, which makes 56.
         EXPECT_FLOAT_EQ(Sum("DamagePoint"), 2 * 28) << "never more than the weapon's own again";
       }},
      {"Windrunner",
       {},
       [this] {
         // A step passes before each reading so that the speed has been taken up. One step of
         // speed gives 20%: 13 becomes 15.6.
         Step();
         EXPECT_FLOAT_EQ(Sum("DamagePoint"), 13 + 0.2f * 13) << "0.8 above the base speed is one step";
         SetAttribute("MoveSpeed", 0);
         Step();
         EXPECT_EQ(Sum("DamagePoint"), 13);
       }},
      {"Regrowth",
       {},
       [this] {
         hero->SetHP(60);
         // 1 point every 5 seconds; the extra 0.1 keeps the reading clear of the tick itself.
         RunFor(5.1f);
         EXPECT_EQ(hero->HP(), 61);
         RunFor(5);
         EXPECT_EQ(hero->HP(), 62);
       }},
      {"LastStand",
       {},
       [this] {
         // 30 is 25% of 120 and heals 3 after 2 seconds. At 60, twice that time passes without a
         // heal.
         hero->SetHP(30);
         RunFor(2.1f);
         EXPECT_EQ(hero->HP(), 33);
         hero->SetHP(60);
         RunFor(4);
         EXPECT_EQ(hero->HP(), 60) << "no healing above 30%";
       }},
      {"Channeling",
       {},
       [this] {
         hero->SetHP(60);
         hero->SetEnergy(30);
         hero->RecoverHP(10);
         // Half of the 10 healed comes back as energy.
         EXPECT_EQ(hero->Energy(), 35);
       }},
      {"Thornwalker",
       {},
       [this] {
         Hurt(20, GenericAttackType::Spikeweed);
         EXPECT_EQ(hero->HP(), 120);
         // The same 20 points of another kind go through, which shows that it is the kind of hit
         // that is ignored.
         Hurt(20, GenericAttackType::Fire);
         EXPECT_EQ(hero->HP(), 100);
       }},
      {"Steadfast",
       {},
       [this] {
         Hurt(5, GenericAttackType::Dizzy);
         Step(2);
         EXPECT_FALSE(hero->hsm.In("DizzyState"));
         // The 5 points are still lost; what is refused is the stun.
         EXPECT_EQ(hero->HP(), 115);
       }},
      {"Thorns",
       {},
       [this] {
         const auto goblin = Goblin(100);
         Hurt(10, GenericAttackType::None, goblin->Self());
         EXPECT_EQ(goblin->HP(), 95) << "half of the 10 that the hero lost";
         Hurt(10);
         EXPECT_EQ(goblin->HP(), 95) << "a hit without an enemy behind it";
       }},
      {"SecondWind",
       {"ResurrectionPR"},
       [this] {
         // 500 is far above the hero's 120 health, so nothing but a revival leaves him with any.
         Hurt(500);
         ASSERT_TRUE(RunUntil([&] { return !hero->IsDead(); }, 10));
         EXPECT_GT(hero->HP(), 0);
       }},
  };
}

TEST_P(EachCharacteristic, ActsOnARealHeroThroughItsCondition) {
  const std::vector<Case> cases = Cases();
  const auto found = std::ranges::find(cases, std::string_view(GetParam()), &Case::id);
  // A name in the list without a case fails here instead of passing silently.
  ASSERT_NE(found, cases.end());
  Hold(found->id);
  // A failed assertion in Hold returns only from Hold, so the test has to be stopped here.
  if (HasFailure()) return;
  for (const char* chance : found->chances) SetAttribute(chance, 1);
  found->run();
}

// Each instance is named after its characteristic, which works because the ids are plain letters
// and unique, as test names must be.
INSTANTIATE_TEST_SUITE_P(Table, EachCharacteristic, testing::ValuesIn(kCharacteristics),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(CharacteristicsTest, EveryCharacteristicOfTheTablesIsAnAssetThatAWeaponCarries) {
  const data::GameTables& tables = data::GameDataSet::Instance();
  int scripted = 0;
  // Looks at the row and the asset; that a weapon carries the characteristic is checked by Hold in
  // the case of the same name.
  for (const char* id : kCharacteristics) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(tables.characteristicDataDictionary.Get(id));
    EXPECT_TRUE(Assets::Load<ScriptableWeaponCharacteristic>(std::string("WeaponCharacteristic/") + id));
    ++scripted;
  }
  EXPECT_EQ(scripted, 30);
}

// A weapon change takes a build-up's effect away with it; it used to be left playing on the hero, one more each time.
TEST_F(CharacteristicsTest, ChangingAwayFromABuildUpLeavesNoEffectBehind) {
  // The step lets objects that are being destroyed leave the hero before the children named Rage
  // are counted.
  const auto effects = [&] {
    Step();
    int count = 0;
    for (const Ref<SceneObject>& child : hero->Self().Children()) count += child->Name() == "Rage";
    return count;
  };
  for (int swap = 0; swap < 3; ++swap) {
    Hold("Bloodlust");
    // The effect belongs to a build-up, and one kill starts it.
    Kill();
    EXPECT_EQ(effects(), 1) << "its effect shows while it is held";
    Hold("Cruel");
  }
  EXPECT_EQ(effects(), 0);
}

// The recovery of low health reads its interval when it starts: the weapon's values reach the sums only after the
// weapon is set, and an interval read too early was 0, a heal every frame.
TEST_F(CharacteristicsTest, LowHealthHealsAtTheIntervalOfTheWeaponItCameWith) {
  // Health is low before the weapon comes, so the recovery starts along with it, which is the
  // order that matters here.
  hero->SetHP(30);
  Hold("LastStand");
  // Half of the 2 second interval, so nothing may have healed yet. After 2.1 seconds there is
  // exactly one heal of 3.
  RunFor(1);
  EXPECT_EQ(hero->HP(), 30);
  RunFor(1.1f);
  EXPECT_EQ(hero->HP(), 33);
}

}  // namespace
}  // namespace combat
