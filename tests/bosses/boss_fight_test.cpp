#include <map>
#include <set>

#include "bosses/boss_parts.h"
#include "bosses/death/barrage.h"
#include "bosses/death/mirror_images.h"
#include "bosses/encounter/boss_battle_controller.h"
#include "bosses/hastur/hastur_grab_states.h"
#include "bosses/thunder/thunder_balls.h"
#include "combat/attacks/attack_box.h"
#include "combat/timeline/timed_strike.h"
#include "dungeon/drops/blueprint_drop_item.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/elements/treasure_box.h"
#include "dungeon/exits/in_game_level_teleporter.h"
#include "dungeon/run/run_shortcuts.h"
#include "enemies/body/pluggable_enemy.h"
#include "game_support/run_test.h"
#include "player/input/game_input.h"

namespace bosses {
namespace {

using combat::DamageArgs;
using enemies::PluggableEnemy;

/// A level's boss fight: the attacks that its boss chooses from in each stage, and what each attack lets loose.
struct Fight {
  int level;
  std::vector<std::set<std::string>> stages;
  std::string boss = "BossMagicBook";
  /// Each stage's attacks take the place of the earlier ones', rather than joining them.
  bool replaces = false;
};

/// What each attack lets loose; of two bosses' attacks of one name, each lets its own loose.
const std::map<std::string, std::set<std::string>> kSummonOf = {
    {"SwordAttackState", {"BossBookBullet"}},
    {"SpearAttackState", {"BossSpearBullet"}},
    {"HammerAttackState", {"BossHammerBullet"}},
    {"ThunderFallingState", {"FallingThunder"}},
    {"ThunderAttackState", {"GreenThunderBall"}},
    {"BarrageAttackState", {"BarrageBullet"}},
    {"MirrorImageState", {"BossAMirrorImage", "HasturMirrorImage"}},
    {"TenacleAttackState", {"BossDTenacle"}}};

class BossFightTest : public dungeon::RunTest, public testing::WithParamInterface<Fight> {
 protected:
  /// What the boss did in one stage, and what was loose meanwhile. Only attacks begun in that stage count.
  struct Watch {
    int stage = 0;
    std::string last;
    std::set<std::string> attacks;
    std::set<std::string> summons;
  };

  /// Notes what the boss has begun since the last look.
  void Observe(PluggableEnemy& boss, Watch& watch) {
    const std::vector<std::string> doing = Doing(boss);
    const std::string key = DoingKey(boss);
    const bool isNew = key != std::exchange(watch.last, key);
    for (size_t depth = 0; depth < doing.size() && isNew && boss.AttackStage() == watch.stage; ++depth) {
      if (IsWatched(doing[depth], depth == 0)) watch.attacks.insert(doing[depth]);
    }
    if (boss.AttackStage() == watch.stage) {
      for (const auto& summon : Loose()) watch.summons.insert(summon);
    }
  }

  /// The boss's state, and the sub-state of a composite, since a sequence of attacks goes under a name of its own.
  static std::vector<std::string> Doing(const PluggableEnemy& boss) {
    const auto& state = boss.Hsm().CurrentState();
    if (!state) return {};
    std::vector<std::string> doing{state->Name()};
    const auto composite = state.As<enemies::CompositeMonoState>();
    if (composite && composite->CurrentState()) doing.push_back(composite->CurrentState()->Name());
    return doing;
  }
  static std::string DoingKey(const PluggableEnemy& boss) { return fmt::format("{}", fmt::join(Doing(boss), "/")); }

  /// Attacks by their names, and the other states that some stage of this fight names.
  static bool IsWatched(const std::string& name, bool isOutermost) {
    const auto& stages = GetParam().stages;
    const bool isNamed = std::ranges::any_of(stages, [&](const auto& stage) { return stage.contains(name); });
    return isNamed || (isOutermost && (name.ends_with("AttackState") || name == "ThunderFallingState"));
  }

  /// Lets the boss fight until it has begun each of those attacks anew and ended the last.
  void FightUntilUsed(PluggableEnemy& boss, const std::set<std::string>& wanted, Watch& watch) {
    RunUntil(
        [&] {
          Observe(boss, watch);
          const std::string state = boss.Hsm().CurrentStateName();
          // The hero meets a boss that comes for it, as a player would, so that it can slam.
          if (state == "ChaseState" && glm::distance(boss.Self().Position(), hero->Self().Position()) > 3) {
            hero->Self().SetPosition(boss.Self().Position() + boss.Self().Forward() * 2.5f);
          }
          return std::ranges::includes(watch.attacks, wanted) && state == "ConfrontationState";
        },
        kLongestStage);
  }

  /// Hurts the boss with the hero's blows, a little at a time, until its health has fallen to that share. Its
  /// tenacity turns the first blows away, until they have broken it. A boss that reaches its next stage meanwhile
  /// may begin that stage's attacks at once, so the watch goes on through the blows.
  void WoundTo(PluggableEnemy& boss, float share, Watch& watch) {
    const float blow = boss.MaxHP() * 0.03f;
    for (int tries = 0; tries < 400 && !boss.IsDead() && boss.HpAmount() > share; ++tries) {
      RunUntil([&] { return Observe(boss, watch), false; }, 0.1f);
      hero->Self().SetForward(Flat(boss.TargetPosition() - hero->TargetPosition()));
      boss.Damage(DamageArgs{.damagePoint = blow, .tenacityDamage = 20, .sender = hero->Self()}.Clone());
    }
  }

  /// Fells it with a blow that carries a bonus of souls, as some weapons' blows do.
  void KillWithBonusSouls(PluggableEnemy& boss) {
    for (int tries = 0; tries < 100 && !boss.IsDead(); ++tries) {
      RunFor(0.1f);
      const auto blow = DamageArgs{.damagePoint = boss.MaxHP(), .tenacityDamage = 20, .sender = hero->Self()}.Clone();
      blow->effectTag = DamageArgs::ExtraDropTag;
      blow->EffectFunction = {hero.Get(), [](Object& receiver, DamageArgs&) {
                                dynamic_cast<dungeon::DropController&>(receiver).dropNumber += kBonusSouls;
                              }};
      boss.Damage(blow);
    }
  }

  /// The names of the boss's weapons, thunder and attack boxes that are still active anywhere.
  std::vector<std::string> Loose() const {
    std::vector<std::string> loose;
    for (const auto& summon : Scenes::FindComponents<Summoned>()) loose.push_back(summon->ClassName());
    for (const auto& strike : Scenes::FindComponents<combat::TimedStrike>()) loose.push_back(strike->ClassName());
    for (const auto& ball : Scenes::FindComponents<BossThunderBall>()) loose.push_back(ball->ClassName());
    for (const auto& bullet : Scenes::FindComponents<BarrageBullet>()) loose.push_back(bullet->ClassName());
    for (const auto& image : Scenes::FindComponents<BossAMirrorImage>()) loose.push_back(image->ClassName());
    for (const auto& image : Scenes::FindComponents<HasturMirrorImage>()) loose.push_back(image->ClassName());
    for (const auto& box : Scenes::FindComponents<combat::AttackBox>()) {
      if (!box->GetComponentInParent<player::PlayerController>()) loose.push_back("AttackBox " + box->Self().Name());
    }
    return loose;
  }

  /// A boss whose attacks come in turns, such as seasons drawn at random, may need a few rounds to show them all.
  static constexpr float kLongestStage = 240;
  static constexpr int kBonusSouls = 7;
};

TEST_P(BossFightTest, RunsFromItsOpeningThroughEveryStageToTheTreasureAndLeavesNothingBehind) {
  const Fight& fight = GetParam();
  StartAt(fight.level, 5);
  hero->SetPlayerInvicinble(10000);
  GoTo("Boss");
  const std::vector<Ref<SceneObject>> wave = AwaitWave();
  ASSERT_EQ(wave.size(), 1u);
  const Ref<PluggableEnemy> boss = wave[0]->GetComponent<PluggableEnemy>();
  const Ref<BossBattleController> director = BossBattleController::Instance();

  // The opening: the camera visits the boss, which cannot be hurt meanwhile, and the player waits.
  ASSERT_TRUE(boss->Hsm().In("SpawnState"));
  EXPECT_EQ(boss->EnemyItemID(), fight.boss);
  EXPECT_EQ(director->BossIconName(), "Intro_" + fight.boss);
  EXPECT_EQ(director->WhiteShadowName(), "Intro_" + fight.boss + "_white");
  EXPECT_FALSE(director->BossName().empty());
  EXPECT_FALSE(director->EnableBossHp());
  Step(5);
  EXPECT_FALSE(player::GameInput::Instance()->EnableInput());
  boss->Damage(DamageArgs{.damagePoint = 100, .sender = hero->Self()}.Clone());
  EXPECT_EQ(boss->HpAmount(), 1);
  ASSERT_TRUE(RunUntil([&] { return !boss->Hsm().In("SpawnState"); }));
  EXPECT_TRUE(director->EnableBossHp());
  EXPECT_TRUE(player::GameInput::Instance()->EnableInput());
  EXPECT_EQ(director->HpFill(), 1);

  // Each stage brings its attacks, and none of a later stage's comes early.
  const std::vector<float> stageStarts = {1, 0.6f, 0.3f};
  std::set<std::string> allowed;
  for (size_t stage = 0; stage < fight.stages.size(); ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    Watch watch{.stage = static_cast<int>(stage), .last = DoingKey(*boss)};
    WoundTo(*boss, stageStarts[stage], watch);
    EXPECT_NEAR(director->HpFill(), boss->HpAmount(), 1e-4f);
    if (fight.replaces) allowed.clear();
    allowed.insert(fight.stages[stage].begin(), fight.stages[stage].end());
    FightUntilUsed(*boss, allowed, watch);
    EXPECT_EQ(watch.attacks, allowed);
    EXPECT_EQ(boss->AttackStage(), static_cast<int>(stage));
    for (const std::string& attack : allowed) {
      if (!kSummonOf.contains(attack)) continue;
      EXPECT_TRUE(std::ranges::any_of(kSummonOf.at(attack), [&](const auto& kind) {
        return watch.summons.contains(kind);
      })) << attack;
    }
  }

  // The death: all that it let loose goes with it, and a chest rises where it was, closed until the death is over.
  Watch last{.stage = boss->AttackStage()};
  WoundTo(*boss, 0.05f, last);
  KillWithBonusSouls(*boss);
  ASSERT_TRUE(boss->IsDead());
  ASSERT_TRUE(RunUntil([&] { return boss->Hsm().In("DeadState"); }, 0.1f));
  RunFor(0.2f);
  EXPECT_THAT(Loose(), testing::IsEmpty());
  Ref<dungeon::TreasureBox> chest;
  ASSERT_TRUE(RunUntil([&] { return chest = Scenes::FindComponent<dungeon::TreasureBox>(), bool(chest); }));
  const Ref<dungeon::DropController> loot = chest->GetComponent<dungeon::DropController>();
  EXPECT_EQ(loot->dropNumber, boss->DropData()->SoulNumber + kBonusSouls) << "the boss's own souls, and the bonus";
  const std::vector<data::DropItemData> bossLoot = loot->dropDataList;
  EXPECT_FALSE(bossLoot.empty());
  hero->Self().SetPosition(WithY(chest->Self().Position(), 0));
  EXPECT_TRUE(director->EnableBossHp());
  bool spiltEarly = false;
  ASSERT_TRUE(RunUntil([&] {
    const bool dying = boss->Hsm().In("DeadState");
    spiltEarly |= dying && !Scenes::FindComponents<dungeon::BlueprintDropItem>().empty();
    return !dying;
  }));
  EXPECT_FALSE(spiltEarly);
  EXPECT_FALSE(director->EnableBossHp());

  // The treasure: the chest opens at a touch once it is out, and spills the boss's loot and its own. A large boss's
  // body has kept the hero off it until now.
  hero->Self().SetPosition(WithY(chest->Self().Position(), 0));
  int souls = 0;
  std::vector<data::DropItemData> spilt;
  ASSERT_TRUE(RunUntil([&] {
    if (loot) souls = loot->dropNumber, spilt = loot->dropDataList;
    return !chest || !chest->Self().Active();
  }));
  EXPECT_GT(souls, boss->DropData()->SoulNumber + kBonusSouls);
  ASSERT_GT(spilt.size(), bossLoot.size());
  for (size_t index = 0; index < bossLoot.size(); ++index) EXPECT_EQ(spilt[index].ItemID, bossLoot[index].ItemID);
  EXPECT_TRUE(RunUntil([&] { return !Scenes::FindComponents<dungeon::BlueprintDropItem>().empty(); }));
  EXPECT_TRUE(run->CurrentRoom()->enemyAllDead);
  EXPECT_THAT(Loose(), testing::IsEmpty());

  // The exit: the floor's way out leads on.
  const dungeon::RoomDataContainer& exit = GoTo("Exit");
  const auto inExit = [&] {
    return std::ranges::any_of(Scenes::FindComponents<dungeon::InGameLevelTeleporter>(), [&](const auto& teleporter) {
      return glm::distance(teleporter->Self().Position(), exit.centerPoint->Position()) < 12;
    });
  };
  EXPECT_TRUE(RunUntil(inExit));
  EXPECT_THAT(Loose(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EachLevel, BossFightTest,
    testing::Values(
        // The book adds its seal in the second stage, and in the last its spears and the hammer that hunts the hero.
        Fight{1,
              {{"SwordAttackState", "NormalAttackState", "ClawAttackState"},
               {"SealAttackState"},
               {"SpearAttackState", "HammerAttackState"}}},
        Fight{2,
              {{"ReapAttackState", "TeleportationState", "SweepAttackState", "CleaveAttackState"},
               {"BarrageAttackState"},
               {"MirrorImageState"}},
              "BossDeath"},
        // Nodens channels at each new stage, and comes out of the channel charged: his blows and leaps
        // are the stronger ones from then on.
        Fight{3,
              {{"JumpAttackState", "NormalAttackState", "ThunderFallingState"},
               {"ThunderAttackState", "EnhanceJumpAttackState", "EnhanceAttackState", "ThunderFallingState"},
               {"ThunderAttackState", "EnhanceJumpAttackState", "EnhanceAttackState", "ThunderFallingState"}},
              "BossNodens",
              true},
        // Hastur's ultimate plays seasons drawn for its stage, each under a name of its own.
        Fight{4,
              {{"TenacleAttackState", "MirrorImageState", "GrabAttackState", "SpringAttackState", "AutumnAttackState"},
               {"SummerAttackState"},
               {"WinterAttackState"}},
              "BossHastur"}),
    [](const testing::TestParamInfo<Fight>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace bosses
