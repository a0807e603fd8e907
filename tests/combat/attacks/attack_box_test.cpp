/*
 * Checks whom the attack boxes reach, what they deal and how often. Each test stands dummies
 * around the origin, makes boxes from JSON or templates and lets time run, then reads the hits
 * that the dummies noted. A swing is the box switched off and on again, followed by a few steps
 * for the contacts to arrive.
 */
#include "../arena.h"
#include "combat/attacks/attack_box_variants.h"

namespace combat {
namespace {

class AttackBoxTest : public ArenaTest {
 protected:
  /// A box of that class, three metres around the origin, switched on.
  Ref<AttackBox> MakeBox(std::string_view kind, std::string_view fields = "") {
    // The doubled braces are literal ones to fmt. Extra fields land in front of targetTags, so a
    // caller's string has to end with a comma.
    return Spawn(fmt::format(R"({{"layer": "Attack", "Body": {{}}, "SphereCollider": {{"isTrigger": true, "radius": 3}},
                                  "{}": {{{} "targetTags": ["Enemy"], "damage": 7, "wallLayer": "Wall"}}}})",
                             kind, fields))
        ->GetComponent<AttackBox>();
  }

  void Swing(AttackBox& box) {
    box.SetEnable(false);
    box.SetEnable(true);
    Step(3);
  }
};

TEST_F(AttackBoxTest, EachSwingDealsAFreshCopyToTaggedTargetsThatNoWallCovers) {
  const auto enemy = PlaceDummy({0, 0, -1}, "Enemy"), covered = PlaceDummy({0, 0, 2}, "Enemy");
  const auto hero = PlaceDummy({1, 0, 0});
  PlaceWall(1);
  const auto box = MakeBox("AttackBox");
  box->DamageCalculateFunc = {this, [](DamageArgs& hit) { hit.damagePoint *= 2; }};
  Swing(*box);
  EXPECT_TRUE(covered->hits.empty());

  box->damage.additionalEffect = AdditionalEffect::IgnoreWall;
  Swing(*box);
  ASSERT_EQ(enemy->hits.size(), 2);
  // 7 doubled once. If the doubling changed the box's own damage instead of a copy, the second
  // swing would deal 28.
  EXPECT_EQ(enemy->hits[1].damagePoint, 14);
  EXPECT_TRUE(enemy->hits[1].target == &enemy->Self());
  EXPECT_EQ(covered->hits.size(), 1);
  EXPECT_TRUE(hero->hits.empty());
}

TEST_F(AttackBoxTest, TheAnswerDecidesEventBuffAndWhetherAOnceOnlyBoxIsSpent) {
  using enum DamageFeedback;
  const auto first = PlaceDummy({1, 0, 0}, "Enemy"), second = PlaceDummy({-1, 0, 0}, "Enemy");
  const auto box = MakeBox("AttackBox", R"("effectOnce": true, "buff": "@Buff/Slow",)");
  int events = 0;
  box->DamageEvent.Add(this, [&] { ++events; });
  // A refusal neither spends the box nor gives the buff, IgnoreAttackFx gives the buff without
  // spending the box, and Success spends it on one target. Fail has to come first, since Slow from
  // an earlier row would still be worn.
  for (const auto& [answer, deliveries, counted] : {std::tuple{Fail, 2, 0}, {IgnoreAttackFx, 2, 2}, {Success, 1, 1}}) {
    first->answer = second->answer = answer;
    first->hits = second->hits = {};
    events = 0;
    Swing(*box);
    EXPECT_EQ(first->hits.size() + second->hits.size(), deliveries);
    EXPECT_EQ(events, counted);
    EXPECT_EQ(first->GetComponent<BuffController>()->ContainsBuff("Slow"), answer != Fail);
  }
}

TEST_F(AttackBoxTest, ASectorSparesWhatIsBesideItOrTooNear) {
  // The sector opens 45 degrees to each side: 40 is inside, -50 is not, and 0.5 metres is under
  // the minimum of 1.
  const auto inside = PlaceDummy(Yaw(40) * kForward * 2.0f, "Enemy"),
             beside = PlaceDummy(Yaw(-50) * kForward * 2.0f, "Enemy");
  const auto near = PlaceDummy({0, 0, 0.5f}, "Enemy");
  Swing(*MakeBox("SectorAttackBox", R"("maxAngle": 45, "minDistance": 1, "maxDistance": 3,)"));
  EXPECT_EQ(inside->hits.size(), 1);
  EXPECT_EQ(beside->hits.size() + near->hits.size(), 0);
}

TEST_F(AttackBoxTest, IntervalsSpaceTheHits) {
  const auto enemy = PlaceDummy({}, "Enemy");
  const auto staying = MakeBox("ContinousIntervalAttackBox");
  RunFor(0.6f);
  EXPECT_EQ(enemy->hits.size(), 2);
  staying->SetEnable(false);

  enemy->hits.clear();
  MakeBox("AttackBoxIntervalDamage", R"("interval": 0.5,)");
  // Coming back 0.1 seconds after the first hit is within the 0.5 interval and adds nothing; after
  // 0.5 more the next hit lands.
  for (const auto& [wait, total] : {std::pair{0.1f, 1}, {0.1f, 1}, {0.5f, 2}}) {
    enemy->Self().SetPosition({9, 0, 0});
    RunFor(wait);
    enemy->Self().SetPosition({});
    Step(3);
    EXPECT_EQ(enemy->hits.size(), total);
  }
}

TEST_F(AttackBoxTest, AnEruptionWarnsBeforeItStrikesAndABlastDoesNot) {
  const auto hero = PlaceDummy({});
  const auto eruption = Place("Attack/Eruption");
  RunFor(0.5f);
  EXPECT_TRUE(hero->hits.empty());
  RunFor(1);
  EXPECT_EQ(hero->hits.size(), 1);
  EXPECT_FALSE(eruption);

  Place("Attack/Blast");
  Step(5);
  EXPECT_EQ(hero->hits.size(), 2);
}

}  // namespace
}  // namespace combat
