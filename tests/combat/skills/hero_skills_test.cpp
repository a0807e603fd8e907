/*
 * Plays the heroes' own skills through real key presses and simulated time, then reads the outcome
 * from energy, health and the projectiles in the scene. A typical test equips one skill, which
 * also fills the shared controller reference, sets targets at offsets from the hero, taps U and
 * runs the clock to either side of the moment an effect is due. Some tests build a projectile from
 * its template instead, to check its behaviour without the skill around it. Talents and passives
 * are switched on as hero attributes before the skill or projectile that reads them is set up.
 */
#include "combat/buffs/buff.h"
#include "combat/projectiles/cobweb_bomb.h"
#include "combat/projectiles/energy_ball.h"
#include "combat/projectiles/fire_ring.h"
#include "combat/projectiles/missile.h"
#include "combat/projectiles/pirate_mark.h"
#include "combat/runes/rune_container.h"
#include "combat/skills/heroes/energy_balls_skill.h"
#include "combat/skills/heroes/missile_skill.h"
#include "combat/skills/heroes/pirate_skill.h"
#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_data_model.h"
#include "engine/scene/templates.h"
#include "game_support/enemy_test.h"

namespace combat {
namespace {

using enemies::PluggableEnemy;

/// The hero with one of the heroes' own skills in the first slot, which U takes. Skill damage is worked out by hand
/// from the skill's row and the hero's 12 points of melee damage.
class HeroSkillTest : public enemies::EnemyTest {
 protected:
  void Equip(const std::string& skillID) {
    // The expected damages below are worked out from this 12, so a changed hero fails here first
    // and not as a puzzling health value later.
    ASSERT_EQ(hero->Attribute("DamagePoint"), 12);
    skills = SkillController::Instance();
    skills->ChangeSkill(skillID, SkillPosition::First);
    ASSERT_TRUE(skills->Skill(SkillPosition::First));
  }

  /// One that stands where it is put, and never attacks.
  Ref<PluggableEnemy> AddSitter(Vec3 offset) {
    // Zero speed keeps the goblin on its spot, and the empty transition list leaves it no way out
    // of the chase state by itself.
    const auto enemy = AddEnemy(
        R"({"base": "Enemy/Goblin", "/ChaseState": {"ChaseStateController": {"speed": 0, "transitions": []}}})", offset,
        {});
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(RunUntilIn(*enemy, "ChaseState"));
    return enemy;
  }

  // Reads the first slot through the controller, so Equip has to run before this or Ready.
  const SkillDataModel& Model() const { return *skills->SkillModel().SourceModel(); }
  // Asks the command itself whether the skill could be taken now, which is the same gate a key
  // press has to pass.
  bool Ready() const { return Model().TakeSkillCommand()->CanExecute(); }
  template <class T>
  size_t Count() const {
    return Scenes::FindComponents<T>().size();
  }

  Ref<SkillController> skills;
};

TEST_F(HeroSkillTest, ThePirateMarksThreeEnemiesAndTheNextUseMakesEveryMarkStrike) {
  Equip("Pirate");
  const Ref<PluggableEnemy> enemies[] = {AddSitter({3, 0, 0}), AddSitter({-3, 0, 0}), AddSitter({0, 0, 3})};
  const Ref<PluggableEnemy> far = AddSitter({0, 0, -12});

  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 60);
  const auto& pirate = dynamic_cast<const PirateSkill&>(*skills->Skill(SkillPosition::First));
  EXPECT_EQ(pirate.FlagEnemys().Count(), 3);
  EXPECT_FALSE(pirate.FlagEnemys().Contains(far->Self()));
  // IsCoolDown is true once the skill has cooled down and is ready; false here means that it was
  // just taken.
  EXPECT_FALSE(Model().IsCoolDown());
  // The first use only places marks: a second later no marked enemy has lost health.
  RunFor(1);
  for (const auto& enemy : enemies) EXPECT_EQ(enemy->HP(), 100);

  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 60) << "cooling down for 2.5 s after its 0.3 s";
  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 3));
  // With marks standing, this use costs another 10 energy and sets them off instead of placing new
  // ones.
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 50);
  RunFor(1);
  // 12 + 0.8 × 12, from each mark to its own enemy.
  for (const auto& enemy : enemies) EXPECT_FLOAT_EQ(enemy->HP(), 100 - 21.6f);
  EXPECT_EQ(far->HP(), 100);
  EXPECT_EQ(Count<PirateSkillProjectile>(), 0u) << "the marks are spent";
  EXPECT_EQ(pirate.FlagEnemys().Count(), 0);
}

TEST_F(HeroSkillTest, TheMissileCostsHealthStrikesTheNearestEnemyAndLeavesAFireRingThatBurstsOnTime) {
  Equip("Missile");
  const Ref<PluggableEnemy> near = AddSitter({0, 0, 4});
  const Ref<PluggableEnemy> other = AddSitter({0, 0, 8});

  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 60);
  EXPECT_EQ(hero->HP(), 120 - 8);
  ASSERT_TRUE(RunUntil([&] { return near->HP() < 100; }, 2));
  // 22 + 1.2 × 12, as one blow that ignores tenacity.
  EXPECT_FLOAT_EQ(near->HP(), 100 - 36.4f);
  EXPECT_EQ(other->HP(), 100);
  ASSERT_EQ(Count<FireProjectile>(), 1u);

  // The ring waits 0.5 s and cools for 1 s before its first burst, of 0.3 of the missile's damage.
  RunFor(1.4f);
  // 1.4 s after the strike is just short of the 1.5 s the first burst needs; the next 0.2 s
  // carries the clock past it.
  EXPECT_FLOAT_EQ(near->HP(), 100 - 36.4f);
  RunFor(0.2f);
  // 10.92 is 0.3 × 36.4. The tolerance absorbs the rounding of two successive float subtractions.
  EXPECT_NEAR(near->HP(), 100 - 36.4f - 10.92f, 1e-4f);
  ASSERT_TRUE(RunUntil([&] { return Count<FireProjectile>() == 0; }, 6));
  EXPECT_TRUE(Ready()) << "ready again after 5 s";
}

TEST_F(HeroSkillTest, WithTooLittleHealthTheMissileCannotBeTaken) {
  Equip("Missile");
  // Exactly the missile's price in health. Having just enough is still refused, and a refused use
  // takes neither energy nor health.
  hero->SetHP(8);
  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70);
  EXPECT_EQ(hero->HP(), 8);
  EXPECT_EQ(Count<MissileProjectile>(), 0u);
}

TEST_F(HeroSkillTest, TheEnergyBallsFanOutAtTheNearestEnemyAfterASecond) {
  Equip("EnergyBalls");
  // A cast to a reference throws if the slot holds another type of skill, so the test stops here
  // rather than reading a wrong object.
  const auto& balls = dynamic_cast<const EnergyBallsShootSkill&>(*skills->Skill(SkillPosition::First));
  EXPECT_EQ(balls.FanAngles(), (std::vector<float>{-30, -10, 10, 30}));
  const Ref<player::Dummy> target = AddDummy({0, 0, 4});

  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 16);
  // 0.9 s and then 1.05 s bracket the one-second wind-up: no ball before it, and all four together
  // after it.
  RunFor(0.9f);
  EXPECT_EQ(Count<BounceBallProjectile>(), 0u);
  RunFor(0.15f);
  EXPECT_EQ(Count<BounceBallProjectile>(), 4u);
  ASSERT_TRUE(RunUntil([&] { return !target->hits.empty(); }, 1));
  // 10 + 0.6 × 12 for each ball.
  for (const DamageArgs& hit : target->hits) EXPECT_FLOAT_EQ(hit.damagePoint, 17.2f);
  EXPECT_FALSE(Ready());
  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 7));
}

TEST_F(HeroSkillTest, DeathOrTheEndOfTheSceneLeavesNoSkillBehind) {
  Equip("EnergyBalls");
  AddDummy({0, 0, 4});
  Tap(Key::U);
  // Half a second is inside the wind-up, so the hero dies with the balls still due; the two
  // seconds that follow run well past their launch time.
  RunFor(0.5f);
  hero->DecreaseHP(1000, GenericAttackType::None);
  ASSERT_TRUE(hero->IsDead());
  RunFor(2);
  EXPECT_EQ(Count<BounceBallProjectile>(), 0u) << "no ball leaves a dead hand";

  Destroy(skills->Self());
  Step();
  // A model still set here would mean that the load handed back the instance the destroyed
  // controller had been using.
  const auto fresh = Assets::Load<EnergyBallsShootSkill>("Skill/EnergyBalls");
  EXPECT_EQ(fresh->Model(), nullptr) << "the skill's asset was let go with its controller";
}

TEST_F(HeroSkillTest, HurtTheWitchThrowsThreeBallsAboutHerOnceHerPassiveIsLearnt) {
  SetAttribute("EnergyBallsShootPassiveSkill", 1);
  Equip("EnergyBalls");
  // The blow alone sets off the passive; no key is pressed and no frame is stepped before the
  // balls are counted.
  EXPECT_EQ(Hit({.damagePoint = 5}), DamageFeedback::Success);
  const auto thrown = Scenes::FindComponents<BounceBallProjectile>();
  ASSERT_EQ(thrown.size(), 3u);
  std::set<int> yaws;
  // Yaws are compared in rounded tenths, so float noise cannot make two equal directions look
  // different.
  for (const auto& ball : thrown) yaws.insert(Round(EulerAngles(ball->Self().Rotation()).y * 10));
  EXPECT_EQ(yaws.size(), 3u);
}

TEST_F(HeroSkillTest, ABurningEnemyTicksAtOnceAndEveryHalfSecondAndItsFireGoesOutWhenItDies) {
  const Ref<PluggableEnemy> enemy = AddSitter({0, 0, 3});
  const Ref<SceneObject> fire =
      Instantiate(Templates::Load("Projectile/Skill/Burning"), enemy->Self().Position(), kNoRotation, enemy->Self());
  fire->GetComponent<MissileSkillFiring>()->InitFiring(enemy->Self());
  Step();
  EXPECT_EQ(enemy->HP(), 98);
  // The first tick took 2 points at once. 0.45 s stays short of the next, and another 0.1 s passes
  // the half second.
  RunFor(0.45f);
  EXPECT_EQ(enemy->HP(), 98);
  RunFor(0.1f);
  EXPECT_EQ(enemy->HP(), 96);
  enemy->DecreaseHP(1000, GenericAttackType::None);
  RunFor(0.1f);
  EXPECT_EQ(Count<MissileSkillFiring>(), 0u) << "a pooled enemy must not come back burning";
}

TEST_F(HeroSkillTest, TheCobwebBombLandsAheadBurstsAndSlowsTheEnemiesAroundIt) {
  Equip("CobwebBomb");
  const Ref<PluggableEnemy> enemy = AddSitter({0, 0, 5});
  const Ref<PluggableEnemy> aside = AddSitter({6, 0, 0});

  Tap(Key::U);
  EXPECT_EQ(hero->Energy(), 70 - 15);
  // The throw has a delay: no bomb exists at 0.25 s, and one does by 0.35 s.
  RunFor(0.25f);
  EXPECT_EQ(Count<CobwebBomb>(), 0u);
  RunFor(0.1f);
  ASSERT_EQ(Count<CobwebBomb>(), 1u);
  const Ref<CobwebBomb> bomb = Scenes::FindComponents<CobwebBomb>().front();
  ASSERT_TRUE(RunUntil([&] { return bomb->CurrentState() == CobwebBomb::State::Ground; }, 1.5f));
  EXPECT_NEAR(glm::length(Flat(bomb->Self().Position() - enemy->Self().Position())), 0, 0.6f);
  EXPECT_EQ(enemy->HP(), 100) << "it never bursts on contact";

  // The reference turns empty when the bomb is destroyed, which marks the burst.
  ASSERT_TRUE(RunUntil([&] { return !bomb; }, 1.5f));
  // The card's first level: 20 + 1 × 12.
  EXPECT_EQ(enemy->HP(), 100 - 32);
  EXPECT_EQ(aside->HP(), 100);
  const auto slowed = enemy->Self().FindDescendant("Slow");
  ASSERT_TRUE(slowed);
  EXPECT_EQ(slowed->GetComponent<IBuff>()->Duration(), 3) << "the card's SkillTime";
  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 9));
}

TEST_F(HeroSkillTest, TalentsSplitAPassingBallOnceAndKeepTheFireRingLonger) {
  SetAttribute("EnergyBallsShootSkillLV3", 1);
  SetAttribute("MissileSkillLV3", 1);
  const Ref<player::Dummy> first = AddDummy({0, 0, 3});
  AddDummy({0, 0, 5});
  const Ref<SceneObject> ball =
      Instantiate(Templates::Load("Projectile/Skill/EnergyBall"), hero->TargetPosition() + Vec3(0, 1, 1), kNoRotation);
  ball->GetComponent<BounceBallProjectile>()->Init(hero->Self(), 10);
  // The second dummy stands behind the first, so the ball that passes through has something to hit
  // again.
  ASSERT_TRUE(RunUntil([&] { return !first->hits.empty(); }, 1));
  Step();
  EXPECT_EQ(Count<BounceBallProjectile>(), 3u) << "the ball and its two shards";
  RunFor(0.5f);
  // At most, not exactly, since balls may already have gone by now; a second split would push the
  // count above three.
  EXPECT_LE(Count<BounceBallProjectile>(), 3u) << "and no more on its second hit";

  const Ref<PluggableEnemy> enemy = AddSitter({4, 0, 0});
  const Ref<SceneObject> ring =
      Instantiate(Templates::Load("Projectile/Skill/FireRing"), enemy->Self().Position(), kNoRotation, enemy->Self());
  ring->GetComponent<FireProjectile>()->InitFireProjectile(enemy->Self(), hero->Self(), 10);
  Step();
  EXPECT_EQ(ring->GetComponent<FireProjectile>()->TotalDuration(), 9);
}

TEST_F(HeroSkillTest, TheFellingAxeSellsHealthForSkillDamageAndTheHourglassAnswersASeriesOfSkills) {
  Equip("Missile");
  const Ref<RuneContainer> runes = stage->AddComponent<RuneContainer>();
  runes->AddRuneEffect(data::RuneEffect::FellingAxe, 0.02f);
  runes->AddRuneEffect(data::RuneEffect::Hourglass, 6);
  const Ref<PluggableEnemy> enemy = AddSitter({0, 0, 4});

  Tap(Key::U);
  // Eight for the missile, and 2% of 120 for the axe.
  EXPECT_FLOAT_EQ(hero->HP(), 120 - 8 - 2.4f);
  ASSERT_TRUE(RunUntil([&] { return enemy->HP() < 100; }, 2));
  // The axe raises the missile's 36.4 by a fifth, to 43.68.
  EXPECT_NEAR(enemy->HP(), 100 - 36.4f * 1.2f, 1e-4f);

  // The hero's series is three skills within three seconds, and none counts in the first ten seconds of a launch.
  RunFor(std::max(0.0f, 10.5f - Time::Game()));
  for (int use = 1; use <= 3; ++use) {
    // Checked before each use, so the bonus of 6 is shown to come with the third skill and not
    // earlier.
    EXPECT_EQ(hero->Attribute("DamagePoint"), 12);
    // Without the reset the missile's own cool-down would keep three uses from fitting into the
    // three-second window.
    skills->ResetAllSkill();
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 1));
    Tap(Key::U);
  }
  EXPECT_EQ(hero->Attribute("DamagePoint"), 12 + 6);
}

TEST_F(HeroSkillTest, AfterALoneMarkThePassiveMarksCarryTheTalentsDoubleDamage) {
  SetAttribute("PiratePassiveSkill", 1);
  SetAttribute("PirateSkillLV1", 1);
  Equip("Pirate");
  auto& pirate = dynamic_cast<PirateSkill&>(*skills->Skill(SkillPosition::First));
  const Ref<PluggableEnemy> lone = AddSitter({0, 0, 3});
  const Ref<PluggableEnemy> distant = AddSitter({0, 0, -12});

  Tap(Key::U);
  // Only one mark although a use can place three: the enemy 12 units away is out of reach.
  ASSERT_EQ(pirate.FlagEnemys().Count(), 1);
  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 4));
  Tap(Key::U);
  RunFor(1);
  EXPECT_FLOAT_EQ(lone->HP(), 100 - 21.6f) << "the attack keeps the damage of its mark";

  // A passive trigger marks by chance; after a take with one mark, it carries twice the damage.
  bool marked = false;
  // Apply returns true when it has placed a mark. Stopping at the first success leaves a single
  // mark, and 100 tries make a run without luck very unlikely.
  for (int tries = 0; tries < 100 && !marked; ++tries) marked = pirate.Apply(*hero, distant->Self(), nullptr);
  ASSERT_TRUE(marked);
  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 4));
  Tap(Key::U);
  RunFor(1);
  // Twice the usual 21.6, on an enemy that the key press alone could not mark.
  EXPECT_FLOAT_EQ(distant->HP(), 100 - 43.2f);
}

}  // namespace
}  // namespace combat
