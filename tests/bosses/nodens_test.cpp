/*
 * Checks how Nodens chooses its attacks and how its thunder states run, with a goblin that carries
 * only the states a test needs. The channel is the centre of it: balls that reach it charge the
 * boss, too few of them leave it stunned, and its charge in turn decides which attacks are chosen.
 * Some tests hand balls to the channel directly, while others let frames pass and watch states,
 * children and spawned objects. Very long durations are used where a state must end for some
 * reason other than time.
 */
#include <map>

#include "bosses/nodens/thunder_state.h"
#include "engine/scene/templates.h"
#include "game_support/enemy_test.h"

namespace bosses {
namespace {

using enemies::PluggableEnemy;

/// A goblin that thinks like Nodens: the states that the choice leads to do nothing and hand back to it.
constexpr const char* kChooser = R"({
  "base": "Enemy/Goblin",
  "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "Decide"}},
  "/Decide": {"BossCAttackDecideStateController": {
    "stateName": "Decide", "thunderFalling": "ThunderFallingState", "thunderAttack": "ThunderAttackState", "normalJumpAttack": "Leap", "normalAttack": "Blow",
    "enhanceJumpAttack": "BigLeap", "enhanceNormalAttack": "BigBlow", "minJumpAttackDistance": 4,
    "enhanceCotroller": "/Channel", "thunderFallingState": "/Storm"}},
  "/Channel": {"BossCThunderStateController": {"duration": 0.05, "timeDecision": "AI/Timed", "defaultNextState": "Decide"}},
  "/Storm": {"ThunderFallingStateController": {
    "thunderCountConfig": [0], "thunderAngleConfig": [50], "thunderDurationConfig": [1000], "thunderDistanceRange": [2, 7],
    "thunderTemplate": "@Boss/Thunder", "effect": ["0 call PrepareFallingAttack"], "duration": 0.05, "timeDecision": "AI/Timed", "defaultNextState": "Decide"}},
  "/Leap": {"StateController": {"duration": 0.05, "timeDecision": "AI/Timed", "defaultNextState": "Decide"}},
  "/Blow": {"StateController": {"duration": 0.05, "timeDecision": "AI/Timed", "defaultNextState": "Decide"}},
  "/BigLeap": {"StateController": {"duration": 0.05, "timeDecision": "AI/Timed", "defaultNextState": "Decide"}},
  "/BigBlow": {"StateController": {"duration": 0.05, "timeDecision": "AI/Timed", "defaultNextState": "Decide"}}
})";

// The helpers expect the thunder channel in a child named "Channel", so a configuration that uses
// them has to keep that name.
class NodensTest : public enemies::EnemyTest {
 protected:
  /// How often the boss entered each state in that time.
  std::map<std::string, int> Choices(PluggableEnemy& boss, float seconds) {
    // The state at the start is not counted, only what is entered afterwards. A state that lasts
    // 0.05 seconds can be entered some twenty times in a second at most.
    std::map<std::string, int> visits;
    std::string last = boss.Hsm().CurrentStateName();
    RunUntil(
        [&] {
          const std::string state = boss.Hsm().CurrentStateName();
          // The exchange stands first so that it runs in every frame. Passing through Decide is
          // then remembered, and the same attack chosen twice counts twice.
          if (state != std::exchange(last, state) && state != "Decide") ++visits[state];
          // Never satisfied, so the run always takes the full time.
          return false;
        },
        seconds);
    return visits;
  }

  // Gives a reference into the boss, valid only as long as the boss is there.
  BossCThunderStateController& Channel(PluggableEnemy& boss) {
    return *boss.Self().Find("Channel")->GetComponent<BossCThunderStateController>();
  }

  /// A ball that nobody stops, far from everyone, for the channel to be told of.
  Ref<BossThunderBall> StrayBall() {
    return Instantiate(Templates::Load<BossThunderBall>("Boss/BlueThunderBall"), kStart + Vec3(30, 1, 30), kNoRotation);
  }
};

// One boss goes through all the choices in turn, so every step builds on the stage, storm and
// charge left by those before it.
TEST_F(NodensTest, ChoosesByStageStormDistanceAndCharge) {
  const Ref<PluggableEnemy> boss = AddEnemy(kChooser, kForward * 3.0f, {});

  // Near, with the storm raging from its first choice on: one storm, and blows.
  std::map<std::string, int> visits = Choices(*boss, 3);
  // The configured storm lasts 1000 seconds, so it is still raging at each later choice and is not
  // chosen again. It drops no bolts, as its count is 0.
  EXPECT_EQ(visits["ThunderFallingState"], 1);
  EXPECT_GT(visits["Blow"], 10);
  // Reading a missing key with brackets would add it to the map, so the size means something only
  // together with the counts above.
  EXPECT_EQ(visits.size(), 2u);

  // Exactly at the distance a leap is chosen.
  hero->Self().SetPosition(boss->Self().Position() - kForward * 4.0f);
  // The distance is 4, equal to the configured minimum, which shows that the limit itself belongs
  // to the leap.
  visits = Choices(*boss, 1);
  EXPECT_GT(visits["Leap"], 5);
  EXPECT_EQ(visits.size(), 1u);

  // Two stages at once bring one channel.
  boss->SetAttackStage(2);
  visits = Choices(*boss, 1);
  EXPECT_EQ(visits["ThunderAttackState"], 1);

  // Four balls home charge him: the stronger leap from then on, and the stronger blow when near.
  for (int ball = 0; ball < 4; ++ball) Channel(*boss).CollectAction(*StrayBall());
  EXPECT_TRUE(Channel(*boss).EnhancedState());
  visits = Choices(*boss, 1);
  EXPECT_GT(visits["BigLeap"], 5);
  // Uses count, which leaves the map unchanged, because the key is expected to be missing.
  EXPECT_EQ(visits.count("Leap"), 0u);
  // Two units is below the minimum of 4, so the blow takes the leap's place while the charge
  // remains.
  hero->Self().SetPosition(boss->Self().Position() - kForward * 2.0f);
  visits = Choices(*boss, 1);
  EXPECT_GT(visits["BigBlow"], 5);
  EXPECT_EQ(visits.size(), 1u);
}

// The channel's own duration is 100 seconds, so leaving it within a tenth of a second can only be
// the work of the balls.
TEST_F(NodensTest, TheFirstThreeBallsHomeChargeHimAndTheFourthEndsTheChannelEvenWhenAFifthFollows) {
  const Ref<PluggableEnemy> boss = AddEnemy(R"({
    "base": "Enemy/Goblin",
    "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "ThunderAttackState"}},
    "/Channel": {"BossCThunderStateController": {"chargeFxs": ["Fx1", "Fx2", "Fx3"], "duration": 100, "timeDecision": "AI/Timed", "defaultNextState": "ChaseState"},
      "/Fx1": {"base": "Boss/Nodens/Charge", "active": false}, "/Fx2": {"base": "Boss/Nodens/Charge", "active": false},
      "/Fx3": {"base": "Boss/Nodens/Charge", "active": false}}})",
                                            kForward * 3.0f, {});
  ASSERT_TRUE(RunUntilIn(*boss, "ThunderAttackState"));
  const auto charges = [&] {
    std::string shown;
    for (const char* fx : {"Channel/Fx1", "Channel/Fx2", "Channel/Fx3"})
      shown += boss->Self().Find(fx)->Active() ? "+" : "-";
    return shown;
  };
  BossCThunderStateController& channel = Channel(*boss);
  // Two balls arriving in the frame of the fourth make a fifth, whose charge would lie past the three.
  for (const char* expected : {"+--", "++-", "+-+", "+--", "+--"}) {
    channel.CollectAction(*StrayBall());
    EXPECT_EQ(charges(), expected) << channel.CollectedBalls();
  }
  EXPECT_TRUE(channel.EnhancedState());
  ASSERT_TRUE(RunUntilIn(*boss, "ChaseState", 0.1f));
  EXPECT_EQ(charges(), "---");
}

// Nobody touches the balls, which start 40 units away, so the two waves pass without enough of
// them arriving.
TEST_F(NodensTest, TooFewBallsHomeLeaveHimStunnedAtTheEndOfTheWaves) {
  const Ref<PluggableEnemy> boss = AddEnemy(R"({
    "base": "Enemy/Goblin",
    "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "ThunderAttackState"}},
    "/Channel": {"BossCThunderStateController": {
      "ballConfigs": [{"ballTemplates": ["@Boss/GreenThunderBall", "@Boss/RedThunderBall"], "spawnCount": 2, "duration": 1, "effect": ["0.1 call DoThunderBallAttack"]}],
      "ballDistance": 40, "ballAngleConfig": [60], "ballWaveConfig": [2], "dizzyDuration": 2.5, "commonEffect": ["0 call PrepareBallAttack"],
      "duration": 100, "timeDecision": "AI/Timed", "defaultNextState": "ChaseState"}}})",
                                            kForward * 3.0f, {});
  ASSERT_TRUE(RunUntilIn(*boss, "ThunderAttackState"));
  // Serves as wait and check in one: 2.9 seconds go by without a stun. With the 0.2 allowed below,
  // the stun must begin about three seconds after the channel.
  EXPECT_FALSE(RunUntilIn(*boss, "DizzyState", 2.9f));
  EXPECT_EQ(Channel(*boss).ThunderBalls().size(), 3u);
  ASSERT_TRUE(RunUntilIn(*boss, "DizzyState", 0.2f));
  // The channel's balls go with it.
  EXPECT_TRUE(Scenes::FindComponents<BossThunderBall>().empty());
  // The stun is set to 2.5 seconds, so it must still hold after 2.3.
  EXPECT_FALSE(RunUntil([&] { return !boss->Hsm().In("DizzyState"); }, 2.3f));
}

// The balls are put out in two ways, the green by the hero's presence and the red by a blow, and
// only the second loss may end the lesson.
TEST_F(NodensTest, TheLessonEndsInAStunOnceTheHeroHasPutOutEveryBall) {
  const Ref<PluggableEnemy> boss = AddEnemy(R"({
    "base": "Enemy/Goblin",
    "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "TutorialState"}},
    "/Lesson": {"BossCTutorialStateController": {
      "greenBallBullet": "@Boss/Nodens/StillGreenBall", "redBallBullet": "@Boss/Nodens/StillRedBall", "greenCount": 1, "redCount": 1,
      "angle": 90, "ballDistanceRange": [4, 4], "dizzyDuration": 2, "effect": ["0.2 call DoAttack"], "defaultNextState": "DizzyState"}}})",
                                            kForward * 6.0f, {});
  ASSERT_TRUE(RunUntil([] { return Scenes::FindComponents<BossThunderBall>().size() == 2; }));
  // A second of waiting shows that the balls keep their place and that the lesson does not end by
  // itself.
  RunFor(1);
  const Ref<BossThunderBall> green = Scenes::FindComponent<GreenThunderBall>();
  const Ref<BossThunderBall> red = Scenes::FindComponent<RedThunderBall>();
  // Both ends of the distance range are 4, which leaves only one correct distance.
  EXPECT_NEAR(glm::distance(green->Self().Position(), boss->Self().Position()), 4, 0.01f);
  EXPECT_TRUE(boss->Hsm().In("TutorialState"));

  hero->Self().SetPosition(WithY(green->Self().Position(), 0));
  // The reference turns false once its object is destroyed, so this waits for the ball to be gone.
  ASSERT_TRUE(RunUntil([&] { return !green; }));
  EXPECT_TRUE(boss->Hsm().In("TutorialState"));
  red.As<combat::IDamageable>()->Damage(combat::DamageArgs{.sender = hero->Self()}.Clone());
  EXPECT_TRUE(RunUntilIn(*boss, "DizzyState", 0.1f));
}

// The same channel runs at stage 0 and at stage 1, so only the stage can account for the falling
// thunder.
TEST_F(NodensTest, RingsTakeTurnsAndFallingThunderComesOnlyInItsStage) {
  const auto channel = [&](int stage) {
    const Ref<PluggableEnemy> boss = AddEnemy(R"({
      "base": "Enemy/Goblin",
      "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "ThunderAttackState"}},
      "/Channel": {"BossCThunderStateController": {
        "rangeConfigs": [{"maxDistance": 3, "attackInterval": 0.3, "effect": ["0 fx A"]}, {"minDistance": 3, "maxDistance": 6, "attackInterval": 0.3, "effect": ["0 fx B"]}],
        "thunderFallingStage": 1, "thunderCountConfig": [2], "thunderAngleConfig": [90], "thunderDistanceRange": [2, 3], "thunderTemplate": "@Boss/Thunder",
        "commonEffect": ["0 call PrepareRangeAttack", "0.2 call PrepareFallingAttack"], "duration": 100, "timeDecision": "AI/Timed", "defaultNextState": "ChaseState"},
        "/A": {"base": "Boss/Nodens/Mark", "active": false, "ParticleDestroyer": {"duration": 0.1, "onlyDisable": true}},
        "/B": {"base": "Boss/Nodens/Mark", "active": false, "ParticleDestroyer": {"duration": 0.1, "onlyDisable": true}}}})",
                                              kForward * 8.0f, {});
    // Set straight after the boss is added, while the spawn state has yet to hand over to the
    // channel.
    boss->SetAttackStage(stage);
    return boss;
  };

  const Ref<PluggableEnemy> calm = channel(0);
  std::string rings;
  std::map<std::string, bool> shown;
  RunUntil(
      [&] {
        for (const char* ring : {"A", "B"}) {
          const bool on = calm->Self().Find(std::string("Channel/") + ring)->Active();
          // Adds a letter only when a mark turns on. Marks go out after 0.1 seconds and rings
          // follow at 0.3, so each showing is seen as a new one.
          if (on && !std::exchange(shown[ring], on)) rings += ring;
          // Needed for the frames in which the mark is off: the exchange above is skipped then,
          // and the next showing would go unnoticed.
          shown[ring] = on;
        }
        return false;
      },
      3);
  // Guards the loop below, which would pass on an empty or very short record.
  ASSERT_GE(rings.size(), 6u);
  for (size_t turn = 1; turn < rings.size(); ++turn) EXPECT_NE(rings[turn], rings[turn - 1]) << rings;
  EXPECT_TRUE(Scenes::FindComponents<FallingThunder>().empty());
  // The searches cover the whole scene, so the calm boss must not share it with the next one.
  Destroy(calm->Self());

  channel(1);
  EXPECT_TRUE(RunUntil([] { return Scenes::FindComponents<FallingThunder>().size() == 2; }, 2));
}

// Two separate parts: a leaper that is removed after landing, then a new boss for each distance of
// the shock wave.
TEST_F(NodensTest, TheLeapLandsShortOfTheHeroAndTheShockWaveReachesOnlyThoseNear) {
  const Ref<PluggableEnemy> leaper = AddEnemy(R"({
    "base": "Enemy/Goblin",
    "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "Leap"}},
    "/Leap": {"BossCJumpAttackStateController": {
      "attackStateName": "Leap", "prepareTime": 0.3, "rotateSpeed": 10, "targetOffset": -2, "moveCurve": [[0, 0], [1, 1]],
      "duration": 1, "timeDecision": "AI/Timed", "defaultNextState": "Rest"}},
    "/Rest": {"StateController": {}}})",
                                              kForward * 7.0f + kRight * 2.0f, {});
  ASSERT_TRUE(RunUntilIn(*leaper, "Rest"));
  // The offset of -2 ends the leap two units before the hero, measured on the ground.
  EXPECT_NEAR(glm::distance(Flat(leaper->Self().Position()), Flat(hero->Self().Position())), 2, 0.2f);
  Destroy(leaper->Self());

  // One distance lies inside the wave's reach of 3 and the other outside it.
  for (const float distance : {2.5f, 4.0f}) {
    SCOPED_TRACE(distance);
    // Read anew in each round, since the hero keeps the loss from the round before.
    const float health = hero->HP();
    const Ref<PluggableEnemy> boss = AddEnemy(R"({
      "base": "Enemy/Goblin",
      "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "ThunderEndState"}},
      "/Channel": {"BossCThunderStateController": {"targetTags": ["Player"], "rangeAttackLayer": ["Player"], "rangeDamage": {"attackType": "AllArea"}}},
      "/End": {"BossCThunderEndStateController": {"thunderState": "../Channel", "maxDistance": 3, "effect": ["0.1 call DoRangeAttack"],
        "duration": 0.5, "timeDecision": "AI/Timed", "defaultNextState": "Rest"}},
      "/Rest": {"StateController": {}}})",
                                              kForward * distance, {.attackPoint = 7});
    // Rest comes after 0.5 seconds, well past the attack called at 0.1, so the blow has been dealt
    // by the time it is measured.
    ASSERT_TRUE(RunUntilIn(*boss, "Rest"));
    EXPECT_EQ(health - hero->HP(), distance < 3 ? 7 : 0);
    Destroy(boss->Self());
    RunFor(1);
  }
}

// The state lasts 0.1 seconds and the storm 1000, so the two have to end separately. The dead
// state names the storm among its routine tasks, which ties the storm's end to the death.
TEST_F(NodensTest, AStormOutlivesItsStateButEndsWithTheBossLeavingNoBoltOrBlowBehind) {
  const Ref<PluggableEnemy> boss = AddEnemy(R"({
    "base": "Enemy/Goblin",
    "/SpawnState": {"FixedTargetDissoveInStateController": {"defaultNextState": "ThunderFallingState"}},
    "/Storm": {"ThunderFallingStateController": {
      "thunderCountConfig": [6], "thunderAngleConfig": [50], "thunderDurationConfig": [1000], "thunderDistanceRange": [0, 1.5],
      "thunderTemplate": "@Boss/Thunder", "effect": ["0 call PrepareFallingAttack"], "duration": 0.1, "timeDecision": "AI/Timed", "defaultNextState": "Rest"}},
    "/Rest": {"StateController": {}},
    "/DeadState": {"DissovleDeadStateController": {"routineTask": ["../Storm"]}}})",
                                            kForward * 1.0f, {.hp = 10, .attackPoint = 5});
  // A plain reference into the boss, read for the last time shortly after the death and not after
  // the long wait.
  const auto& storm = *boss->Self().Find("Storm")->GetComponent<ThunderFallingStateController>();
  ASSERT_TRUE(RunUntilIn(*boss, "Rest"));
  RunFor(0.5f);
  EXPECT_TRUE(storm.IsDoingThunderFalling());
  ASSERT_FALSE(Scenes::FindComponents<FallingThunder>().empty());

  // Felled while the bolts are marked and before they strike.
  hero->SetPlayerInvicinble(0);
  boss->Damage(combat::DamageArgs{.damagePoint = 100, .sender = hero->Self()}.Clone());
  ASSERT_TRUE(boss->IsDead());
  // Taken after the death, so that only harm done by what was left of the storm would show.
  const float health = hero->HP();
  RunFor(0.1f);
  EXPECT_FALSE(storm.IsDoingThunderFalling());
  EXPECT_TRUE(Scenes::FindComponents<FallingThunder>().empty());
  // Long enough for bolts already marked to have struck, had any remained.
  RunFor(3);
  EXPECT_EQ(hero->HP(), health);
  EXPECT_TRUE(Scenes::FindComponents<FallingThunder>().empty());
}

}  // namespace
}  // namespace bosses
