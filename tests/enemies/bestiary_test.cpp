/*
 * Sets single enemies against the hero on a stage and checks how each kind appears, warns,
 * strikes, dies and returns from the pool. SummonBody() puts the hero back at the start and takes
 * a body from the fixture's own spawner; the tests then wait for a state of the enemy's state
 * machine, strike through StrikeBody() or Wound(), and read health, positions and active objects.
 * Many of them count frames inside the condition given to RunUntil(), which is how a warning is
 * followed without gaps. Two tests walk the enemy table and skip the rows that have a BossName.
 * The last two play in a whole run and count the small enemies that a felled one leaves.
 */
#include "combat/attacks/attack_box.h"
#include "combat/timeline/timed_strike.h"
#include "data/config/data_manager.h"
#include "data/config/rows/level_rows.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/body/slay_enemies.h"
#include "enemies/simple/simple_enemy.h"
#include "enemies/states/life/spawn_states.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "game_support/enemy_test.h"
#include "game_support/run_test.h"
#include "presentation/motion/animation_player.h"
#include "presentation/particles/particle_lifetime.h"

namespace enemies {
namespace {

using combat::AdditionalEffect;
using combat::DamageArgs;
using enum combat::DamageFeedback;

// The spawner and its pool last for the whole test, so a later summons can get an earlier body
// back. That matters to tests that look for traces of a former life.
class BestiaryTest : public EnemyTest {
 protected:
  // The hero has to outlast the blows of many kinds in a row.
  BestiaryTest() { SetAttribute("Hp", 5000); }

  /// From the run's pool, with the numbers of its row.
  Ref<SceneObject> SummonBody(const std::string& kind, Vec3 offset = {4.5f, 0, 0}) {
    hero->UpdateAttribute(true);
    // Earlier lives may have pushed or dragged the hero away, and the offset is measured from
    // here. With an offset of 4.5 along x the body stands at 4.5 and looks along -x, straight at
    // the hero.
    hero->Self().SetPosition(kStart);
    spawner->InitConfigData({{kind}});
    const Ref<SceneObject> body = spawner->SpawnEnemy(kind, {stage, kStart + offset, LookRotation(-offset)});
    Step();
    return body;
  }
  // For kinds that carry a PluggableEnemy. SimpleEnemy has a component of its own and goes through
  // SummonBody().
  Ref<PluggableEnemy> Summon(const std::string& kind, Vec3 offset = {4.5f, 0, 0}) {
    return SummonBody(kind, offset)->GetComponent<PluggableEnemy>();
  }

  /// Whether it has finished appearing and can be fought.
  static bool Ready(const SceneObject& body) {
    // The body must have one of the two components. A simple enemy has no lock state to ask here,
    // so the states it passes through while appearing are ruled out instead.
    if (const auto pluggable = body.GetComponent<PluggableEnemy>()) return pluggable->ValidLockState();
    const auto simple = body.GetComponent<SimpleEnemy>();
    return !simple->IsDead() && !simple->Hsm().In("PendingState", "SpawnState");
  }

  /// A blow of the hero's, turned toward the body, after the last one's invincibility has run out.
  combat::DamageFeedback StrikeBody(SceneObject& body, DamageArgs args) {
    // The base fixture strikes pluggable enemies; the lines below do the like for the others.
    // Turning the hero matters, since a simple enemy refuses an ordinary hit from a hero who faces
    // away.
    if (const auto pluggable = body.GetComponent<PluggableEnemy>()) return Strike(*pluggable, args);
    RunFor(0.1f);
    hero->Self().SetForward(Flat(body.Position() - hero->TargetPosition()));
    args.sender = hero->Self();
    return body.GetComponent<combat::IDamageable>()->Damage(args.Clone());
  }

  /// Strikes until a blow gets past armour, shield or earth.
  bool Wound(SceneObject& body, DamageArgs blow) {
    // Replaces whatever the caller set, so that armour gives way within the 40 tries. The blow is
    // a copy, and the caller's stays as it was.
    blow.tenacityDamage = 50;
    for (int tries = 0; tries < 40; ++tries) {
      if (StrikeBody(body, blow) == Success) return true;
    }
    return false;
  }
  bool Wound(PluggableEnemy& enemy, DamageArgs blow) { return Wound(enemy.Self(), blow); }

  /// Goes on hitting the corpse until it has gone, and tells how often its loot was drawn. The blows are hard enough
  /// to break a stone that heals.
  int CountDrops(SceneObject& body) {
    // The drop count serves as a telltale: it is set to -1 before each blow, and a draw of loot
    // overwrites it. If the first of three blows draws loot and the others do not, the result is
    // 1. The loop ends when the body is switched off, or after 40 blows.
    int& souls = body.GetComponent<dungeon::DropController>()->dropNumber;
    int drops = 0;
    for (int tries = 0; tries < 40 && body.Active(); ++tries) {
      souls = -1;
      StrikeBody(body, {.damagePoint = 10});
      if (souls != -1) ++drops;
    }
    return drops;
  }

  /// A kind that is born small, and grows to the health of its row.
  static bool Grows(SceneObject& body) { return body.GetComponentInChildren<BornInitStateController>() != nullptr; }

  // Looks for what a death may leave on a pooled body: lost health or tenacity, a controller
  // switched off, a sunken position, a live attack box, the pose of the dead or a half-dissolved
  // figure. These are EXPECTs, so one run reports all the traces that are found.
  static void ExpectUnscathed(SceneObject& body, const data::EnemyData& row) {
    const auto enemy = body.GetComponent<combat::IEnemy>();
    EXPECT_FALSE(enemy->IsDead());
    if (Grows(body)) {
      // The exact health depends on how long it has been growing, so being under half of the row's
      // value is enough to tell a sprout from a grown one.
      EXPECT_LT(enemy->HP(), row.HP.GetValue(1) / 2) << "it has not begun again from a sprout";
    } else {
      EXPECT_EQ(enemy->HP(), row.HP.GetValue(1));
    }
    if (const auto pluggable = body.GetComponent<PluggableEnemy>()) {
      EXPECT_EQ(pluggable->CurrentTenacity(), row.Tenacity.GetValue(1));
    }
    EXPECT_TRUE(body.GetComponent<CharacterController>()->Enabled());
    EXPECT_NEAR(enemy->TargetPosition().y, 0, 0.1f);
    // The search is made without Inactive::Include, so boxes that are merely present but switched
    // off do not count.
    EXPECT_EQ(body.GetComponentInChildren<combat::AttackBox>(), nullptr) << "a box is still on";
    const Ref<Animator> animator = body.GetComponentInChildren<Animator>();
    EXPECT_EQ(animator->CurrentState(3).name, "Null") << "it still lies dead";
    const Ref<Renderer> figure = animator->GetComponent<Renderer>();
    EXPECT_TRUE(figure->Self().IsActiveInHierarchy());
    EXPECT_EQ(figure->Dissolve() + figure->Flash() + figure->Glow(), 0);
  }

  // The first life is wounded, killed and looted; the second must be the same body, unscathed and
  // able to hurt the hero. It ends with the spawner empty, which the next row relies on. The
  // ASSERTs leave just this method, so the caller has to check for fatal failures.
  void PlayTwoLives(const data::EnemyData& row) {
    const Ref<SceneObject> body = SummonBody(row.Name);
    const Ref<combat::IEnemy> enemy = body->GetComponent<combat::IEnemy>();
    ASSERT_TRUE(RunUntil([&] { return Ready(*body); }));
    // A growing kind is measured from what it has reached by now and may gain a little before the
    // blow lands, hence the tolerance of 1 below. For the others the sum must be exact: 40 health
    // less 5 is 35.
    const float unhurt = Grows(*body) ? enemy->HP() : row.HP.GetValue(1);
    ASSERT_TRUE(Wound(*body, {.damagePoint = 5}));
    EXPECT_NEAR(enemy->HP(), unhurt - 5, Grows(*body) ? 1 : 0);
    ASSERT_TRUE(Wound(*body, {.damagePoint = 1000}));
    EXPECT_EQ(CountDrops(*body), 1);
    ASSERT_THAT(spawner->CurrentAliveEnemy(), testing::IsEmpty());
    RunFor(4);

    // A different body would pass the checks below without showing anything about reuse.
    ASSERT_EQ(SummonBody(row.Name), body) << "not the same body";
    ASSERT_TRUE(RunUntil([&] { return Ready(*body); }));
    Step(10);
    ExpectUnscathed(*body, row);
    const float health = hero->HP();
    EXPECT_TRUE(RunUntil([&] { return hero->HP() < health; }, 15));
    // The wait ends in the first frame that costs health, so the loss is that of a single blow and
    // must equal the row's attack.
    EXPECT_EQ(health - hero->HP(), row.AttackPoint.GetValue(1));

    // One that has blown itself up is gone without this.
    Wound(*body, {.damagePoint = 1000, .additionalEffect = AdditionalEffect::KnockBack, .knockDistance = 1});
    CountDrops(*body);  // a stone that would heal is broken too
    EXPECT_TRUE(RunUntil([&] { return spawner->CurrentAliveEnemy().empty(); }));
  }

  const Ref<dungeon::EnemySpawner> spawner =
      Spawn(R"({"ObjectPool": {}, "EnemySpawner": {"enemyPool": "."}})")->GetComponent<dungeon::EnemySpawner>();
};

TEST_F(BestiaryTest, EveryKindFightsDropsOnceAndComesBackCleanFromThePool) {
  using Table = data::EnemyDataContainer;
  const auto table = data::DataManager::Instance().LoadData<Table>(Table::kPath);
  for (const data::EnemyData& row : table->EnemyItems) {
    SCOPED_TRACE(row.Name);
    // Stops at the first kind that fails fatally, since an enemy left standing would disturb the
    // kinds after it.
    if (row.BossName.empty()) ASSERT_NO_FATAL_FAILURE(PlayTwoLives(row));
  }
}

// The sign over its head shows only while it takes aim; a blow that fell after the sign had gone would catch a hero
// who waited for the sign to roll. So from the sign until the blow, every frame shows the sign or a mark on the ground.
TEST_F(BestiaryTest, EveryBlowIsMarkedInEachFrameFromItsSignUntilItFalls) {
  using Table = data::EnemyDataContainer;
  const auto table = data::DataManager::Instance().LoadData<Table>(Table::kPath);
  // On the ground near the enemy, or where it will land: the room holds no other enemy to mark anything.
  const auto isMarkedOnTheGround = [] {
    return std::ranges::any_of(Scenes::FindComponents<presentation::AnimationPlayer>(),
                               [](const Ref<presentation::AnimationPlayer>& mark) {
                                 // A ground mark is known by its Fill/Mark child; other animation
                                 // players in the scene are passed over.
                                 return mark->Self().IsActiveInHierarchy() && mark->Self().Find("Fill/Mark");
                               });
  };
  int blows = 0;
  for (const data::EnemyData& row : table->EnemyItems) {
    if (!row.BossName.empty()) continue;
    SCOPED_TRACE(row.Name);
    const Ref<SceneObject> body = SummonBody(row.Name, {1.6f, 0, 0});
    const Ref<SceneObject> strike = body->Find("AttackState/Strike");
    // The boxes are off until the blow falls, so inactive ones have to be included. A kind without
    // any is felled below without being watched.
    const auto boxes = strike ? strike->GetComponentsInChildren<combat::AttackBox>(Inactive::Include)
                              : std::vector<Ref<combat::AttackBox>>{};
    const auto falls = [&] {
      return std::ranges::any_of(boxes, [](const Ref<combat::AttackBox>& box) { return box->Self().Active(); });
    };
    if (!boxes.empty()) {
      ++blows;
      const Ref<SceneObject> sign = body->Find("Info/Hint");
      const HierarchicalStateMachine& hsm = body->GetComponent<PluggableEnemy>()->Hsm();
      // Longer than the 15 seconds of watching below.
      hero->SetPlayerInvicinble(30);
      bool signed_ = false;
      int unmarked = 0;
      EXPECT_TRUE(RunUntil(
          [&] {
            // A blow that falls before any sign was seen does not end the wait. Once the sign has
            // shown, signed_ stays true: if the sign goes out at frame 20 and the box comes on at
            // frame 30, frames 20 to 29 each need a mark on the ground.
            if (falls()) return signed_;
            signed_ |= sign->Active();
            // Frames outside AttackState are not counted, as no wind-up is running then.
            if (signed_ && hsm.In("AttackState")) unmarked += !sign->Active() && !isMarkedOnTheGround();
            return false;
          },
          15));
      // One frame is allowed for the change from the sign to the mark.
      EXPECT_LE(unmarked, 1) << "frames of the wind-up without a mark";
    }
    // The result is not checked, because the enemy may already have died by its own attack.
    Wound(*body, {.damagePoint = 1000, .additionalEffect = AdditionalEffect::KnockBack, .knockDistance = 1});
    CountDrops(*body);
    ASSERT_TRUE(RunUntil([&] { return spawner->CurrentAliveEnemy().empty(); }));
  }
  // Were the strike boxes to move to another path, each kind would be skipped and the test would
  // pass without looking at anything.
  EXPECT_GT(blows, 10);
}

// A pouncer marks the spot that it will land on while it crouches; the mark stays through the leap and goes as it
// lands.
TEST_F(BestiaryTest, APouncersLandingIsMarkedUntilItLands) {
  const Ref<SceneObject> body = SummonBody("Nighthowler_jump", {4, 0, 0});
  const Ref<SceneObject> paws = body->Find("AttackState/Strike/Paws");
  ASSERT_TRUE(paws);
  hero->SetPlayerInvicinble(30);
  // The mark is lent by the effects' pool, which keeps its instances under a holder of the same name.
  const auto isMarked = [] {
    return std::ranges::any_of(Scenes::FindComponents<presentation::ParticleDestroyer>(),
                               [](const Ref<presentation::ParticleDestroyer>& fx) {
                                 // Found by component and name together; the name alone would also
                                 // match the pool's holder.
                                 return fx->Self().Name() == "Landing" && fx->Self().IsActiveInHierarchy();
                               });
  };
  ASSERT_TRUE(RunUntil(isMarked, 15));
  int unmarked = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Asked before the count, so the landing frame itself needs no mark.
        if (paws->Active()) return true;
        unmarked += !isMarked();
        return false;
      },
      3));
  EXPECT_EQ(unmarked, 0);
  Step(2);
  EXPECT_FALSE(isMarked()) << "the mark outlives the landing";
}

// The ember spirit bursts where it falls, most often beside the hero who felled it: the spot is marked on the ground
// from the fall until the burst, for longer than a hero needs to walk out of it.
TEST_F(BestiaryTest, ABurstingDeathIsMarkedForLongEnoughToStepOutOfIt) {
  const Ref<SceneObject> body = SummonBody("LavaFog", {1.2f, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return Ready(*body); }));
  const Ref<SceneObject> dying = body->Find("DeadState");
  const float health = hero->HP();
  ASSERT_TRUE(Wound(*body, {.damagePoint = 1000}));
  // Measured in seconds of game time, not in frames, so the limits below hold at any frame rate.
  float unmarked = 0, marked = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The burst is recognised by the health it costs, so the hero stays where he is and takes
        // it.
        if (hero->HP() < health) return true;
        const bool shown = std::ranges::any_of(
            dying->Children(), [](const Ref<SceneObject>& part) { return part->Active() && part->Find("Fill/Mark"); });
        (shown ? marked : unmarked) += Time::Delta();
        return false;
      },
      3));
  EXPECT_LT(unmarked, 0.05f);
  // The time to cover 1.8 units at the hero's speed. At a speed of 6 that is 0.3 s, and the mark
  // would have to show for more than 0.6 s.
  const float walkOut = 1.8f / hero->attributeConfig.moveSpeed;
  EXPECT_GT(marked, walkOut + 0.3f) << "time to see the mark and walk out of it";
  EXPECT_NEAR(health - hero->HP(), 9, 0.01f);
}

TEST_F(BestiaryTest, AKillInTheFrameOfAStaggerIsStillADeath) {
  const auto goblin = Summon("Goblin");
  ASSERT_TRUE(RunUntilIn(*goblin, "ChaseState"));
  Strike(*goblin, {.damagePoint = 1});
  // No frame runs between the blow and the loss of health, so the stagger and the death reach the
  // state machine together. The death has to win, or the goblin would stay among the living with
  // no health.
  goblin->DecreaseHP(1000, combat::GenericAttackType::Poison);
  EXPECT_TRUE(RunUntil([&] { return spawner->CurrentAliveEnemy().empty(); }));
}

TEST_F(BestiaryTest, AnEnemyThatHasLostItsTargetPatrolsUntilItSeesTheHero) {
  const auto goblin = Summon("Goblin");
  // Nothing gives the target back from outside, so reaching AttackState shows that the goblin
  // found the hero by itself.
  goblin->SetCurrentTarget(nullptr);
  ASSERT_TRUE(RunUntilIn(*goblin, "PatrolState"));
  EXPECT_TRUE(RunUntilIn(*goblin, "AttackState"));
}

TEST_F(BestiaryTest, TheDefendersDoorTurnsABlowIntoAShove) {
  const auto defender = Summon("GoblinDefender");
  ASSERT_TRUE(RunUntilIn(*defender, "ShieldDefenseState", 20));
  EXPECT_EQ(Strike(*defender, {.damagePoint = 10, .tenacityDamage = 10}), Fail);
  // The short limit ties the attack to the blow just refused, rather than to the defender's usual
  // round.
  EXPECT_TRUE(RunUntilIn(*defender, "AttackState", 0.4f));
}

TEST_F(BestiaryTest, TheMagicianReappearsBehindTheHeroButNeverBeyondTheRoom) {
  const auto magician = Summon("Diver_magician");
  const auto sideAfterVanishing = [&] {
    EXPECT_TRUE(Wound(*magician, {.damagePoint = 1}));
    EXPECT_TRUE(RunUntilIn(*magician, "ReturnState"));
    // Negative when the magician stands on the far side of the hero from where it was summoned, at
    // +4.5.
    return magician->TargetPosition().x - hero->TargetPosition().x;
  };
  EXPECT_LT(sideAfterVanishing(), -3);

  // The magician is now on the negative side, and the next blow turns the hero toward it, so
  // behind him means the positive side. The wall stands there, and the magician must stay at a
  // negative offset instead of passing it.
  Spawn(R"({"layer": "Wall", "position": [10, 1, 5], "BoxCollider": {"size": [1, 2, 12]}, "NavExclusion": {}})");
  EXPECT_LT(sideAfterVanishing(), 0);
}

TEST_F(BestiaryTest, TheStatueFliesWhenItIsLeftBehindAndThenFightsOn) {
  const auto statue = Summon("Nightbane_stonestatue", {6, 0, 0});
  ASSERT_TRUE(RunUntil([&] {
    // Set back in each frame, so that it cannot close the distance on foot before it decides to
    // fly.
    statue->Self().SetPosition(kStart - kRight * 6.0f);
    return statue->Hsm().In("CenterMoveState");
  }));
  ASSERT_TRUE(RunUntilIn(*statue, "ChaseState"));
  EXPECT_GT(statue->TargetPosition().x, kStart.x) << "it has passed over the hero";
  EXPECT_TRUE(RunUntilIn(*statue, "AttackState", 15));
}

TEST_F(BestiaryTest, ABudGrowsBackToTheHealthOfItsRowAtItsPaceAndNoFurther) {
  const auto bud = Summon("ChomperSeed", {9, 0, 0});
  const float full = bud->MaxHP();
  const float pace = (full - 8) / 10;  // from a sprout's 8 to its row's health in 10 s
  ASSERT_TRUE(RunUntilIn(*bud, "GrowthState"));
  const Ref<SceneObject> model = bud->Self();
  const float sprout = bud->HP();
  EXPECT_LT(model->LocalScale().x, 0.5f);
  RunFor(2);
  // Of the 2 seconds, 1.6 are spent growing. A row with 50 health would give a pace of 4.2 a
  // second and a gain of 6.72.
  EXPECT_NEAR(bud->HP(), sprout + pace * (2 - 0.4f), 0.5f) << "it waits 0.4 s before it grows";
  ASSERT_TRUE(RunUntil([&] { return bud->HP() >= full; }, 20));
  // A further second at the same pace would show clearly if the growth did not stop at full
  // health.
  RunFor(1);
  EXPECT_LT(bud->HP(), full + 0.1f);
  EXPECT_NEAR(model->LocalScale().x, 1, 0.01f);
}

TEST_F(BestiaryTest, TheWardensHookDragsAHeroInButComesBackEmptyWhenTheHeroSidesteps) {
  const auto warden = Summon("Wardenry", {5.5f, 0, 0});
  ASSERT_TRUE(RunUntilIn(*warden, "HookState"));
  // Its way is marked on the ground from the first frame of the aim until the hook flies.
  const Ref<SceneObject> aim = warden->Self().Find("HookState/Aim"), chain = warden->Self().Find("Hook/Chain");
  ASSERT_TRUE(aim && chain);
  int unmarked = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The active chain means that the hook is flying, so the frame it appears in is no longer
        // counted as aiming.
        if (chain->Active()) return true;
        unmarked += !aim->Active();
        return false;
      },
      2));
  EXPECT_EQ(unmarked, 0);
  EXPECT_TRUE(RunUntilState("DizzyState", 2));
  ASSERT_TRUE(RunUntilIn(*warden, "AttackState", 2));
  EXPECT_LT(glm::distance(warden->TargetPosition(), hero->TargetPosition()), 2.5f) << "the hero was not dragged in";

  ASSERT_TRUE(RunUntilIn(*warden, "ConfrontationState", 3));
  // Both are put back at their first distance, since the drag has brought them together.
  hero->Self().SetPosition(kStart);
  warden->Self().SetPosition(kStart + kRight * 5.5f);
  ASSERT_TRUE(RunUntilIn(*warden, "HookState", 20));
  RunFor(0.72f);
  // The aim runs along x and the hero steps 3 units off that line. Returning to ConfrontationState
  // with the hero not dizzy means that the hook has missed.
  hero->Self().SetPosition(hero->TargetPosition() + kForward * 3.0f);
  EXPECT_TRUE(RunUntilIn(*warden, "ConfrontationState", 2));
  EXPECT_NE(StateName(), "DizzyState");
}

// The hook flies over low things, such as water and crates, and catches the hero behind them; it must not drag him
// through them.
TEST_F(BestiaryTest, TheWardensHookNeverDragsAHeroThroughWhatStandsBetween) {
  const auto warden = Summon("Wardenry", {5.5f, 0, 0});
  Spawn(R"({"tag": "Wall", "layer": "Wall", "BoxCollider": {"size": [0.3, 0.6, 4]}})")
      ->SetPosition(kStart + Vec3{2, 0.3f, 0});
  ASSERT_TRUE(RunUntilIn(*warden, "HookState"));
  ASSERT_TRUE(RunUntilState("DizzyState", 2));
  RunFor(1);
  // The wall's centre is 2 units from the start and half its depth is 0.15, which puts its near
  // face at 1.85. Less 0.38, and with 0.01 of slack, the hero may get no further than 1.48.
  EXPECT_LT(hero->TargetPosition().x, kStart.x + 2 - 0.15f - 0.38f + 0.01f);
}

TEST_F(BestiaryTest, TheSimpleEnemysShieldSoaksWholeHitsAndTheOneThatBreaksItCostsNoHealth) {
  const Ref<SceneObject> body = SummonBody("SimpleEnemy");
  const auto ogre = body->GetComponent<SimpleEnemy>();
  ASSERT_TRUE(RunUntil([&] { return Ready(*body); }));
  const float health = ogre->HP();
  EXPECT_EQ(StrikeBody(*body, {.damagePoint = 5, .tenacityDamage = 20}), TenacityDefense);
  // What this blow has left over after breaking the shield is not carried into health; the third
  // blow is the first to cost the full 5.
  EXPECT_EQ(StrikeBody(*body, {.damagePoint = 5, .tenacityDamage = 20}), TenacityDefense) << "this one breaks it";
  EXPECT_EQ(ogre->HP(), health);
  EXPECT_EQ(StrikeBody(*body, {.damagePoint = 5, .tenacityDamage = 20}), Success);
  EXPECT_EQ(ogre->HP(), health - 5);
}

// The ogre's slam is marked on the floor while it winds up, and the mark goes when the blow falls on the hero beside
// it, slam after slam.
TEST_F(BestiaryTest, TheOgresSlamIsMarkedOnlyWhileItWindsUp) {
  const Ref<SceneObject> body = SummonBody("SimpleEnemy", {2, 0, 0});
  const auto ogre = body->GetComponent<SimpleEnemy>();
  const Ref<SceneObject> mark = body->Find("Blows/Warn");
  const Ref<SceneObject> blow = body->Find("Blows/Slam");
  ASSERT_TRUE(mark && blow);
  // One record for each slam, from the frame its state begins to the last frame of that state.
  struct Slam {
    int markedBeforeBlow = 0, markedAfterBlow = 0;
    bool fell = false;
    float healthBefore = 0, healthAfter = 0;
  };
  std::vector<Slam> slams;
  int markedElsewhere = 0;
  bool slamming = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        const bool slamsNow = ogre->Hsm().In("SkillAttackState");
        // Opens a record in the first frame of the state, while slamming still holds the answer of
        // the frame before.
        if (slamsNow && !slamming) slams.push_back({.healthBefore = hero->HP()});
        slamming = slamsNow;
        if (!slamming) {
          markedElsewhere += mark->Active();
          // Asked between slams, so the second one has been recorded to its end by the time the
          // wait is over.
          return slams.size() >= 2;
        }
        Slam& slam = slams.back();
        slam.fell |= blow->Active();
        // Since fell stays true once set, a frame that shows both the mark and the blow counts as
        // after the blow and fails the test.
        if (mark->Active()) ++(slam.fell ? slam.markedAfterBlow : slam.markedBeforeBlow);
        // Overwritten in each frame, so what remains is the health at the slam's end.
        slam.healthAfter = hero->HP();
        return false;
      },
      60));
  for (const Slam& slam : slams) {
    EXPECT_GT(slam.markedBeforeBlow, 0);
    EXPECT_TRUE(slam.fell);
    EXPECT_EQ(slam.markedAfterBlow, 0);
    EXPECT_LT(slam.healthAfter, slam.healthBefore) << "the blow falls on the hero";
  }
  EXPECT_EQ(markedElsewhere, 0);
}

// A hit from a hero who faces away is refused, unless it is sent all round the hero, as the skills' rings, blades,
// pages and spears are: those hurt an ogre at the hero's back.
TEST_F(BestiaryTest, TheSimpleEnemyAtTheHerosBackTakesOnlyWhatIsSentAllRound) {
  const Ref<SceneObject> body = SummonBody("SimpleEnemy", {2, 0, 0});
  const auto ogre = body->GetComponent<SimpleEnemy>();
  ASSERT_TRUE(RunUntil([&] { return Ready(*body); }));
  const float tenacity = ogre->CurrentTenacity();
  ASSERT_GT(tenacity, 0);
  const auto fromBehind = [&](combat::AdditionalEffect effect) {
    RunFor(0.1f);
    // From the body to the hero, the reverse of what StrikeBody() does, so that the hero turns his
    // back.
    hero->Self().SetForward(Flat(hero->TargetPosition() - body->Position()));
    DamageArgs blow{.damagePoint = 5, .tenacityDamage = 1, .sender = hero->Self()};
    blow.additionalEffect = effect;
    return body->GetComponent<combat::IDamageable>()->Damage(blow.Clone());
  };
  EXPECT_EQ(fromBehind(combat::AdditionalEffect::None), Fail);
  // A refused hit must not wear the shield down either; the one sent all round costs exactly its 1
  // point of tenacity.
  EXPECT_EQ(ogre->CurrentTenacity(), tenacity);
  EXPECT_EQ(fromBehind(combat::AdditionalEffect::AllArea), TenacityDefense);
  EXPECT_EQ(ogre->CurrentTenacity(), tenacity - 1);
}

// A pot counts as dead once its fuse is lit, so whatever comes then must not leave it walking on and its room shut.
TEST_F(BestiaryTest, APotWhoseFuseIsLitDiesWhateverStrikesItThen) {
  // One type that could pull the pot into another state, and one plain blow. Both hits are
  // accepted, and the pot must still be gone within 8 seconds.
  for (const auto attackType : {combat::GenericAttackType::Dizzy, combat::GenericAttackType::None}) {
    const auto pot = Summon("Sealpot", {2, 0, 0});
    ASSERT_TRUE(RunUntilIn(*pot, "AttackState", 10));
    EXPECT_EQ(Strike(*pot, {.damagePoint = 1, .attackType = attackType}), Success);
    EXPECT_TRUE(RunUntil([&] { return spawner->CurrentAliveEnemy().empty(); }, 8));
    RunFor(2);
  }
}

TEST_F(BestiaryTest, TheHoundGoesUnderBurstsOutAtTheHeroAndSpringsBackToWhereItsLeapBegan) {
  const auto dog = Summon("Dog", {6, 0, 0});
  ASSERT_TRUE(RunUntilIn(*dog, "UndergroundState"));
  EXPECT_FALSE(dog->Animator().Self().Active());
  EXPECT_EQ(dog->Self().Layer(), Layers::Find("GroundEnemy"));
  // While underground the figure is hidden and the body is on another layer, and a direct blow is
  // refused.
  EXPECT_EQ(Strike(*dog, {.damagePoint = 5}), Fail);

  ASSERT_TRUE(RunUntilIn(*dog, "JumpAttackState"));
  EXPECT_EQ(dog->Self().Layer(), Layers::Find("Enemy"));
  const Vec3 leapStart = dog->TargetPosition();
  // A dot product above 0.95 allows about 18 degrees between its facing and the line to the hero.
  EXPECT_GT(glm::dot(dog->Self().Forward(), Normalized(Flat(hero->TargetPosition() - leapStart))), 0.95f);
  ASSERT_TRUE(RunUntilIn(*dog, "FireState"));
  EXPECT_GT(glm::distance(dog->TargetPosition(), leapStart), 2) << "it has leapt";
  const float health = hero->HP();
  ASSERT_TRUE(RunUntilIn(*dog, "FleeState"));
  EXPECT_LT(hero->HP(), health) << "the fire did not reach the hero";
  ASSERT_TRUE(RunUntil([&] { return !dog->Hsm().In("FleeState"); }));
  EXPECT_LT(glm::distance(Flat(dog->TargetPosition()), Flat(leapStart)), 0.3f);
  // The figure is a child that can move apart from the body, so a body in the right place does not
  // yet mean that the figure is.
  EXPECT_LT(glm::length(dog->Animator().Self().LocalPosition()), 0.05f) << "its figure is not back on its feet";
}

TEST_F(BestiaryTest, TheEyeFiresOnlyAtAHeroWhoHoldsStillAndItsBeamRunsOutAlongTheGround) {
  const auto eye = Summon("Eye_death", {6, 0, 0});
  ASSERT_TRUE(RunUntilIn(*eye, "ConfrontationState"));
  float angle = 0;
  // Here running out of time is the success: the eye must not attack for 5 seconds while the hero
  // keeps circling.
  EXPECT_FALSE(RunUntil(
      [&] {
        angle += 2 * Time::Delta();  // about 1.4 m in each half second
        hero->Self().SetPosition(kStart + Vec3(std::cos(angle), 0, std::sin(angle)) * 1.5f);
        return eye->Hsm().In("AttackState");
      },
      5));

  ASSERT_TRUE(RunUntilIn(*eye, "AttackState", 1.5f));
  const float health = hero->HP();
  const Ref<SceneObject> beam = eye->Self().Find("Model/Beam");
  // With the next wait this places the beam's start between 0.9 and 1.15 seconds into the attack.
  RunFor(0.9f);
  EXPECT_FALSE(beam->Active()) << "the beam came before its warning had run";
  RunFor(0.25f);
  ASSERT_TRUE(beam->Active());
  const float reach = beam->GetComponent<BoxCollider>()->Size().z;
  RunFor(0.3f);
  // The beam's box lengthens along z while it runs out, by more than 2 units in these 0.3 seconds.
  EXPECT_GT(beam->GetComponent<BoxCollider>()->Size().z, reach + 2);
  EXPECT_TRUE(RunUntil([&] { return hero->HP() < health; }, 0.6f));
}

TEST_F(BestiaryTest, TheSpriteGrassSleepsUntilItSeesTheHeroAndDiesMoreSlowlyAsAFlowerThanAsABud) {
  // Returns the seconds from the killing blow until the spawner has no living enemy. Each call
  // summons a grass, makes sure that it sleeps, and wakes it into a flower if asked.
  const auto lifeOf = [&](bool bloom) {
    const auto grass = Summon("SpriteGrass", {12, 0, 0});
    grass->SetCurrentTarget(nullptr);
    EXPECT_TRUE(RunUntilIn(*grass, "SleepState"));
    RunFor(1.5f);
    EXPECT_TRUE(grass->Hsm().In("SleepState")) << "it woke for a hero out of sight";
    if (bloom) {
      // Brings the hero from 12 units away to 5, near enough for the grass to see him.
      hero->Self().SetPosition(grass->TargetPosition() - kRight * 5.0f);
      EXPECT_TRUE(RunUntilIn(*grass, "GrowState", 2));
      EXPECT_TRUE(RunUntilIn(*grass, "AttackState", 2));
    }
    EXPECT_TRUE(Wound(*grass, {.damagePoint = 1000}));
    float seconds = 0;
    // The comma adds the time of each frame before the question is asked, so the condition doubles
    // as the clock.
    RunUntil([&] { return seconds += Time::Delta(), spawner->CurrentAliveEnemy().empty(); });
    return seconds;
  };
  EXPECT_GT(lifeOf(true), lifeOf(false) + 0.3f);
  EXPECT_LT(lifeOf(false), 1.5f) << "the next life begins as a bud";
}

TEST_F(BestiaryTest, TheGargoyleHealsBackFromStoneIfLeftAloneAndFallsOnlyWhenTheStoneBreaks) {
  const auto gargoyle = Summon("Nightbane_stonestatue");
  ASSERT_TRUE(RunUntil([&] { return gargoyle->ValidLockState(); }));
  ASSERT_TRUE(Wound(*gargoyle, {.damagePoint = 1000}));
  ASSERT_TRUE(RunUntilIn(*gargoyle, "DeadState", 1));
  EXPECT_TRUE(gargoyle->IsDead());
  // While it is stone IsDead() is true although HP() is above zero, so health alone does not tell
  // whether a gargoyle is down.
  EXPECT_GT(gargoyle->HP(), 0) << "a stone begins with health of its own";
  ASSERT_TRUE(RunUntilIn(*gargoyle, "ConfrontationState", 30));
  EXPECT_FALSE(gargoyle->IsDead());
  EXPECT_EQ(gargoyle->HP(), gargoyle->MaxHP());
  EXPECT_TRUE(gargoyle->Animator().Self().Active());

  ASSERT_TRUE(Wound(*gargoyle, {.damagePoint = 1000}));
  ASSERT_TRUE(RunUntilIn(*gargoyle, "DeadState", 1));
  // The first blow on the stone breaks it, before it has had time to heal.
  EXPECT_EQ(StrikeBody(gargoyle->Self(), {.damagePoint = 1000}), Success);
  ASSERT_TRUE(RunUntilIn(*gargoyle, "CrumbleState", 0.2f));
  EXPECT_FALSE(gargoyle->Animator().Self().Active());
  EXPECT_EQ(StrikeBody(gargoyle->Self(), {.damagePoint = 1000}), Fail) << "the rubble turned back to stone";
  EXPECT_TRUE(RunUntil([&] { return spawner->CurrentAliveEnemy().empty(); }, 3));
}

TEST_F(BestiaryTest, AWormComesUpJustPastTheHeroOnTheLineFromWhereItWasAndBurstsOut) {
  const auto worm = Summon("Wrom", {8, 0, 0});
  ASSERT_TRUE(RunUntilIn(*worm, "EmergeState"));
  const Vec3 from = Flat(worm->TargetPosition());
  const Vec3 quarry = Flat(hero->TargetPosition());
  ASSERT_TRUE(RunUntilIn(*worm, "AttackState", 2));
  const Vec3 at = Flat(worm->TargetPosition());
  EXPECT_NEAR(glm::distance(at, quarry), 0.8f, 0.3f);
  // Positive when the worm came up past the hero. Coming from 8 with the hero at 0, it gives
  // (-0.8) * (-8) = 6.4 at -0.8, but -6.4 if it comes up at 0.8, short of him.
  EXPECT_GT(glm::dot(at - quarry, quarry - from), 0) << "not beyond the hero";
  const float health = hero->HP();
  EXPECT_TRUE(RunUntil([&] { return hero->HP() < health; }, 1.5f));
}

TEST_F(BestiaryTest, TheGulpingWormsGobHangsOverTheHeroUnderItsMarkAndThenDrops) {
  const auto worm = Summon("Wrom_macrophage", {6, 0, 0});
  ASSERT_TRUE(RunUntilIn(*worm, "SpitState", 20));
  Ref<combat::TimedStrike> gob;
  ASSERT_TRUE(RunUntil([&] { return gob = Scenes::FindComponent<combat::TimedStrike>(), bool(gob); }, 1));
  // The strike itself lies on the ground at the hero's place; the ball is a child of it, and its
  // local height is what falls.
  EXPECT_LT(glm::distance(Flat(gob->Self().Position()), Flat(hero->TargetPosition())), 0.5f);
  const Ref<SceneObject> ball = gob->Self().Find("Gob");
  RunFor(0.4f);
  // Still above 6 after 0.4 seconds and below 0.5 after a full second, so the drop falls within
  // the 0.6 seconds between.
  EXPECT_GT(ball->LocalPosition().y, 6) << "it fell before its mark had been shown";
  RunFor(0.6f);
  EXPECT_LT(ball->LocalPosition().y, 0.5f);
}

using SlimeRunTest = dungeon::RunTest;

TEST_F(SlimeRunTest, ASlimeDiesIntoTwoSmallOnesThatKnowTheirKind) {
  StartAt();
  GoTo("Fight");
  AwaitWave();
  dungeon::EnemySpawner& spawner = *dungeon::EnemySpawner::Instance();
  const auto smallOnes = [&] {
    return std::ranges::count(spawner.CurrentAliveEnemy(), "Slime_B", [](const Ref<SceneObject>& body) {
      return body->GetComponent<PluggableEnemy>()->EnemyItemID();
    });
  };
  // The wave of the room may hold small slimes of its own, so the increase is what counts.
  const auto before = smallOnes();
  const Ref<SceneObject> slime = spawner.SpawnEnemy("Slime", {run->CurrentRoom()->centerPoint, {6, 0, 0}});
  Step();
  // Takes health away directly, so no hit has to land and no armour gets in the way.
  slime->GetComponent<PluggableEnemy>()->DecreaseHP(1000, combat::GenericAttackType::Poison);
  ASSERT_TRUE(RunUntil([&] { return !slime->Active(); }));
  // Both must be on the spawner's list by the frame in which the slime is switched off.
  EXPECT_EQ(smallOnes(), before + 2);
}

TEST_F(SlimeRunTest, AFelledGargoyleCallsSeaSlimeletsFromItsStone) {
  StartAt(3);
  GoTo("Fight");
  AwaitWave();
  dungeon::EnemySpawner& spawner = *dungeon::EnemySpawner::Instance();
  const auto slimelets = [&] {
    return std::ranges::count(spawner.CurrentAliveEnemy(), "Slime_B_3", [](const Ref<SceneObject>& body) {
      return body->GetComponent<PluggableEnemy>()->EnemyItemID();
    });
  };
  const auto before = slimelets();
  const Ref<PluggableEnemy> gargoyle =
      spawner.SpawnEnemy("Nightbane_stonestatue", {run->CurrentRoom()->centerPoint, {4, 0, 0}})
          ->GetComponent<PluggableEnemy>();
  // Waits until it can be fought, so that the loss of health does not fall into its appearance.
  ASSERT_TRUE(RunUntil([&] { return gargoyle->ValidLockState(); }));
  gargoyle->DecreaseHP(1000, combat::GenericAttackType::Poison);
  ASSERT_TRUE(RunUntil([&] { return gargoyle->Hsm().In("DeadState"); }, 1));
  // Leaves the stone time to call its slimelets; the gargoyle itself is not struck in the
  // meantime.
  RunFor(1.5f);
  EXPECT_EQ(slimelets(), before + 2);

  // The shortcut that slays a room's enemies breaks the stone too, rather than waiting for it to heal.
  EXPECT_TRUE(RunUntil([&] { return SlayEnemies(), !gargoyle->Self().Active(); }, 4));
}

}  // namespace
}  // namespace enemies
