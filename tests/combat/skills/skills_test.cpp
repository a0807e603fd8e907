// Before anything that declares foundation::State, which the server's documents would otherwise mistake for theirs.
// clang-format off
#include "server/game/offline_game.h"
// clang-format on

#include <fmt/format.h>

#include <cmath>

#include "combat/buffs/attribute_buffs.h"
#include "combat/buffs/buff_controller.h"
#include "combat/skills/blade_skills.h"
#include "combat/skills/hammer_skills.h"
#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_data_model.h"
#include "combat/skills/summon_skills.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/saves/documents.h"
#include "engine/assets/content.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "game_support/enemy_test.h"
#include "player/customization/customization_controller.h"
#include "player/customization/weapon_template.h"

namespace combat {
namespace {

using player::Dummy;

// A goblin that stands still, so that only the skill decides whether it is met.
constexpr const char* kStandingGoblin = R"({"base": "Enemy/Goblin",
    "/ChaseState": {"ChaseStateController": {"speed": 0, "transitions": []}}})";

/// The real hero with the real skill controller and HUD. No skill costs more than the hero's 70 energy.
class SkillsTest : public enemies::EnemyTest {
 protected:
  SkillsTest() : skills(SkillController::Instance()) {}

  /// Owned as a card at its first level, in the first slot.
  void Equip(const std::string& skillID, SkillPosition position = SkillPosition::First) {
    Game().inventory->AddSkillCard(*data::GameDataSet::Instance().GetSkillItemData(skillID), 1);
    PushAll();
    skills->ChangeSkill(skillID, position);
  }
  SkillDataModel& First() const { return *skills->SkillModel().SourceModel(); }
  float Strength() const { return hero->Attribute("DamagePoint"); }
  /// Until the hero is free again; a state that a skill asks for begins a frame later.
  bool Settle() {
    Step(2);
    return RunUntilState("IdleState");
  }

  Ref<SkillController> skills;
};

// The costs and cool-downs of the tables at a card's first level; the hero's "SkillCDTimeP" of 0.75 leaves a quarter
// of each cool-down.
TEST_F(SkillsTest, EachSkillTakenByItsKeyCostsItsEnergyAndCoolsDownForItsTime) {
  SetAttribute("SkillCDTimeP", 0.75f);
  const struct {
    const char* id;
    float cost, coolDown;
  } table[] = {{"Crash", 14, 6},       {"Beam", 28, 12},     {"ShieldCounter", 6, 3}, {"RollBack", 4, 3},
               {"Fear", 15, 14},       {"Hyper", 25, 18},    {"Invisible", 18, 12},   {"BladeCyclone", 20, 9},
               {"SwordOrbit", 18, 10}, {"SwordWard", 14, 9}, {"SwordSeeker", 20, 11}, {"SummonGhoul", 20, 12},
               {"SummonPage", 16, 11}, {"Hammer", 18, 9}};
  for (const auto& skill : table) {
    SCOPED_TRACE(skill.id);
    Equip(skill.id);
    ASSERT_TRUE(RunUntilState("IdleState"));
    hero->SetEnergy(70);
    EXPECT_EQ(First().EnergyCost(), skill.cost);
    EXPECT_EQ(First().CoolDownTime(), skill.coolDown / 4);
    Tap(Key::U);
    EXPECT_EQ(hero->Energy(), 70 - skill.cost);
    EXPECT_FALSE(First().IsCoolDown());
    Tap(Key::U);
    EXPECT_EQ(hero->Energy(), 70 - skill.cost) << "taken once";

    ASSERT_TRUE(RunUntil([&] { return First().CoolingDown(); }, 10));
    EXPECT_EQ(First().CountDownNumber(), std::ceil(skill.coolDown / 4));
    float ready = 0;
    while (!First().IsCoolDown() && ready < skill.coolDown) {
      Step();
      ready += Time::Delta();
    }
    EXPECT_NEAR(ready, skill.coolDown / 4, 0.05f);
    EXPECT_FALSE(First().CoolingDown());
    EXPECT_EQ(First().NormCoolDown(), 0);
    ASSERT_TRUE(RunUntilState("IdleState"));
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SkillsTest, TheHerosMovesDealTheSkillDamage) {
  const struct {
    const char* id;
    float baseDamage, share;
  } table[] = {{"Crash", 16, 1.2f}, {"Beam", 36, 2}};
  for (const auto& skill : table) {
    SCOPED_TRACE(skill.id);
    const Ref<Dummy> target = AddDummy({0, 0, 2});
    Equip(skill.id);
    hero->SetEnergy(70);
    Tap(Key::U);
    RunFor(1.6f);
    ASSERT_FALSE(target->hits.empty());
    EXPECT_FLOAT_EQ(target->hits.front().damagePoint, skill.baseDamage + Strength() * skill.share);
    Destroy(target->Self());
    ASSERT_TRUE(RunUntilState("IdleState"));
  }
}

// Two blades at 150 degrees a second pass a target a quarter turn away at 0.6, 1.8, 3 and 4.2 s of the five.
TEST_F(SkillsTest, TheBladeCycloneCutsEachPassingTargetForItsDamage) {
  const Ref<Dummy> south = AddDummy({0, 0, -1.6f});
  const Ref<Dummy> far = AddDummy({0, 0, 4});
  Equip("BladeCyclone");
  const auto& blades = skills->Skill(SkillPosition::First).As<BladeCycloneSkill>();
  EXPECT_EQ(blades->Duration(), 5);
  Tap(Key::U);
  RunFor(0.3f + 5.2f);
  const float cut = 4 + Strength() * 0.3f;
  EXPECT_EQ(south->PointsTaken(), std::vector<float>(4, cut));
  EXPECT_TRUE(far->hits.empty());
  EXPECT_TRUE(south->hits.front().sender.Get() == &hero->Self());
  EXPECT_EQ(blades->CurrentStateName(), "CoolDownState");
}

TEST_F(SkillsTest, TheSwordsStrikeWithTheSkillDamageAndTheSeekerFindsItsEnemy) {
  const Ref<Dummy> east = AddDummy({1.5f, 0, 0});
  Equip("SwordOrbit");
  hero->SetEnergy(70);
  Tap(Key::U);
  RunFor(0.15f + 4.1f);
  ASSERT_FALSE(east->hits.empty());
  for (const float points : east->PointsTaken()) EXPECT_FLOAT_EQ(points, 6 + Strength() * 0.4f);
  Destroy(east->Self());

  const Ref<enemies::PluggableEnemy> enemy = AddEnemy(R"({"base": "Enemy/Goblin", "PluggableEnemy": {},
      "/ChaseState": {"ChaseStateController": {"speed": 0, "transitions": []}}})",
                                                      {4, 0, 0}, {.hp = 1000});
  ASSERT_TRUE(RunUntilIn(*enemy, "ChaseState"));
  Equip("SwordSeeker");
  hero->SetEnergy(70);
  Tap(Key::U);
  const auto sword = skills->Skill(SkillPosition::First).As<SwordRotateSkill>();
  ASSERT_TRUE(RunUntil([&] { return sword->CurrentStateName() == "TargetLockAttackState"; }, 1));
  ASSERT_TRUE(RunUntil([&] { return enemy->HP() < 1000; }, 2));
  EXPECT_FALSE(sword->Self().Parent()) << "it left the hero";
  ASSERT_TRUE(RunUntil([&] { return sword->CurrentStateName() == "CoolDownState"; }, 5));
  EXPECT_TRUE(sword->Self().Parent().Get() == &skills->Self());
  EXPECT_EQ(sword->Self().LocalPosition(), Vec3());
}

TEST_F(SkillsTest, FearFrightensWhatIsNearAndHyperLendsTheHerosStrength) {
  const Ref<Dummy> near = AddDummy({2, 0, 2});
  const Ref<Dummy> far = AddDummy({0, 0, 6});
  Equip("Fear");
  Tap(Key::U);
  ASSERT_EQ(near->hits.size(), 1u);
  EXPECT_EQ(near->hits[0].attackType, GenericAttackType::Fear);
  EXPECT_EQ(near->hits[0].additionalEffect, AdditionalEffect::AllArea);
  EXPECT_TRUE(near->hits[0].sender.Get() == &hero->Self());
  EXPECT_TRUE(far->hits.empty());

  ASSERT_TRUE(Settle());
  const float strength = Strength();
  Equip("Hyper");
  hero->SetEnergy(70);
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 25);
  Step();
  ASSERT_TRUE(hero->buffController->ContainsBuff("AttackBuff"));
  const Ref<AttackBuff> fury = Scenes::FindComponent<AttackBuff>();
  ASSERT_TRUE(fury);
  EXPECT_EQ(fury->Duration(), 5);
  EXPECT_EQ(fury->value, strength);
}

TEST_F(SkillsTest, AHeroTakesItsOwnSkillFirstAndTheLoadoutFromItsRecords) {
  hero->customization->useExternalData = true;
  const std::string& character = data::PlayerCharacter::Instance().CurrentCharacter();
  const auto row = data::GameDataSet::Instance().GetCharacterItemData(character);
  ASSERT_TRUE(row);
  const auto loadout = Game().inventory->GetSkillConfigItem(data::PlayerCharacter::Instance().SkillConfigID());
  loadout->SetSecondSkill("");
  loadout->SetThirdSkill("Fear");
  PushAll();
  skills->Initialize();
  EXPECT_EQ(First().ItemID, row->SkillID) << "at level 1, without a card";
  EXPECT_GT(First().EnergyCost(), 0);
  EXPECT_FALSE(skills->SecondSkillModel().ValidSource());
  EXPECT_EQ(skills->ThirdSkillModel().SourceModel()->ItemID, "") << "an unowned card has no item";
  EXPECT_TRUE(skills->ThirdSkillModel().ValidSource());
  EXPECT_TRUE(skills->RollSkillModel().ValidSource());
}

TEST_F(SkillsTest, TheRollIsFreeAndMayBeTakenAgainWhileItCoolsDown) {
  skills->Initialize();
  Tap(Key::Space);
  Step();
  EXPECT_EQ(StateName(), "SideStepState");
  EXPECT_EQ(hero->Energy(), 70);
  EXPECT_FALSE(skills->RollSkillModel().SourceModel()->IsCoolDown());
  ASSERT_TRUE(RunUntil([&] { return hero->sideStepConfig.acceptInput; }, 1));
  TakeStates();
  Tap(Key::Space);
  Step();
  EXPECT_EQ(TakeStates(), std::vector<std::string>{"SideStepState"});
  EXPECT_EQ(skills->SkillComboCount(), 0) << "a roll is no skill of a combo";
}

TEST_F(SkillsTest, InvisibilityLastsTheSkillTime) {
  Equip("Invisible");
  Tap(Key::U);
  Step(2);
  EXPECT_TRUE(hero->Invisible());
  RunFor(2.8f);
  EXPECT_TRUE(hero->Invisible());
  RunFor(0.4f);
  EXPECT_FALSE(hero->Invisible());
}

TEST_F(SkillsTest, SlotsTakeOnlyTheFirstButtonAndNothingWhileEmptyOrDead) {
  EXPECT_FALSE(skills->SkillModel().ValidSource());
  EXPECT_FALSE(skills->SkillModel().SourceModel()->TakeSkillCommand());
  Equip("RollBack");
  Equip("Crash", SkillPosition::Third);
  EXPECT_TRUE(skills->SkillModel().ValidSource());
  Input::PostKey(Key::U, true);
  Input::PostKey(Key::O, true);
  Step();
  EXPECT_EQ(hero->Energy(), 70 - 4);
  EXPECT_TRUE(skills->ThirdSkillModel().SourceModel()->IsCoolDown());
  EXPECT_EQ(skills->SkillComboCount(), 1);
  Input::PostKey(Key::U, false);
  Input::PostKey(Key::O, false);

  skills->ChangeSkill("", SkillPosition::First);
  EXPECT_FALSE(skills->SkillModel().ValidSource());
  EXPECT_TRUE(skills->ResetSkill(SkillPosition::First));
  EXPECT_TRUE(skills->ResetSkill(SkillPosition::Roll));
  ASSERT_TRUE(Settle());
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 4);

  Hit({.damagePoint = 500});
  ASSERT_TRUE(RunUntilState("DeadState"));
  Tap(Key::O);
  EXPECT_EQ(hero->Energy(), 70 - 4);
  RunFor(3.1f);
  EXPECT_EQ(skills->SkillComboCount(), 0) << "the combo window runs out while the hero lies dead";
}

// A ready asset skill has nothing to reset and says so, where an object skill always answers yes; mid cool-down both
// are ready at once and can be taken again.
TEST_F(SkillsTest, AResetEndsACoolDownAndOnlyTheObjectSkillsAnswerYesWhenReady) {
  const struct {
    const char* id;
    float cost;
    bool resetWhenReady;
  } table[] = {{"Crash", 14, false}, {"SwordWard", 14, true}};
  for (const auto& skill : table) {
    SCOPED_TRACE(skill.id);
    Equip(skill.id);
    ASSERT_TRUE(RunUntilState("IdleState"));
    hero->SetEnergy(70);
    EXPECT_EQ(skills->ResetSkill(SkillPosition::First), skill.resetWhenReady);
    Step();
    EXPECT_TRUE(First().IsCoolDown());
    Tap(Key::U);
    EXPECT_EQ(hero->Energy(), 70 - skill.cost);
    ASSERT_TRUE(RunUntil([&] { return First().CoolingDown(); }, 10));
    EXPECT_TRUE(skills->ResetSkill(SkillPosition::First));
    EXPECT_TRUE(First().IsCoolDown());
    EXPECT_FALSE(First().CoolingDown());
    ASSERT_TRUE(Settle());
    Tap(Key::U);
    EXPECT_EQ(hero->Energy(), 70 - 2 * skill.cost) << "taken again";
    ASSERT_TRUE(RunUntil([&] { return First().IsCoolDown(); }, 30));
  }
}

// The roll has a seal of its own, which leaves the other skills free; the skill seal holds the roll too.
TEST_F(SkillsTest, TheRollSealStopsOnlyTheRoll) {
  skills->Initialize();
  Equip("Crash");
  ASSERT_TRUE(RunUntilState("IdleState"));
  hero->EnableSeal(player::SealType::Roll, true);
  Tap(Key::Space);
  Step();
  EXPECT_NE(StateName(), "SideStepState");
  EXPECT_TRUE(skills->RollSkillModel().SourceModel()->IsCoolDown());
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 14);
  ASSERT_TRUE(Settle());

  hero->EnableSeal(player::SealType::Roll, false);
  hero->EnableSeal(player::SealType::Skill, true);
  Tap(Key::Space);
  Step();
  EXPECT_NE(StateName(), "SideStepState");
  hero->EnableSeal(player::SealType::Skill, false);
  Tap(Key::Space);
  Step();
  EXPECT_EQ(StateName(), "SideStepState");
}

// Five critical hits: 20 × 0.94^5 = 14.7 and 6 × 0.94^5 = 4.4 for the next skill, and a hint of 26 %.
TEST_F(SkillsTest, TheCyclonePassiveMakesTheNextSkillCheaperAfterCriticalHits) {
  const Ref<PassiveSkillController> passives = PassiveSkillController::Instance();
  for (const bool learnt : {false, true}) {
    SCOPED_TRACE(learnt);
    SetAttribute("BladeCyclonePassiveSkill", learnt);
    skills->Initialize();
    ASSERT_TRUE(passives->PassiveSkill());
    for (int hit = 0; hit < 5; ++hit) passives->Apply(PassiveCondition::CriticalTimes);
    EXPECT_EQ(skills->CriticalTimes(), learnt ? 5 : 0);
    EXPECT_EQ(skills->BladeCyclnePassiveEnergyCost(), learnt ? 26 : 0);
    EXPECT_EQ(skills->PassiveEnergyCostHintActive(), learnt);
    EXPECT_EQ(First().EnergyCost(), learnt ? 14 : 20);
    EXPECT_EQ(skills->SecondSkillModel().SourceModel()->EnergyCost(), learnt ? 4 : 6);
  }
  hero->SetEnergy(70);
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 14);
  EXPECT_EQ(skills->CriticalTimes(), 0);
  EXPECT_EQ(First().EnergyCost(), 20);
  EXPECT_FALSE(passives->Apply(PassiveCondition::PlayerHurt)) << "another condition";
}

TEST_F(SkillsTest, DeathOrAChangeOfSceneLeavesNoBladeOrSwordBehind) {
  Equip("BladeCyclone");
  Equip("SwordWard", SkillPosition::Third);
  Tap(Key::U);
  RunFor(0.5f);
  hero->SetEnergy(70);
  Tap(Key::O);
  RunFor(0.5f);
  const auto blades = skills->Skill(SkillPosition::First).As<BladeCycloneSkill>();
  const auto ward = skills->Skill(SkillPosition::Third).As<SwordRotateSkill>();
  ASSERT_EQ(blades->CurrentStateName(), "SkillAttackState");
  ASSERT_FALSE(ward->Self().Parent());

  Hit({.damagePoint = 500});
  RunFor(0.1f);
  EXPECT_EQ(blades->CurrentStateName(), "IdleState");
  EXPECT_TRUE(ward->Self().Parent().Get() == &skills->Self());
  EXPECT_TRUE(Scenes::FindComponents<AttackBox>().empty() ||
              std::ranges::none_of(Scenes::FindComponents<AttackBox>(),
                                   [&](const Ref<AttackBox>& box) { return box->Self().IsWithin(skills->Self()); }));
  EXPECT_TRUE(First().IsCoolDown());

  hero->Revive();
  ASSERT_TRUE(RunUntilState("IdleState"));
  hero->SetEnergy(70);
  Tap(Key::O);
  RunFor(0.5f);
  ASSERT_FALSE(ward->Self().Parent());
  Scenes::Load("Look");
  Step(3);
  EXPECT_FALSE(Scenes::FindComponent<SwordRotateSkill>(Inactive::Include));
  EXPECT_FALSE(Scenes::FindComponent<SkillController>(Inactive::Include));
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace combat

namespace combat {
namespace {

// The damage of a card at its first level is its own damage and its share of the hero's 12: a ghoul 8 + 0.5 of it, a
// page 5 + 0.3, the hammer 14 + 0.8, the shock wave 6 + 0.35, each spear 9 + 0.45.
TEST_F(SkillsTest, TheGhoulClawsWhatItMeetsAndHealsTheHeroByAFifthOfIt) {
  const Ref<Dummy> ahead = AddDummy({0, 0, 3.5f});
  Equip("SummonGhoul");
  hero->SetHP(60);
  Tap(Key::U);
  const auto ghoul = skills->Skill(SkillPosition::First).As<SummonGhoulSkill>();
  ASSERT_TRUE(RunUntil([&] { return !ahead->hits.empty(); }, 4));
  EXPECT_FLOAT_EQ(ahead->hits.front().damagePoint, 8 + Strength() * 0.5f);
  EXPECT_FLOAT_EQ(hero->HP(), 60 + (8 + Strength() * 0.5f) * 0.2f);
  EXPECT_TRUE(ghoul->MarkStop() == false);
  ASSERT_TRUE(RunUntil([&] { return ghoul->CurrentStateName() == "CoolDownState"; }, 6));
  EXPECT_TRUE(ghoul->Self().Parent().Get() == &skills->Self()) << "back under the hero";
}

// The ghoul rises between the hero and a guard at arm's length, which is where guards fight, and claws it as it walks
// on; a guard further off it meets on its way.
TEST_F(SkillsTest, TheGhoulClawsAGuardAtArmsLengthAndOneFurtherOff) {
  for (const float distance : {1.5f, 2.2f, 3.5f}) {
    SCOPED_TRACE(distance);
    const Ref<enemies::PluggableEnemy> guard = AddEnemy(kStandingGoblin, {0, 0, distance}, {.hp = 1000});
    ASSERT_TRUE(RunUntilIn(*guard, "ChaseState"));
    hero->Self().SetForward({0, 0, 1});
    Equip("SummonGhoul");
    hero->SetEnergy(70);
    Tap(Key::U);
    EXPECT_TRUE(RunUntil([&] { return guard->HP() < 1000; }, 4));
    Destroy(guard->Self());
    skills->ResetSkill(SkillPosition::First);
    ASSERT_TRUE(Settle());
  }
}

// A cancel at the hero's death may come before the ghoul ever dissolved: it keeps its own material.
TEST_F(SkillsTest, ACancelledGhoulThatNeverRoseKeepsItsMaterial) {
  Equip("SummonGhoul");
  const auto ghoul = skills->Skill(SkillPosition::First).As<SummonGhoulSkill>();
  const auto renderer = ghoul->Self().Find("Ghoul")->GetComponent<Renderer>();
  const auto material = renderer->SharedMaterial();
  ASSERT_TRUE(material);
  ghoul->CancelSkill();
  EXPECT_EQ(renderer->SharedMaterial(), material);
}

TEST_F(SkillsTest, TheSpearsAreThrownOneByOneAtTheNearestEnemy) {
  const Ref<enemies::PluggableEnemy> enemy = AddEnemy(R"({"base": "Enemy/Goblin",
      "/ChaseState": {"ChaseStateController": {"speed": 0, "transitions": []}}})",
                                                      {0, 0, 5}, {.hp = 1000});
  ASSERT_TRUE(RunUntilIn(*enemy, "ChaseState"));
  Equip("SummonSpear");
  hero->SetEnergy(70);
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 22);
  const auto spears = skills->Skill(SkillPosition::First).As<SummonSpearSkill>();
  ASSERT_TRUE(RunUntil([&] { return spears->CurrentStateName() == "CoolDownState"; }, 6));
  RunFor(1);
  EXPECT_NEAR(1000 - enemy->HP(), 4 * (9 + Strength() * 0.45f), 0.01f);
}

// A spear would only break on the wall, so a goblin behind one is passed over for a farther one in sight.
TEST_F(SkillsTest, TheSpearsPassOverANearerEnemyThatAWallHides) {
  Spawn(R"({"tag": "Wall", "layer": "Wall", "BoxCollider": {"size": [3, 3, 0.3]}})")
      ->SetPosition(hero->Self().Position() + Vec3{0, 1.5f, 2});
  const Ref<enemies::PluggableEnemy> hidden = AddEnemy(kStandingGoblin, {0, 0, 3.5f}, {.hp = 1000});
  const Ref<enemies::PluggableEnemy> seen = AddEnemy(kStandingGoblin, {5, 0, -1}, {.hp = 1000});
  Equip("SummonSpear");
  hero->SetEnergy(70);
  Tap(Key::U);
  const auto spears = skills->Skill(SkillPosition::First).As<SummonSpearSkill>();
  ASSERT_TRUE(RunUntil([&] { return spears->CurrentStateName() == "CoolDownState"; }, 6));
  RunFor(1);
  EXPECT_EQ(hidden->HP(), 1000);
  EXPECT_NEAR(1000 - seen->HP(), 4 * (9 + Strength() * 0.45f), 0.01f);
}

TEST_F(SkillsTest, ThePagesCircleTheHeroAndCutWhatTheyPass) {
  const Ref<Dummy> beside = AddDummy({1.5f, 0, 0});
  Equip("SummonPage");
  Tap(Key::U);
  ASSERT_TRUE(RunUntil([&] { return !beside->hits.empty(); }, 4));
  EXPECT_FLOAT_EQ(beside->hits.front().damagePoint, 5 + Strength() * 0.3f);
}

TEST_F(SkillsTest, TheHammerTurnsTowardTheEnemyInFrontAndStrikesIt) {
  const Ref<Dummy> target = AddDummy({1.2f, 0, 1.6f});
  const Ref<Dummy> behind = AddDummy({0, 0, -1.5f});
  Equip("Hammer");
  hero->SetEnergy(70);
  Tap(Key::U);
  RunFor(1.2f);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_FLOAT_EQ(target->hits[0].damagePoint, 14 + Strength() * 0.8f);
  EXPECT_TRUE(behind->hits.empty());
  EXPECT_GT(hero->Self().Forward().x, 0.3f) << "turned toward it";
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(hero->customization->weaponTemplate->Self().IsActiveInHierarchy()) << "the sword is back";
}

// Five seconds of waves pulse at 0.15, 1.95 and 3.75 s; then the skill is ready again at once, and shown so.
TEST_F(SkillsTest, TheShockWavePulsesThroughItsTimeAndIsReadyAgainAfter) {
  const Ref<Dummy> near = AddDummy({0, 0, 2});
  Equip("Shockwave");
  hero->SetEnergy(70);
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 24);
  EXPECT_FALSE(First().IsCoolDown());
  RunFor(5.2f);
  EXPECT_EQ(near->PointsTaken(), std::vector<float>(3, 6 + Strength() * 0.35f));
  const auto wave = skills->Skill(SkillPosition::First).As<ShockwaveSkill>();
  EXPECT_EQ(wave->CurrentStateName(), "IdleState");
  EXPECT_TRUE(First().IsCoolDown()) << "shown ready";
}

// A goblin takes only the hero's blows that come from in front of the hero. What a skill sends all around the hero, or
// off on its own, hurts one at the hero's back as well: the wave, the blades, the pages, the spears, and the ghoul's
// claws when the hero has turned away from it.
TEST_F(SkillsTest, WhatTheSkillsSendOutHurtsAGoblinAtTheHerosBack) {
  for (const char* id : {"Shockwave", "BladeCyclone", "SwordOrbit", "SummonPage", "SummonSpear"}) {
    // Ahead, and a third of a turn round, where a page sets out.
    for (const Vec3 offset : {Vec3{0, 0, 1.6f}, Vec3{1.39f, 0, -0.8f}}) {
      SCOPED_TRACE(fmt::format("{} at {} {}", id, offset.x, offset.z));
      const Ref<enemies::PluggableEnemy> goblin = AddEnemy(kStandingGoblin, offset, {.hp = 1000});
      ASSERT_TRUE(RunUntilIn(*goblin, "ChaseState"));
      hero->Self().SetForward({0, 0, 1});
      Equip(id);
      hero->SetEnergy(70);
      Tap(Key::U);
      EXPECT_TRUE(RunUntil([&] { return goblin->HP() < 1000; }, 5));
      EXPECT_GT(hero->Self().Forward().z, 0.9f) << "the hero kept its facing";
      Destroy(goblin->Self());
      skills->ResetSkill(SkillPosition::First);
      ASSERT_TRUE(Settle());
    }
  }

  const Ref<enemies::PluggableEnemy> goblin = AddEnemy(kStandingGoblin, {0, 0, 3.5f}, {.hp = 1000});
  ASSERT_TRUE(RunUntilIn(*goblin, "ChaseState"));
  hero->Self().SetForward({0, 0, 1});
  Equip("SummonGhoul");
  hero->SetEnergy(70);
  Tap(Key::U);
  RunFor(0.2f);
  hero->Self().SetForward({0, 0, -1});
  EXPECT_TRUE(RunUntil([&] { return goblin->HP() < 1000; }, 4)) << "the ghoul's claws, with the hero turned away";
}

// A guard whose tenacity holds takes no health from a blow, but each blow of a skill wears the tenacity down, as a
// weapon's does, so that no skill is lost on it.
TEST_F(SkillsTest, EachSkillWearsDownAGuardsTenacity) {
  const struct {
    const char* id;
    float distance;
  } table[] = {{"Hammer", 1.8f},     {"Shockwave", 1.8f},   {"BladeCyclone", 1.6f}, {"SwordOrbit", 1.5f},
               {"SummonPage", 1.6f}, {"SummonSpear", 1.8f}, {"SummonGhoul", 3.5f}};
  for (const auto& skill : table) {
    SCOPED_TRACE(skill.id);
    const Ref<enemies::PluggableEnemy> guard =
        AddEnemy(kStandingGoblin, {0, 0, skill.distance}, {.hp = 1000, .tenacity = 30});
    ASSERT_TRUE(RunUntilIn(*guard, "ChaseState"));
    hero->Self().SetForward({0, 0, 1});
    Equip(skill.id);
    hero->SetEnergy(70);
    Tap(Key::U);
    EXPECT_TRUE(RunUntil([&] { return guard->CurrentTenacity() < 30; }, 5));
    EXPECT_EQ(guard->HP(), 1000) << "the tenacity held";
    Destroy(guard->Self());
    skills->ResetSkill(SkillPosition::First);
    ASSERT_TRUE(Settle());
  }
}

// The wave's own timeline is begun with the skill time and ended with it, but never run: an action set at 0.4 s has
// not happened by the end.
TEST_F(SkillsTest, TheShockWavesTimelineIsBegunAndEndedButNeverStepped) {
  Content::Mount("templates/Skill/Shockwave.json", R"({
    "ShockwaveSkill": {"energyCost": 24, "idleFx": "Wave", "damageFx": "Pulse", "timeCharge": 1, "damageDuration": 0.8,
                       "damagePoint": 0.15, "eventController": ["0.4 fx Mark"]},
    "/Wave": {"active": false, "ParticleSystem": {}}, "/Pulse": {"active": false, "ParticleSystem": {}},
    "/Mark": {"active": false, "ParticleSystem": {}}})");
  Equip("Shockwave");
  const auto wave = skills->Skill(SkillPosition::First).As<ShockwaveSkill>();
  const Ref<SceneObject> mark = wave->Self().Find("Mark");
  hero->SetEnergy(70);
  Tap(Key::U);
  Step();
  ASSERT_EQ(wave->CurrentStateName(), "ShockwaveState::AttackState");
  bool shown = false;
  ASSERT_TRUE(RunUntil([&] {
    shown = shown || mark->Active();
    return wave->CurrentStateName() == "IdleState";
  }));
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace combat
