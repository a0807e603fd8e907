/*
 * Checks Death's attack states on a goblin body, so that each test carries its own small
 * configuration in place of the whole boss. The helper writes states as JSON under the enemy, and
 * the goblin's spawn state hands over to the one a test names first. From there a test either
 * calls the state's component directly, as with the weighted choice, or runs frames until a
 * condition holds and measures the scene. The two barrage tests share one format string, which the
 * second extends with a link to the state that makes the shades.
 */
#include "bosses/death/attack_sequence.h"
#include "bosses/death/barrage.h"
#include "bosses/death/mirror_images.h"
#include "game_support/enemy_test.h"

namespace bosses {
namespace {

using combat::DamageFeedback;

// Keeps no state of its own: a boss lives in the test that adds it, and the searches and
// measurements below start afresh at each call.
class BossDeathTest : public enemies::EnemyTest {
 protected:
  /// A goblin that goes from its appearance into the given state of Death's, written in place.
  Ref<enemies::PluggableEnemy> AddBoss(std::string_view first, std::string_view states, Vec3 offset, Stats stats = {}) {
    // This text goes through fmt, so its own braces are doubled. The inserted states are not
    // scanned again and keep single ones. They come last in the object, so they must not end with
    // a comma.
    return AddEnemy(fmt::format(R"({{
      "base": "Enemy/Goblin",
      "/SpawnState": {{"FixedTargetDissoveInStateController": {{"duration": 0.1, "defaultNextState": "{}"}}}},
      {}}})",
                                first, states),
                    offset, stats);
  }

  // The box is one unit wide. A wall centred 2.5 from the target therefore has its near face 2.0
  // away, just where a teleport of distance 2 would put the boss.
  void AddWall(Vec3 position) {
    Spawn(R"({"tag": "Wall", "layer": "Wall", "BoxCollider": {"size": [1, 3, 1]}})")->SetPosition(position);
  }

  // Searches the scene anew on each call, so a wait that calls it sees objects appear and go.
  template <class T>
  static std::vector<Ref<T>> Active() {
    return Scenes::FindComponents<T>();
  }

  /// Each line's turn from the aim at the hero, in degrees, from left to right.
  std::vector<int> TurnsFromAim(const std::vector<Vec3>& lines, const SceneObject& from) const {
    // Both directions are flattened, so a difference in height between hero and boss does not
    // enter the angle.
    const Vec3 aim = Flat(hero->TargetPosition() - from.Position());
    std::vector<int> turns;
    for (const Vec3 line : lines) turns.push_back(Round(SignedAngle(aim, Flat(line))));
    // Sorted because neither the lines nor the bullets need to come in any spatial order for the
    // comparison.
    std::ranges::sort(turns);
    return turns;
  }
};

// The weights are watched from outside: a choice takes 0.5 from the chosen attack and gives it to
// the other, which makes a repeat less likely without ruling it out.
TEST_F(BossDeathTest, EachChoiceLeansAwayFromTheAttackJustChosenAndTheSequenceEndsWhenItsCountIsUsed) {
  const auto boss = AddBoss("ChaseState", R"(
    "/ReapAttackState": {
      "BossANormalAttackStateController": {
        "compositeStateName": "ReapAttackState", "attackCount": [2], "weightDecrease": 0.5,
        "weightConfigA": {"stateName": "ReapAttackState::AState", "weight": 1}, "weightConfigB": {"stateName": "ReapAttackState::BState", "weight": 1},
        "attackStates": ["A", "B"], "defaultNextState": "ConfrontationState"
      },
      "/A": {"BossSealAttackStateController": {"stateName": "AState"}}, "/B": {"BossSealAttackStateController": {"stateName": "BState"}}
    })",
                            kForward * 4.0f);
  const auto sequence = boss->Self().Find("ReapAttackState")->GetComponent<BossANormalAttackStateController>();
  const auto chose = [&] {
    // Only the chosen attack loses weight, so A's own weight tells which it was: from 1 down to
    // 0.5 means A, up to 1.5 means B.
    const float before = sequence->WeightConfigA().currentWeight;
    sequence->Decide();
    return sequence->WeightConfigA().currentWeight < before ? 'A' : 'B';
  };

  // Over 4000 rounds the standard deviation of either share stays below 0.008, so the tolerance of
  // 0.03 is more than three and a half deviations wide and chance seldom fails the test.
  constexpr int kRounds = 4000;
  int firstIsA = 0;
  int repeated = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Each entry begins from the configured weights, whatever the last sequence did to them.
    boss->Hsm().ForceChangeState("ReapAttackState");
    ASSERT_EQ(sequence->WeightConfigA().currentWeight, 1);
    ASSERT_EQ(sequence->CurrentAttackCount(), 2);
    const char first = chose();
    firstIsA += first == 'A';
    // Must follow the first choice within the same entry, since it measures the weights as that
    // choice left them.
    repeated += chose() == first;
  }
  EXPECT_NEAR(static_cast<float>(firstIsA) / kRounds, 0.5f, 0.03f);
  // After one choice the weights stand at 0.5 and 1.5: the same attack again one time in four.
  EXPECT_NEAR(static_cast<float>(repeated) / kRounds, 0.25f, 0.03f);

  // Both attacks are used: the next coded decision leaves by the sequence's own way out.
  sequence->Decide();
  // The decision made above shows in the state machine after a frame.
  Step();
  EXPECT_TRUE(boss->Hsm().In("ConfrontationState"));
}

// Walls close the sides one after another, and each landing is compared as a direction from the
// target.
TEST_F(BossDeathTest, TheTeleportLandsOnTheOneFreeSideOfTheTargetOrOnTheFirstWhenAllAreBlocked) {
  constexpr float kDistance = 2;
  const Vec3 target = hero->TargetPosition();
  for (const Vec3 wall : {kRight * 2.5f, -kRight * 2.5f, kForward * 2.5f}) AddWall(target + wall + Vec3(0, 1.5f, 0));
  // Every call uses a new boss that starts four units behind the target, so no landing depends on
  // the one before.
  const auto teleportOnce = [&] {
    const auto boss = AddBoss("TeleportationState", R"(
      "/Teleport": {"BossATeleportationStateController": {
        "preferDistance": 2, "obstacleLayer": ["Wall"], "detextBoxSize": [0.4, 0.8, 0.3], "detectOffset": [0, 1, 0], "dissolveInPoint": 0.3,
        "dissovleMaterial": "Material/DeathDissolve", "meshRenderer": "../Model", "effect": ["0.3 fx Puff", "0.5 fx Puff"],
        "duration": 5, "timeDecision": "AI/Timed", "defaultNextState": "ChaseState"},
        "/Puff": {"base": "Effect/Spawn", "active": false}
      })",
                              -kForward * 4.0f);
    const auto teleport = boss->Self().Find("Teleport")->GetComponent<BossATeleportationStateController>();
    // An ASSERT cannot be used in a lambda that returns a value, so a timeout is recorded here and
    // the lambda goes on.
    EXPECT_TRUE(RunUntil([&] { return teleport->DissolvedIn(); }));
    // It faces the target as it comes back, and its timeline ran only as far as that moment.
    EXPECT_GT(glm::dot(boss->Self().Forward(), Normalized(Flat(target - boss->Self().Position()))), 0.99f);
    EXPECT_TRUE(boss->Self().Find("Teleport/Puff")->Active());
    // Divided by the distance, a correct landing is a unit vector: two units behind the target
    // gives -kForward. One comparison thus checks both side and distance.
    const Vec3 landing = Flat(boss->Self().Position() - target) / kDistance;
    Destroy(boss->Self());
    Step();
    return landing;
  };

  // Repeated so that a lucky pick of the free side cannot pass for a rule.
  for (int round = 0; round < 6; ++round) EXPECT_TRUE(Approximately(teleportOnce(), -kForward)) << round;
  // Closes the last side. From here on either flank is accepted, but neither the front nor the
  // back.
  AddWall(target - kForward * 2.5f + Vec3(0, 1.5f, 0));
  for (int round = 0; round < 6; ++round) {
    const Vec3 landing = teleportOnce();
    EXPECT_TRUE(Approximately(landing, kRight) || Approximately(landing, -kRight)) << round;
  }
}

/// A barrage that ends after three seconds, with more fields in place of {}.
constexpr std::string_view kBarrage = R"(
  "/BarrageAttackState": {{"BarrageAttackStateController": {{
    "bulletCount": [3, 4], "angle": 15, "chargeDuration": 0.3, "prepareDuration": 0.4, "attackInterval": 0.3,
    "bulletTemplate": "@Boss/DeathBullet", "hintTemplate": "@Boss/DeathShotHint", "maxBulletCount": 4, "preloadCount": 4, {}
    "transitions": [[{{"$type": "StateTimeEscapedDecision", "time": 3}}, "ChaseState"]], "defaultNextState": "DizzyState"}}}})";

TEST_F(BossDeathTest, AFanOfShotsFollowsItsHintsAndBreakingTheTenacityStunsTheBossOutOfIt) {
  const auto boss = AddBoss("BarrageAttackState", fmt::format(kBarrage, ""), kForward * 6.0f, {.tenacity = 30});
  const auto barrage = boss->Self().Find("BarrageAttackState")->GetComponent<BarrageAttackStateController>();
  ASSERT_TRUE(RunUntilIn(*boss, "BarrageAttackState"));
  // The stage changes after the state is entered and the fan still has four lines, so the bullet
  // count is read no earlier than this.
  boss->SetAttackStage(5);
  ASSERT_TRUE(RunUntil([&] { return !Active<BarrageBullet>().empty(); }));
  // An even fan has its extra line on the positive side; a later stage takes the last entry.
  EXPECT_THAT(TurnsFromAim(barrage->ShotLines(), boss->Self()), testing::ElementsAre(-30, -15, 0, 15));
  std::vector<Vec3> flights;
  for (const auto& bullet : Active<BarrageBullet>()) flights.push_back(bullet->Self().Forward());
  EXPECT_THAT(TurnsFromAim(flights, boss->Self()), testing::ElementsAre(-30, -15, 0, 15));

  // The barrage filled the boss's tenacity as it began; once broken, the boss reels.
  EXPECT_EQ(boss->CurrentTenacity(), 30);
  boss->SetAttackStage(0);
  // The tenacity damage equals the full 30, while the single damage point keeps health out of the
  // matter.
  EXPECT_EQ(Strike(*boss, {.damagePoint = 1, .tenacityDamage = 30}), DamageFeedback::TenacityDefense);
  // The barrage's timed way out leads to ChaseState and comes only at three seconds, so a stun
  // within 0.2 seconds must come from the blow.
  EXPECT_TRUE(RunUntilIn(*boss, "DizzyState", 0.2f));
  EXPECT_TRUE(RunUntil([&] { return Active<BarrageBullet>().empty(); }, 5));
}

TEST_F(BossDeathTest, ShadesStandOnTheCircleFallOnlyToTheirTenacityAndGoWithTheBarrage) {
  // Only the barrage part passes through fmt. The mirror state is joined on as plain text and so
  // keeps single braces.
  const auto boss = AddBoss("MirrorImageState",
                            std::string(R"(
    "/MirrorImageState": {"BossMirrorImageStateController": {
      "mirrorImageCount": [2], "pointDistance": 3, "minAngle": 80, "mirrorImageTemplate": "@Boss/DeathShade",
      "dissovleMaterial": "Material/DeathDissolve", "meshRenderer": "../Model",
      "effect": ["0 call DissolveOwner", "0.2 call CreateMirrorImage", "0.25 call DissolveInOwner", "0.5 call ResumeMaterial"],
      "duration": 0.6, "timeDecision": "AI/Timed", "defaultNextState": "BarrageAttackState"}},)") +
                                fmt::format(kBarrage, R"("mirrorImageAttack": "../MirrorImageState",)"),
                            kForward * 3.0f, {.tenacity = 30});
  // The boss itself moves onto the circle, so the centre has to be taken from where it started.
  const Vec3 center = boss->StartPosition();
  const auto mirror = boss->Self().Find("MirrorImageState")->GetComponent<BossMirrorImageStateController>();
  ASSERT_TRUE(RunUntil([&] { return Active<BossAMirrorImage>().size() == 2; }));
  std::vector<Ref<SceneObject>> standing{boss->Self()};
  for (const auto& image : mirror->MirrorImages()) standing.push_back(image->Self());
  // The boss and two shades make three figures, and the modulo compares the last with the first to
  // close the ring. Three gaps of at least 80 degrees leave at most 200 for the widest.
  for (size_t index = 0; index < standing.size(); ++index) {
    const Vec3 fromCenter = Flat(standing[index]->Position() - center);
    EXPECT_NEAR(glm::length(fromCenter), 3, 0.01f) << index;
    EXPECT_GT(glm::dot(standing[index]->Forward(), -Normalized(fromCenter)), 0.99f) << index;
    const Vec3 next = Flat(standing[(index + 1) % standing.size()]->Position() - center);
    EXPECT_GE(Angle(fromCenter, next), 79.9f) << index;
  }

  const Ref<BossAMirrorImage> first = mirror->MirrorImages()[0];
  const auto hit = [&](float tenacityDamage) {
    return first->Damage(
        combat::DamageArgs{.damagePoint = 50, .tenacityDamage = tenacityDamage, .sender = hero->Self()}.Clone());
  };
  EXPECT_EQ(hit(100), DamageFeedback::Fail) << "still coming in";
  ASSERT_TRUE(RunUntilIn(*boss, "BarrageAttackState"));
  RunFor(0.5f);
  // 59 leaves the shade standing and one more fells it, so its tenacity is 60. The failed hit of
  // 100 did not count, nor do the 50 damage points that each blow carries.
  EXPECT_EQ(hit(59), DamageFeedback::TenacityDefense);
  EXPECT_FALSE(first->IsDead());
  EXPECT_EQ(hit(1), DamageFeedback::TenacityDefense);
  EXPECT_TRUE(first->IsDead());
  EXPECT_EQ(hit(100), DamageFeedback::Fail) << "dying";
  EXPECT_TRUE(RunUntil([&] { return Active<BossAMirrorImage>().size() == 1; }, 1));

  // The other is still casting when the boss's barrage runs out, and goes with it.
  EXPECT_TRUE(Active<BossAMirrorImage>()[0]->CurrentStateName().starts_with("BarrageAttackState::"));
  ASSERT_TRUE(RunUntilIn(*boss, "ChaseState", 4));
  EXPECT_TRUE(RunUntil([&] { return Active<BossAMirrorImage>().empty(); }, 1));
}

}  // namespace
}  // namespace bosses
