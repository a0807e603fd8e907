/*
 * Follows a companion robot through a run: it keeps up with the hero, fights, is stored as text
 * and rebuilt from it, and leaves at the exit. Befriend takes the template from the run and the
 * place from the hero, so StartAt has to come first. The tests then watch the robot from three
 * sides: its own state machine, the hero's list of robots and the text that GenerateStorageData
 * writes.
 */
#include "data/models/offers/reward_item_model.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/exits/in_game_level_teleporter.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/robots/intelligent_robot.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game_support/run_test.h"

namespace enemies {
namespace {

class RobotTest : public dungeon::RunTest {
 protected:
  /// As a following character would bring it: beside the hero, and the run's one companion.
  Ref<IntelligentRobot> Befriend(std::string_view name) {
    const Ref<SceneObject> robotTemplate = run->GetNpcItem(name);
    EXPECT_NE(robotTemplate, nullptr) << "the level does not know it";
    const Vec3 beside = hero->TargetPosition() + kRight * 1.5f;
    const auto robot = Instantiate(robotTemplate, beside, kNoRotation)->GetComponent<IntelligentRobot>();
    robot->InitRobot(hero, std::string(name), nullptr);
    // InitRobot is given the hero; the run has to be told of the robot separately.
    run->robotInstitante = robot.As<dungeon::IDungeonSerializer>();
    Step();
    return robot;
  }

  float DistanceToHero(const IntelligentRobot& robot) const {
    return glm::distance(Flat(robot.TargetPosition()), Flat(hero->TargetPosition()));
  }

  float WaveHealth() const {
    float health = 0;
    // Only living bodies count, so a kill takes off whatever health that body had left, and a
    // newcomer adds its own.
    for (const auto& body : dungeon::EnemySpawner::Instance()->CurrentAliveEnemy()) {
      health += body->GetComponent<combat::IEnemy>()->HP();
    }
    return health;
  }
};

TEST_F(RobotTest, ACompanionFollowsTheHeroAndIsBesideItOnTheNextFloor) {
  StartAt();
  const auto robot = Befriend("Sentinel");
  ASSERT_EQ(hero->robots.size(), 1u);
  const Vec3 away = hero->TargetPosition() + kForward * 6.0f;
  // Without a walkable point near the spot, the waits below could fail for want of a path rather
  // than for the robot's behaviour.
  ASSERT_TRUE(Navigation::NearestPoint(away, 0.5f));
  hero->Self().SetPosition(away);
  EXPECT_TRUE(RunUntil([&] { return robot->Hsm().In("MoveState"); }, 2));
  // It stops short of the hero, so the distance is checked too: idling where it was left, about 6
  // metres off, would not pass.
  EXPECT_TRUE(RunUntil([&] { return robot->Hsm().In("IdleState") && DistanceToHero(*robot) < 3.2f; }, 8));

  run->LoadNextLevelRoom();
  RunUntilPlaying();
  ASSERT_TRUE(robot);
  EXPECT_LT(DistanceToHero(*robot), 1.5f);
}

// Each kind from a fresh run, so that what one kind's fight drew from the run's dice does not choose the other's room.
class FightingRobotTest : public RobotTest, public testing::WithParamInterface<const char*> {};

TEST_P(FightingRobotTest, WearsDownTheWaveWhileTheHeroStandsBy) {
  StartAt();
  hero->SetPlayerInvicinble(1000);
  GoTo("Fight");
  const Ref<IntelligentRobot> robot = Befriend(GetParam());
  AwaitWave();
  // Read once the wave has arrived, as bodies that came later would raise the sum and hide the
  // loss.
  const float health = WaveHealth();
  EXPECT_TRUE(RunUntil([&] { return WaveHealth() <= health - 20; }, 20));
  EXPECT_TRUE(robot && !robot->IsDead());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FightingRobotTest, testing::Values("Sentinel", "Spark"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(RobotTest, AContinuedRunBringsItsCompanionBackWholeBesideTheHero) {
  StartAt();
  const auto robot = Befriend("Spark");
  robot->Damage(combat::DamageArgs{.damagePoint = 30}.Clone());
  RunFor(1);
  const auto stored = run->GenerateStorageData();
  const std::string& text = stored->robotStorageData;
  // Spark has 70 hit points, so the 30 taken leave 40 in the record. Befriend gave no reward,
  // which is stored as the text null rather than as an empty string.
  const auto record = JsonExtension::FromJson<IntelligentRobot::StorageData>(text);
  EXPECT_EQ(record.robotItemName, "Spark");
  EXPECT_EQ(record.remainHp, 40);
  EXPECT_EQ(record.rewardItemModelJson, "null");
  // Parsing would accept the keys in any order, so their order in the text is checked separately.
  EXPECT_LT(text.find("robotItemName"), text.find("remainHp"));
  EXPECT_LT(text.find("remainHp"), text.find("rewardItemModelJson"));

  Continue(stored);
  ASSERT_EQ(hero->robots.size(), 1u);
  const auto restored = hero->robots.front().As<IntelligentRobot>();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->Self().Name(), "Spark");
  EXPECT_EQ(restored->HP(), 70) << "the stored record carries no health";
  EXPECT_LT(DistanceToHero(*restored), 1.5f);
}

// The lamplighter's reward travels with her lantern: a run stored on the way must still pay it at the exit.
TEST_F(RobotTest, AContinuedEscortStillCarriesItsReward) {
  for (const data::Reward& reward : {data::Reward{data::ItemType::Fragment, "Fragment_Amber", 2},
                                     data::Reward{data::ItemType::Currency, "Soul_One", 60}}) {
    SCOPED_TRACE(reward.ItemID);
    StartAt();
    const auto given = std::make_shared<data::RewardItemModel>(reward);
    // Befriend has already set the robot up without a reward; this second InitRobot gives it one.
    // What comes back is rebuilt from the stored text, hence the comparison value by value.
    Befriend("Lantern")->InitRobot(hero, "Lantern", given);
    Continue(run->GenerateStorageData());
    ASSERT_EQ(hero->robots.size(), 1u);
    const auto restored = hero->robots.front().As<IntelligentRobot>();
    ASSERT_TRUE(restored && restored->Reward());
    const data::RewardItemModel& kept = *restored->Reward();
    EXPECT_EQ(kept.ItemID(), given->ItemID());
    EXPECT_EQ(kept.GetType(), given->GetType());
    EXPECT_EQ(kept.Count(), given->Count());
    EXPECT_EQ(kept.IconName(), given->IconName());
    EXPECT_EQ(kept.IsFragment(), given->IsFragment());
  }
}

TEST_F(RobotTest, TheEscortFadesAwayAtTheTeleporterAndIsNoLongerTheHerosCompanion) {
  StartAt();
  const auto robot = Befriend("Lantern");
  GoTo("Exit");
  ASSERT_TRUE(RunUntil([&] { return Scenes::FindComponent<dungeon::InGameLevelTeleporter>() != nullptr; }));
  robot->Self().SetPosition(Scenes::FindComponent<dungeon::InGameLevelTeleporter>()->Self().Position());
  EXPECT_TRUE(RunUntil([&] { return robot->Hsm().In("DisappearState"); }, 2));
  // The reference turns false once the robot is destroyed, so it must not be used after this wait.
  EXPECT_TRUE(RunUntil([&] { return !robot; }, 4));
  EXPECT_TRUE(hero->robots.empty());
}

// A player walks onto the exit with the lantern at their heels, where it stops short of the hero and so of the exit:
// the exit takes it over from the hero who brings it, but not one left behind in another room.
TEST_F(RobotTest, TheEscortIsHandedOverByTheHeroWhoStepsOnTheTeleporterWithIt) {
  StartAt();
  const auto robot = Befriend("Lantern");
  GoTo("Exit");
  ASSERT_TRUE(RunUntil([&] { return Scenes::FindComponent<dungeon::InGameLevelTeleporter>() != nullptr; }));
  const Vec3 exit = Scenes::FindComponent<dungeon::InGameLevelTeleporter>()->Self().Position();
  const auto stepTo = [&](float metresBefore) {
    const Vec3 place = exit - kForward * metresBefore;
    EXPECT_TRUE(Navigation::NearestPoint(place, 0.5f)) << metresBefore << " m before the exit is off the paths";
    hero->Self().SetPosition(place);
  };
  // From this same spot the handover works further down, so what prevents it here is that the
  // lantern is still far away.
  stepTo(0.8f);
  EXPECT_FALSE(RunUntil([&] { return robot->Hsm().In("DisappearState"); }, 0.5f)) << "it is rooms away";

  stepTo(5);
  RunFor(0.2f);
  // Fetches the lantern to the hero, 5 metres before the exit, where it must first settle. The
  // step to 0.8 then takes the hero 4.2 metres on without it, so the hero's arrival brings on the
  // handover, not the lantern's.
  robot->ForceClose();
  ASSERT_TRUE(RunUntil([&] { return robot->Hsm().In("IdleState") && DistanceToHero(*robot) < 3; }, 4));
  stepTo(0.8f);
  ASSERT_TRUE(RunUntil([&] { return robot->Hsm().In("DisappearState"); }, 3));
  // The robot still exists while it fades, yet the run already stores an empty text for it.
  EXPECT_EQ(run->GenerateStorageData()->robotStorageData, "") << "a run stored as it fades would bring it back";
}

}  // namespace
}  // namespace enemies
