/*
 * Sends blows at a goblin that stands still and checks what each stage lets through: the window
 * after a hit, the sender's facing, tenacity, hit points and the state that follows. AddSitter
 * hands the enemy over once it has spawned and can be hurt, still at full health, so expected
 * values count down from 100 unless a test sets another figure. Strike is the usual way in;
 * Damage, DecreaseHP and CalculateDamage are called directly where a test picks the sender or one
 * stage. The last test turns the blow round and hurts the hero.
 */
#include "combat/attacks/attack_box.h"
#include "enemies/body/explosion.h"
#include "game_support/enemy_test.h"
#include "screens/run/in_game_kpi_manager.h"

namespace enemies {
namespace {

using combat::AdditionalEffect;
using combat::DamageArgs;
using enum combat::DamageFeedback;
using enum combat::GenericAttackType;

/// Counts what the run is told of.
class Tally final : public Component, public screens::IKPIDataContainer {
 public:
  void AddKPIData(int value, data::KPIType type) override { reports[type] += value; }
  void UpdateKPIData(int, data::KPIType) override {}
  void UpdateKPIDataWithMax(int, data::KPIType) override {}

  std::map<data::KPIType, int> reports;
};
REGISTER_TYPE(Tally, Component);

class DamagePipelineTest : public EnemyTest {
 protected:
  /// One that stands still where it would chase.
  Ref<PluggableEnemy> AddSitter(Stats stats, std::string_view fields = "{}") {
    // Speed 0 and the empty transition list keep it waiting in ChaseState until a blow moves it
    // on. The fields text becomes the whole PluggableEnemy value, so it must be a JSON object
    // itself; the JSON's own braces are doubled for fmt.
    const Ref<PluggableEnemy> enemy = AddEnemy(fmt::format(R"({{"base": "Enemy/Goblin", "PluggableEnemy": {},
        "EnemyAttribute": {{"attributeData": [["CriticalPropability", 2], ["CriticalDamageScale", 1.5]]}},
        "/ChaseState": {{"ChaseStateController": {{"speed": 0, "transitions": []}}}}}})",
                                                           fields),
                                               kForward * 2.0f, stats);
    // This blow must cost nothing, or the sums in the tests would start from 95. The checks are
    // EXPECT because ASSERT needs a function that returns void.
    EXPECT_EQ(Strike(*enemy, {.damagePoint = 5}), Fail) << "while it spawns";
    EXPECT_TRUE(RunUntilIn(*enemy, "ChaseState"));
    return enemy;
  }
};

TEST_F(DamagePipelineTest, TenacityTakesWholeHitsUntilItBreaksAndSomeKindsGoAroundIt) {
  const auto enemy = AddSitter({.tenacity = 30}, R"({"tenacityCD": 2})");
  // The rows run on from one another. The first blow is swallowed whole: health stays 100 and
  // tenacity falls from 30 to 18. Poison and thorns take 7 health and leave tenacity alone. Fire
  // meets the last 6 and is still swallowed, though it drives the value to -6; the next blow then
  // reaches health, 86 to 79.
  const struct {
    combat::GenericAttackType type;
    combat::DamageFeedback feedback;
    float hp, tenacity;
  } blows[] = {{None, TenacityDefense, 100, 18}, {Poison, Success, 93, 18},       {Bullet, TenacityDefense, 93, 6},
               {ThornsDamage, Success, 86, 6},   {Fire, TenacityDefense, 86, -6}, {None, Success, 79, -6}};
  for (const auto& blow : blows) {
    EXPECT_EQ(Strike(*enemy, {.damagePoint = 7, .tenacityDamage = 12, .attackType = blow.type}), blow.feedback);
    EXPECT_EQ(std::pair(enemy->HP(), enemy->CurrentTenacity()), std::pair(blow.hp, blow.tenacity));
  }
  EXPECT_TRUE(RunUntil([&] { return enemy->IsTenacityFull(); }, 3));
}

TEST_F(DamagePipelineTest, AHitNeedsTheWindowToHavePassedAndItsSenderToFaceTheEnemy) {
  const auto enemy = AddSitter({}, R"({"invincibleTime": 0.5})");
  EXPECT_EQ(Strike(*enemy, {.damagePoint = 10}), Success);
  EXPECT_EQ(Strike(*enemy, {.damagePoint = 10}), Fail);
  EXPECT_EQ(Strike(*enemy, {.damagePoint = 10, .additionalEffect = AdditionalEffect::IgnoreInvincible}), Success);

  // Outlasts the 0.5 second window, so the next failure is down to the hero's facing.
  RunFor(0.6f);
  hero->Self().Rotate(Yaw(105));
  EXPECT_EQ(enemy->Damage(DamageArgs{.damagePoint = 10, .sender = hero->Self()}.Clone()), Fail);
  // AllArea lands although the hero still faces away. The clone is kept because Damage writes back
  // what the blow really took: two hits of 10 have left 80, so 500 becomes 80.
  const auto overkill = DamageArgs{.damagePoint = 500, .sender = hero->Self(), .attackType = AllArea}.Clone();
  EXPECT_EQ(enemy->Damage(overkill), Success);
  EXPECT_EQ(overkill->damagePoint, 80);
}

TEST_F(DamagePipelineTest, EachKindOfHitHasItsReaction) {
  // Bullet hurts without breaking the chase and Dizzy stuns without hurting; the other kinds here
  // do both, taking 10 and changing the state.
  const struct {
    combat::GenericAttackType type;
    const char* state;
    float hp;
  } cases[] = {{None, "HurtState", 90},    {Bullet, "ChaseState", 90},          {Dizzy, "DizzyState", 100},
               {Fear, "FearState", 90},    {DizzyWithDamage, "DizzyState", 90}, {NormalDizzy, "DizzyState", 90},
               {Frozen, "FrozenState", 90}};
  for (const auto& [type, state, hp] : cases) {
    const auto enemy = AddSitter({});
    Strike(*enemy, {.damagePoint = 10, .attackType = type});
    Step();
    EXPECT_TRUE(enemy->Hsm().In(state)) << EnumName(type);
    EXPECT_EQ(enemy->HP(), hp) << EnumName(type);
    EXPECT_TRUE(RunUntilIn(*enemy, "ChaseState")) << EnumName(type);
    Destroy(enemy->Self());
  }
}

TEST_F(DamagePipelineTest, AParryCostsHealthAndAllTenacityAndLeavesItDizzyForItsOwnTime) {
  const auto enemy = AddSitter({.tenacity = 30}, R"({"dizzyConfig": {"dizzyDuration": 1.25}})");
  const auto box = enemy->GetComponentInChildren<combat::AttackBox>(Inactive::Include);
  EXPECT_FALSE(enemy->CheckIfTargetDefenseAttack(hero->Self(), *box));

  // The parry counts once IsShieldAttack holds, so the button needs time to take effect. Health
  // then falls by the 25 given here, and tenacity goes from 30 to exactly 0.
  hero->HandleDefenseButton(25);
  ASSERT_TRUE(RunUntil([&] { return hero->IsShieldAttack(); }));
  EXPECT_TRUE(enemy->CheckIfTargetDefenseAttack(hero->Self(), *box));
  ASSERT_TRUE(RunUntilIn(*enemy, "DizzyState"));
  EXPECT_EQ(std::pair(enemy->HP(), enemy->CurrentTenacity()), std::pair(75.0f, 0.0f));
  const float start = Time::Game();
  ASSERT_TRUE(RunUntilIn(*enemy, "ChaseState"));
  EXPECT_NEAR(Time::Game() - start, 1.25f, 0.04f);
}

TEST_F(DamagePipelineTest, ItsOwnCriticalHitScalesThePoints) {
  DamageArgs blow{.damagePoint = 10};
  // The blow is changed in place: 10 times the CriticalDamageScale of 1.5 gives 15.
  AddSitter({})->CalculateDamage(blow);
  EXPECT_EQ(blow.damagePoint, 15);
  EXPECT_TRUE(blow.Has(AdditionalEffect::Critical));
}

TEST_F(DamagePipelineTest, DamageOverTimeKillsThroughTheHurtStatesOwnWayOut) {
  const auto enemy = AddSitter({.tenacity = 30});
  // DecreaseHP goes past the 30 tenacity straight to health. Taking 120 from 100 stops at 0, and a
  // body at 0 refuses more.
  EXPECT_EQ(enemy->DecreaseHP(120, Poison), Success);
  EXPECT_EQ(enemy->HP(), 0);
  EXPECT_EQ(enemy->DecreaseHP(1, Poison), Fail);
  EXPECT_TRUE(RunUntilIn(*enemy, "DeadState", 0.1f));
}

// Once the bar is nearly empty, the sign beside it counts out the whole hit points left, and none shows after death.
TEST_F(DamagePipelineTest, TheBarCountsOutTheLastHitPoints) {
  const auto enemy = AddSitter({.hp = 20});
  const SceneObject& signs = *enemy->Self().FindDescendant("Last");
  ASSERT_EQ(signs.Children().size(), 9u);
  const auto shown = [&] {
    std::string names;
    for (const Ref<SceneObject>& sign : signs.Children()) {
      if (sign->IsActiveInHierarchy()) names += sign->Name();
    }
    return names;
  };
  // From 20, the first blow leaves 11, too many for nine signs. The next leaves 3.5, rounded up to
  // 4, then 0.5, rounded up to 1. The last one kills.
  const struct {
    float damage;
    const char* sign;
  } blows[] = {{9, ""}, {7.5f, "4"}, {3, "1"}, {1, ""}};
  for (const auto& blow : blows) {
    Strike(*enemy, {.damagePoint = blow.damage});
    EXPECT_EQ(shown(), blow.sign) << "at " << enemy->HP() << " hit points";
  }
}

TEST_F(DamagePipelineTest, AnExplosionPassesOverWhatIsNoTarget) {
  const auto enemy = AddSitter({});
  const Ref<player::Dummy> dummy = AddDummy({1, 0, 2});
  const EnemyExplosionPara blast{
      .radius = 5, .damage = 9, .targetLayer = LayerMask::Everything(), .targetTag = {"Enemy"}};
  blast.Detonate(*enemy);
  EXPECT_THAT(dummy->PointsTaken(), testing::ElementsAre(9));
}

TEST_F(DamagePipelineTest, AHeroHurtByAnEnemyThatIsNoBossIsHurtByAMonster) {
  const auto tally = stage->AddComponent<Tally>();
  screens::InGameKPIManager::Instance().RegisterContainer(tally);
  const auto hurtBy = [&](const Ref<SceneObject>& sender) {
    tally->reports.clear();
    // IgnoreInvincible keeps a window left by one blow from swallowing the next, which would
    // report nothing.
    Hit({.damagePoint = 1, .sender = sender, .additionalEffect = AdditionalEffect::IgnoreInvincible});
    return std::pair(tally->reports[data::KPIType::GetHurt], tally->reports[data::KPIType::MonsterHurt]);
  };
  EXPECT_EQ(hurtBy(AddSitter({})->Self()), std::pair(1, 1));
  EXPECT_EQ(hurtBy(AddSitter({}, R"({"bossEnemy": true})")->Self()), std::pair(1, 0));
  EXPECT_EQ(hurtBy(nullptr), std::pair(1, 0));
}

}  // namespace
}  // namespace enemies
