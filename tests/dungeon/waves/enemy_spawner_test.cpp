/*
 * Drives the spawner of a running floor and checks how many bodies it readies, with which numbers
 * it sends them out and in what condition a used body returns. The tests start a floor first,
 * because the spawner instance and its ObjectPool belong to the run. Readiness is asked of the
 * pool by the kind's template; health and kind are read from the spawned bodies.
 */
#include "dungeon/waves/enemy_spawner.h"

#include "combat/damage/targets.h"
#include "combat/projectiles/fire_ring.h"
#include "combat/projectiles/pirate_mark.h"
#include "dungeon/layout/room_container.h"
#include "engine/render/drawing.h"
#include "engine/scene/templates.h"
#include "foundation/pooling/object_pool.h"
#include "game_support/run_test.h"

namespace dungeon {
namespace {

using EnemySpawnerTest = RunTest;

// The second list asks for 2 goblins, yet the 7 readied before stay. Slime is missing from that
// list and falls from 6 to 0, and Diver ends up as the one reported error.
TEST_F(EnemySpawnerTest, ThePoolOnlyGrowsForAKindAndDropsTheKindsOfTheLastFloor) {
  StartAt();
  EnemySpawner& spawner = *EnemySpawner::Instance();
  const auto ready = [&](const char* path) {
    return spawner.GetComponent<ObjectPool>()->GetPreloadNumber(Templates::Load(path));
  };
  spawner.PreloadRoomEnemy({{"Goblin", 7}, {"Slime", 6}});
  spawner.PreloadRoomEnemy({{"Goblin", 2}, {"Diver", 1}});
  EXPECT_EQ(ready("Enemy/Goblin"), 7);
  EXPECT_EQ(ready("Enemy/Slime"), 0);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Diver"));
}

// As in a window, which draws from the start, the floor readies what it can show while it loads: a kind that first
// shows in the middle of a fight, such as one that is only ever summoned, must not be packed for the device then.
TEST_F(EnemySpawnerTest, AFloorReadiesEveryKindOfItsLevelSoThatNoneIsPackedWhenItFirstShows) {
  Drawing::Capture();
  StartAt(1, 3);
  // Takes in what the room itself still has to pack, so that it is not counted against the first
  // kind below.
  Drawing::Capture();
  EnemySpawner& spawner = *EnemySpawner::Instance();
  for (const EnemySpawner::EnemyConfig& kind : run->roomTemplate->enemyConfig) {
    const Ref<SceneObject> enemy = spawner.SpawnEnemy(kind.type, {.parent = hero->Self(), .localPosition = {1, 0, 0}});
    ASSERT_TRUE(enemy) << kind.type;
    Step();
    Drawing::Capture();
    EXPECT_EQ(Drawing::Statistics().meshesPacked, 0) << kind.type;
    spawner.RecycleEnemy(enemy);
  }
}

TEST_F(EnemySpawnerTest, AnEnemyHasTheNumbersOfItsDifficultyOrOfItsPoint) {
  StartAt(1, 1, "Rarity");
  EnemySpawner& spawner = *EnemySpawner::Instance();
  const auto healthOf = [](const Ref<SceneObject>& enemy) { return enemy->GetComponent<combat::IEnemy>()->HP(); };
  // The row of the difficulty gives 33 * 1.6 = 52.8 health, so 51.8 to 53.8 passes. The point's
  // own enemyHP of 9 must come through exactly.
  EXPECT_NEAR(healthOf(spawner.SpawnEnemy(
                  "Goblin", {.parent = run->CurrentRoom()->centerPoint, .row = run->GetEnemyDifficultyValue()})),
              33 * 1.6f, 1);
  spawner.SpawnEnemys(*Spawn(R"({"/Point": {"EnemySpawnPoint": {"enemyType": "Slime", "enemyHP": 9}}})"));
  // The goblin is still alive at index 0, so the slime of the point is at 1.
  EXPECT_EQ(healthOf(spawner.CurrentAliveEnemy().at(1)), 9);

  EXPECT_FALSE(spawner.SpawnRandomEnemy({"Diver", "Sealpot"}, 1));
  EXPECT_EQ(spawner.SpawnRandomEnemy({"Slime_B"}, 1)->Name(), "Slime_B");
}

TEST_F(EnemySpawnerTest, APooledEnemyComesBackWithoutTheMarksAndFiresOfTheHerosSkills) {
  StartAt();
  EnemySpawner& spawner = *EnemySpawner::Instance();
  const auto spawn = [&] { return spawner.SpawnEnemy("Goblin", {.parent = run->CurrentRoom()->centerPoint}); };
  const Ref<SceneObject> goblin = spawn();
  for (const char* path : {"Projectile/Skill/PirateMark", "Projectile/Skill/FireRing", "Projectile/Skill/Burning"}) {
    Instantiate(Templates::Load(path), goblin->Position(), kNoRotation, goblin);
  }
  // Goes straight back to the pool with the three effects still attached as children.
  spawner.GetComponent<ObjectPool>()->SetFreeObject(goblin);
  // The pool lends its other free goblins first.
  bool back = false;
  // Goblins that turn out to be others are kept out, so each try draws a different one until this
  // body comes up.
  for (int tries = 0; tries < 40 && !back; ++tries) back = spawn() == goblin;
  ASSERT_TRUE(back);
  Step();
  // Inactive children are searched too: an effect that was merely switched off would still fail.
  EXPECT_TRUE(goblin->GetComponentsInChildren<combat::PirateSkillProjectile>(Inactive::Include).empty());
  EXPECT_TRUE(goblin->GetComponentsInChildren<combat::FireProjectile>(Inactive::Include).empty());
  EXPECT_TRUE(goblin->GetComponentsInChildren<combat::MissileSkillFiring>(Inactive::Include).empty());
}

}  // namespace
}  // namespace dungeon
