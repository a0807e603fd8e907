/*
 * Checks the breakable things of a room: when a blow counts, how they fire, explode or poison, and
 * what they report. Put places one from a template and calls EnterRoom on it by hand; Strike hits
 * it in the hero's name, so his position and rotation matter as much as the points.
 */
#include "combat/breakables/breakable_element.h"

#include "../arena.h"
#include "data/config/game_data_set.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"

namespace combat {
namespace {

using enum DamageFeedback;

class BreakableTest : public ArenaTest {
 protected:
  BreakableTest() { data::GameDataSet::Instance().Init(); }

  Ref<BreakableElement> Put(const std::string& name, Vec3 position = {}) {
    const auto element = Place("Breakable/" + name, position)->GetComponent<BreakableElement>();
    element->EnterRoom();
    return element;
  }

  DamageFeedback Strike(BreakableElement& element, float points, GenericAttackType type = GenericAttackType::None) {
    return element.Damage(DamageArgs{.damagePoint = points, .sender = hero->Self(), .attackType = type}.Clone());
  }

  // At z -4 and facing north, he looks at whatever stands near the origin.
  Ref<TrainingDummy> hero = PlaceDummy({0, 0, -4});
};

TEST_F(BreakableTest, ACrateMustBeFacedAndAPotNeedNot) {
  const auto crate = Put("Crate"), pot = Put("Pot", {1, 0, 0});
  hero->Self().SetRotation(Yaw(120));
  EXPECT_EQ(Strike(*crate, 6), Fail);
  EXPECT_EQ(Strike(*crate, 6, GenericAttackType::AllArea), IgnoreAttackFx);
  // 6 points leave 0.6, so the crate has 15 health and the refused blow took nothing; the 9 below
  // finish it.
  EXPECT_FLOAT_EQ(crate->HpAmount(), 0.6f);
  EXPECT_EQ(Strike(*pot, 0), IgnoreAttackFx);
  EXPECT_EQ(Strike(*pot, 0), Fail);

  // 95 degrees off is still accepted, where 120 was not.
  hero->Self().SetRotation(Yaw(95));
  Strike(*crate, 9);
  EXPECT_TRUE(crate->IsDead());
  EXPECT_EQ(reports[data::KPIType::GPEDestroy], 2);
}

TEST_F(BreakableTest, PathsGoRoundACrateOnlyWhileItStands) {
  const Ref<SceneObject> ground = Spawn(R"({"BoxCollider": {}, "NavSurface": {}})");
  ground->SetPosition({0, -0.5f, 0});
  ground->SetLocalScale({20, 1, 20});
  const Vec3 at{3, 0, 3};
  const auto crate = Put("Crate", at);
  ground->GetComponent<NavSurface>()->Bake();
  Step();
  EXPECT_FALSE(Navigation::NearestPoint(at, 0.1f)) << "under the crate";
  // The crate at x 3 stands on the straight line between these points, so the path has to go round
  // it.
  EXPECT_TRUE(Navigation::HasPath({-3, 0, 3}, {6, 0, 3}));

  hero->Self().SetPosition(at - kForward * 1.5f);
  hero->Self().SetRotation(Yaw(0));
  Strike(*crate, 100);
  ASSERT_TRUE(crate->IsDead());
  // The rebake that the crate's own coming asked for may still be under way; this one follows it.
  Step(2 * NavSurface::kRebakeFrames + 1);
  EXPECT_TRUE(Navigation::NearestPoint(at, 0.1f)) << "once it is broken";
}

TEST_F(BreakableTest, AGunBarrelFiresDownToItsLastPointAndIsWholeInItsNextRoom) {
  const auto barrel = Put("GunBarrel");
  EXPECT_EQ(Strike(*barrel, 10, GenericAttackType::Bullet), Success);
  // 10 and 20 make up its whole 30 health, yet it stays on its last point to fire, and the blow of
  // 1 below is what breaks it.
  EXPECT_EQ(Strike(*barrel, 20), IgnoreAttackFx);
  ASSERT_TRUE(RunUntil([&] { return !hero->hits.empty(); }, 5));
  EXPECT_TRUE(hero->hits[0].sender == &barrel->Self());
  Strike(*barrel, 1);
  EXPECT_TRUE(barrel->IsDead());
  barrel->EnterRoom();
  EXPECT_EQ(barrel->HP(), 30);
}

TEST_F(BreakableTest, BombsGoOffInAChainAndTakeEverythingAroundWithThem) {
  std::vector<Ref<BreakableElement>> all;
  for (const float x : {0.0f, 2.0f, 4.0f}) {
    all.push_back(Put("Bomb", {x, 0, 0}));
    all.push_back(Put("PoisonCrate", {x, 0, 1}));
    all.push_back(Put("Crate", {x, 0, -1}));
  }
  // It stands 1.4 metres from the last bomb and 3.2 from the middle one, so its single hit marks
  // the end of the chain, between 3 and 3.6 seconds after the first blow.
  const auto enemy = PlaceDummy({5, 0, 1}, "Enemy");
  Strike(*all[0], 1);
  EXPECT_EQ(Strike(*all[0], 1), Fail);
  RunFor(3);
  EXPECT_TRUE(enemy->hits.empty());
  RunFor(0.6f);
  EXPECT_EQ(enemy->hits.size(), 1);
  EXPECT_TRUE(enemy->GetComponent<BuffController>()->ContainsBuff("PoisonDebuff"));
  // Destroyed elements compare equal to null. Three bombs with two crates each make 9, and the
  // report agrees, so none is counted twice.
  EXPECT_EQ(std::ranges::count(all, nullptr), 9);
  EXPECT_EQ(reports[data::KPIType::GPEDestroy], 9);
}

TEST_F(BreakableTest, WalkingIntoAJarCountsItsTicksAsTheRoomsDoing) {
  Put("PoisonCrate", {0.8f, 0, -4});
  Put("CurseCrate", {-0.8f, 0, -4});
  RunFor(7);
  // Four ticks of 2 and three of 4 drain 20 within the 7 seconds, while both reports come to 4,
  // not 7.
  EXPECT_EQ(hero->drained, 4 * 2 + 3 * 4);
  EXPECT_EQ(reports[data::KPIType::GPEHurt], 4);
  EXPECT_EQ(reports[data::KPIType::GetHurt], 4);
}

}  // namespace
}  // namespace combat
