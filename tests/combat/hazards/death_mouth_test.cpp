#include "combat/hazards/death_mouth.h"

#include "combat/attacks/attack_box.h"
#include "dungeon/elements/element.h"
#include "dungeon/waves/enemy_spawner.h"
#include "engine/scene/templates.h"
#include "game_support/run_test.h"

namespace combat {
namespace {

using DeathMouthTest = dungeon::RunTest;

// The mouth of the game's template in a real fight of the Garden: it is made, entered and only then given its record,
// as its room does, so an entry without a record counts as alive.
TEST_F(DeathMouthTest, BitesAStillHeroWhileTheFightLastsAndGoesForGoodAfterIt) {
  StartAt(2, 1);
  dungeon::RoomDataContainer& room = GoTo("Fight");
  const auto enemies = AwaitWave();
  ASSERT_EQ(room.roomState, dungeon::RoomState::Locked);
  // The wave stands aside, alive, so that its blows (and the hero's moments of grace after them) leave the bites alone.
  for (const auto& enemy : enemies) enemy->SetActive(false);

  const Ref<SceneObject> object =
      Instantiate(Templates::Load("Hazard/Mouth"), hero->TargetPosition() + Vec3{3, 0, 0}, kNoRotation);
  const auto mouth = object->GetComponent<DeathMouth>();
  const auto record = std::make_shared<dungeon::Element>();
  mouth->EnterRoom();
  mouth->SetElementOwner(record);
  EXPECT_EQ(mouth->DamagePoint(), 12) << "the plant mouth's attack at the Normal difficulty";

  std::vector<float> bites;
  object->Find("Bite")->GetComponent<AttackBox>()->DamageEvent.Add(
      this, [&](SceneObject&, const SharedDamage& hit) { bites.push_back(hit->damagePoint); });
  ASSERT_TRUE(RunUntil([&] { return mouth->CurrentStateName() == "AttackState"; }, 4)) << "the hero stands still";
  EXPECT_LT(glm::length(Flat(object->Position() - hero->TargetPosition())), 0.1f) << "it leapt under the hero";
  ASSERT_TRUE(RunUntil([&] { return !bites.empty(); }, 2));
  EXPECT_EQ(bites.front(), 12);

  RunFor(3);
  for (const auto& enemy : enemies) dungeon::EnemySpawner::Instance()->RecycleEnemy(enemy);
  WinFight();
  RunFor(0.5f);
  EXPECT_FALSE(object) << "gone with the fight";
  EXPECT_TRUE(record->markDead) << "and its room makes it no more";
}

}  // namespace
}  // namespace combat
