#include "data/config/game_data_set.h"
#include "dungeon/rooms/dungeon_door_trigger.h"
#include "dungeon/rooms/room_reach.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "game_support/run_test.h"

namespace enemies {
namespace {

class SummonerTest : public dungeon::RunTest {
 protected:
  /// A fight room of that level, emptied of its wave, with the hero on one of the places that rooms keep free, and
  /// beyond harm. The other such place is 8 m east of it.
  void EmptyRoomOf(int level, const std::string& difficulty = "Normal") {
    StartAt(level, 1, difficulty);
    hero->SetPlayerInvicinble(1000);
    GoTo("Fight");
    for (const Ref<SceneObject>& body : AwaitWave()) spawner().RecycleEnemy(body);
    hero->Self().SetPosition(Spot());
  }

  Vec3 Spot() const { return run->CurrentRoom()->centerPoint->Position() + Vec3{-4, 0, -3}; }
  dungeon::EnemySpawner& spawner() const { return *dungeon::EnemySpawner::Instance(); }

  Ref<PluggableEnemy> Place(std::string_view kind, Vec3 offset) {
    const Ref<SceneObject> body = spawner().SpawnEnemy(kind, {run->CurrentRoom()->Self(), {}, LookRotation(-offset)});
    body->SetPosition(Spot() + offset);
    Step();
    return body->GetComponent<PluggableEnemy>();
  }

  Ref<SceneObject> FirstLiving(std::string_view kind) const {
    for (const Ref<SceneObject>& body : spawner().CurrentAliveEnemy()) {
      const auto enemy = body->GetComponent<combat::IEnemy>();
      if (enemy->EnemyItemID() == kind && !enemy->IsDead()) return body;
    }
    return nullptr;
  }

  long Living(std::string_view kind) const {
    return std::ranges::count_if(spawner().CurrentAliveEnemy(), [&](const Ref<SceneObject>& body) {
      const auto enemy = body->GetComponent<combat::IEnemy>();
      return enemy->EnemyItemID() == kind && !enemy->IsDead();
    });
  }
};

TEST_F(SummonerTest, EachSummonerBringsItsKindIntoTheRoom) {
  const struct {
    const char* summoner;
    const char* summoned;
    int level;
  } cases[] = {
      {"BiohazardMan", "Slime_B_2", 1},               // coughed up to land ahead of it
      {"SpiderSpawn", "SpiderSpawnSon", 2},           // hatched beside it
      {"ScreamGrass_mature_move", "ChomperSeed", 2},  // sprouted where its seeds land
      {"Mouth_death", "Slime_B_3", 3},                // retched up from its mouth
  };
  for (const auto& [summoner, summoned, level] : cases) {
    SCOPED_TRACE(summoner);
    EmptyRoomOf(level);
    Place(summoner, {8, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return Living(summoned) > 0; }, 25));
  }
}

// The mesh goes on beyond the room's walls, and a pooled thrower once kept the point of its last throw, in whatever
// room that was: a slime landed where no one could reach it, and its room stayed shut.
TEST_F(SummonerTest, AThrowerFacingAWallDropsItsKindWhereTheHeroCanReachIt) {
  EmptyRoomOf(1);
  const Vec3 lift = kUp * 0.5f;
  const auto wall = Physics::Raycast(Spot() + lift, -kRight, 30, LayerMask::Of("Wall"), Triggers::Ignore);
  ASSERT_TRUE(wall);
  const auto thrower = Place("BiohazardMan", WithY(wall->point, 0) + kRight * 0.7f - Spot());
  thrower->Self().SetForward(-kRight);
  thrower->Hsm().ChangeState("SpitState");
  ASSERT_TRUE(RunUntil([&] { return FirstLiving("Slime_B_2") != nullptr; }, 5));
  const Vec3 landed = FirstLiving("Slime_B_2")->Position();
  EXPECT_LT(glm::length(Flat(landed - thrower->Self().Position())), 3);
  EXPECT_TRUE(dungeon::InReach(Spot(), landed));
}

// A thrown slime is no room's and no wave's, and is the harder the harder the level: its row's hit points, times the
// difficulty's number.
TEST_F(SummonerTest, AThrownEnemyIsNoRoomsAndItsHitPointsGrowWithTheDifficulty) {
  for (const char* difficulty : {"Normal", "Legend"}) {
    SCOPED_TRACE(difficulty);
    EmptyRoomOf(1, difficulty);
    const auto thrower = Place("BiohazardMan", {4, 0, 0});
    thrower->Hsm().ChangeState("SpitState");
    ASSERT_TRUE(RunUntil([&] { return FirstLiving("Slime_B_2") != nullptr; }, 5));
    const Ref<SceneObject> slime = FirstLiving("Slime_B_2");
    const int row = run->GetEnemyDifficultyValue();
    const int column = data::GameDataSet::Instance().GetEnemyData("Slime_B_2")->HP.GetValue(row);
    EXPECT_EQ(slime->GetComponent<combat::IEnemy>()->HP(), static_cast<float>(row * column));
    EXPECT_FALSE(slime->Parent()) << "in the scene, and not in the room";
  }
}

// A worm comes up just past its quarry, and the mesh goes on through a doorway: one came up beyond the shut gate of a
// hero who stood in the door, where no one could reach it, and its room stayed shut.
TEST_F(SummonerTest, AWormComesUpOnTheHerosSideOfTheShutDoorThatHeStandsIn) {
  EmptyRoomOf(2);
  dungeon::RoomDataContainer& room = *run->CurrentRoom();
  room.LockDoor(true, false);
  const auto door = std::ranges::find_if(room.doorTriggers, [](const auto& door) { return !door->isLocked; });
  ASSERT_NE(door, room.doorTriggers.end());
  ASSERT_TRUE((*door)->DoorIsLocked());
  const Vec3 doorway = WithY((*door)->Self().Position(), 0);
  const Vec3 inward = Normalized(Flat(room.centerPoint->Position() - doorway));
  const Vec3 stand = doorway + inward * 0.6f;
  hero->Self().SetPosition(stand);
  const auto worm = Place("Wrom", stand + inward * 8.0f - Spot());
  ASSERT_TRUE(RunUntil([&] { return worm->Hsm().In("AttackState"); }, 15));
  EXPECT_TRUE(dungeon::InReach(hero->Self().Position(), worm->Self().Position()));
  EXPECT_LT(glm::distance(Flat(worm->Self().Position()), Flat(hero->Self().Position())), 1.5f);
}

TEST_F(SummonerTest, TheBroodMotherKeepsNoMoreThanThreeSpiderlingsAliveAndHatchesAnotherWhenOneDies) {
  EmptyRoomOf(2);
  Place("SpiderSpawn", {8, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return Living("SpiderSpawnSon") == 3; }, 40));
  RunFor(12);
  EXPECT_EQ(Living("SpiderSpawnSon"), 3);
  for (const Ref<SceneObject>& body : spawner().CurrentAliveEnemy()) {
    const auto enemy = body->GetComponent<PluggableEnemy>();
    if (enemy->EnemyItemID() == "SpiderSpawnSon") {
      enemy->DecreaseHP(1000, combat::GenericAttackType::Poison);
      break;
    }
  }
  ASSERT_TRUE(RunUntil([&] { return Living("SpiderSpawnSon") == 2; }));
  EXPECT_TRUE(RunUntil([&] { return Living("SpiderSpawnSon") == 3; }, 20));
}

TEST_F(SummonerTest, ABadlyHurtGrubBurstsIntoWormlingsThatCountAsItsDeath) {
  EmptyRoomOf(2);
  const auto grub = Place("BigMouthInsect", {3, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return grub->ValidLockState(); }));
  hero->Self().SetForward(kRight);
  grub->Damage(combat::DamageArgs{.damagePoint = grub->HP() * 0.8f, .sender = hero->Self()}.Clone());
  EXPECT_TRUE(RunUntil([&] { return Living("Wrom_group") == 2; }, 3));
  EXPECT_TRUE(grub->IsDead());
}

}  // namespace
}  // namespace enemies
