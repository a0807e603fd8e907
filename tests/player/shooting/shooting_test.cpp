/*
 * Fires guns by key, or launches single bullets and beams, and checks which dummies are hurt, by
 * how much, and what the magazine does. Dummies stand north of the hero in the line of fire,
 * beside it or behind the hero, so an empty list of hits says as much as a full one. Distances are
 * in metres from the start position. Where just the hits matter, the magazine is made infinite.
 */
#include "engine/render/renderers/ribbon.h"
#include "player/customization/weapon_config.h"
#include "player/gear_test.h"
#include "player/shooting/beams.h"
#include "player/shooting/flying_bullets.h"

namespace player {
namespace {

using enum WeaponPosition;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes into the hit what it really lost, as an enemy with little health left does.
class Weakling final : public Component, public combat::IDamageable {
  combat::DamageFeedback Damage(const combat::SharedDamage& args) override {
    args->damagePoint = 1;
    return combat::DamageFeedback::Success;
  }
};

class ShootingTest : public GearTest {
 protected:
  // Three frames of the key give one shot. The second afterwards lets the bullet arrive and the
  // shooting end, so that the next call starts anew.
  void ShootOnce() {
    Input::PostKey(Key::K, true);
    Step(3);
    Input::PostKey(Key::K, false);
    RunFor(1);
  }
  // The wall is 0.2 thick, so its near face lies 0.1 before the offset: 3.1 stops a beam at 3.
  void AddWall(Vec3 offset) {
    Spawn(R"({"tag": "Wall", "layer": "Wall", "BoxCollider": {"size": [4, 4, 0.2]}})")->SetPosition(kStart + offset);
  }
  /// Leaves the player's chest northward, for 10 damage.
  Ref<SceneObject> Launch(const std::string& name, float distance) {
    const Ref<SceneObject> bullet = Instantiate(Templates::Load("Bullet/" + name), kStart + kUp, kNoRotation);
    bullet->GetComponent<ICharacterBullet>()->Init(10, distance, 0, 0, hero->Self(), nullptr);
    return bullet;
  }
};

TEST_F(ShootingTest, EveryFirearmHitsForItsDamage) {
  struct Case {
    std::string id;
    int magazine;
    std::vector<float> first, behind, beside;
  };
  // Expected points for the dummy in front, the one behind it and the one at its side. The shotgun
  // sends five pellets of 7. The crossbow and the beam go through the first dummy, while the
  // cannon's burst reaches 1.4 m sideways but not 3 m back.
  const Case cases[] = {{"SubmachineGun_B", 14, {5}, {}, {}},
                        {"Shotgun_A", 4, {7, 7, 7, 7, 7}, {}, {}},
                        {"Crossbow_A", 5, {22}, {22}, {}},
                        {"Cannon_A", 3, {38}, {}, {38}},
                        {"Beam_A", 6, {30}, {30}, {}}};
  const Ref<Dummy> first = AddDummy({0, 0, 1}), behind = AddDummy({0, 0, 4}), beside = AddDummy({-1.4f, 0, 1});
  for (const Case& gun : cases) {
    SCOPED_TRACE(gun.id);
    Equip(GunPosition, gun.id);
    // Otherwise the magazine could refill during the shot's last second and hide the missing
    // bullet.
    hero->attributeConfig.disableBulletRecover = true;
    first->hits = behind->hits = beside->hits = {};
    ShootOnce();
    EXPECT_EQ(first->PointsTaken(), gun.first);
    EXPECT_EQ(behind->PointsTaken(), gun.behind);
    EXPECT_EQ(beside->PointsTaken(), gun.beside);
    EXPECT_EQ(Magazine().CurrentBullet(), gun.magazine - 1);
  }
}

TEST_F(ShootingTest, PooledBulletsHitAgainWhenTheyAreReused) {
  Spawn(R"({"base": "Loot/Managers"})");
  const Ref<Dummy> dummy = AddDummy({0, 0, 3});
  for (const std::string id : {"Crossbow_A", "Cannon_A", "Beam_A"}) {
    Equip(GunPosition, id);
    // The cannon holds three bullets, and four shots are wanted.
    Magazine().SetInfiniteBullet(true);
    dummy->hits.clear();
    // A later shot can fly with a bullet that an earlier one gave back, and it must not remember
    // the dummy as already hit.
    for (int shot = 0; shot < 4; ++shot) ShootOnce();
    // The lantern's glancing ray singes for 2 while it fires; only the shots count here.
    EXPECT_EQ(std::ranges::count_if(dummy->hits, [](const auto& hit) { return hit.damagePoint > 2; }), 4) << id;
  }
}

TEST_F(ShootingTest, AMagazineIsEmptiedAndRefillsOnlyAfterTheShooting) {
  Equip(GunPosition, "Shotgun_A");
  Input::PostKey(Key::K, true);
  RunFor(2);
  EXPECT_EQ(Magazine().BulletCountStr(), "<color=#FBFF00FF><size=45>1</size></color>/4");
  RunFor(4);
  // Empty for some time with the key still down: nothing refills while the shooting goes on.
  EXPECT_EQ(Magazine().CurrentBullet(), 0);
  Input::PostKey(Key::K, false);
  ASSERT_TRUE(RunUntilState("IdleState"));
  // One pass through the states for the whole six seconds, not one for each shot.
  EXPECT_THAT(TakeStates(), ElementsAre("ShootState::PreShootState", "ShootState::ShootingState",
                                        "ShootState::ExitShootState", "IdleState"));

  const ShootConfig& config = hero->shootConfig;
  // Four bullets share `reloadTime`, so the first is due a quarter of it after the idle wait. The
  // checks lie 0.1 s before and after that moment.
  RunFor(config.idleTime + config.reloadTime / 4 - 0.1f);
  EXPECT_TRUE(Magazine().IsBulletEmpty());
  RunFor(0.2f);
  EXPECT_EQ(Magazine().CurrentBullet(), 1);
  RunFor(config.reloadTime * 3 / 4);
  EXPECT_EQ(Magazine().CurrentBullet(), 4);
  EXPECT_EQ(Magazine().State(), ReloadingState::Idle);
}

TEST_F(ShootingTest, AnotherGunKeepsTheFillAndGrantedTimeBecomesBullets) {
  Magazine().SetCurrentBullet(7);
  hero->customization->OnChangeWeaponEvent(GunPosition, Item("Beam_A"), false);
  // The share is kept, not the number: 7 of 14 is half, and half of the new 6 is 3.
  EXPECT_EQ(Magazine().CurrentBullet(), 3);

  // Six bullets in 36 s make 6 s for a bullet.
  hero->shootConfig.reloadTime = 36;
  Magazine().SetCurrentBullet(0);
  Magazine().SetState(ReloadingState::Shooting);
  Magazine().RecoverBullet(2);
  EXPECT_EQ(Magazine().CurrentBullet(), 0);
  Magazine().RecoverBullet(3);
  EXPECT_EQ(Magazine().CurrentBullet(), 1) << "five of six seconds round up, and three are carried over";
  Magazine().SetState(ReloadingState::Reloading);
  Magazine().RecoverBullet(4);
  // The three seconds carried over and these four make 7: one bullet, and 1 s left. The 5.1 s that
  // follow bring it just past 6 for the third.
  EXPECT_EQ(Magazine().CurrentBullet(), 2);
  RunFor(5.1f);
  EXPECT_EQ(Magazine().CurrentBullet(), 3);

  Magazine().SetCurrentBullet(0);
  Magazine().SetInfiniteBullet(true);
  // The count is 0, but an infinite magazine does not ask for it.
  EXPECT_TRUE(Magazine().TryShootBullet());
  EXPECT_EQ(Magazine().BulletCountStr(), ReloadingController::InfiniteDesc);
}

TEST_F(ShootingTest, ABeamDealsItsWholeDamageToEachAndEndsAtAWall) {
  const Ref<Dummy> weak = AddDummy({0, 0, 1}), second = AddDummy({0, 0, 2}), sheltered = AddDummy({0, 0, 4});
  weak->Self().AddComponent<Weakling>();
  // Removes the Dummy component alone. The object stays in the beam's way, and the Weakling now
  // answers for it.
  Destroy(weak);
  AddWall({0, 0, 3.1f});
  Step();

  const Ref<SceneObject> beam = Launch("Beam", 12);
  // The beam dealt its damage at the first Init, so this one must hurt nobody: 99 may not appear
  // below.
  beam->GetComponent<LightBullet>()->Init(99, 12, 0, 0, hero->Self(), nullptr);
  // The Weakling before it wrote 1 into its own hit. The next target must still get the full 10.
  EXPECT_THAT(second->PointsTaken(), ElementsAre(10));
  EXPECT_THAT(sheltered->hits, IsEmpty());
  EXPECT_NEAR(beam->GetComponentInChildren<LineRenderer>()->Points()[1].z, 3, 0.1f);
  RunFor(0.3f);
  EXPECT_FALSE(beam);
}

TEST_F(ShootingTest, AShellBurstsAtItsRangeButNotWhenItsTimeIsUp) {
  const Ref<Dummy> bystander = AddDummy({1.5f, 0, 2});
  // The time runs out long before the range of 9, and then the shell goes without a burst. The
  // second one ends beside the bystander, at its range of 2.
  Launch("Gourd", 9)->GetComponent<BoomBullet>()->lifeTime = 0.15f;
  RunFor(0.5f);
  EXPECT_THAT(bystander->hits, IsEmpty());
  Launch("Gourd", 2);
  RunFor(0.5f);
  EXPECT_THAT(bystander->PointsTaken(), ElementsAre(10));
}

TEST_F(ShootingTest, AReflectedBeamHurtsAlongItsWayBackOnceAnInterval) {
  const Ref<Dummy> behind = AddDummy({0, 0, -2});
  AddWall({0, 0, 2.1f});
  const Ref<SceneObject> beam = Spawn(R"({
    "position": [8, 1, 5], "LineRenderer": {"inWorldSpace": false},
    "ReflectionLineRenderer": {
      "lines": ["."], "maxDistance": 7, "reflectLayer": "Wall", "damage": 4, "damageBoxSize": 0.2,
      "damageInterval": 0.5, "targetLayer": "Enemy", "targetTag": ["Enemy"]
    }
  })");
  RunFor(1.2f);
  // Two intervals of 0.5 s fit into 1.2 s, so the damage comes twice and not on each frame.
  EXPECT_THAT(behind->PointsTaken(), ElementsAre(4, 4));
  const std::vector<Vec3>& points = beam->GetComponent<LineRenderer>()->Points();
  ASSERT_EQ(points.size(), 3u);
  // The wall's face is 2 away. Of the length of 7, that leaves 5 for the way back, which ends 3
  // behind the start.
  EXPECT_NEAR(points[2].z, -3, 0.01f);
}

// While the lantern fires, a ray leaves its muzzle with the beam and glances off the wall ahead, singeing what stands
// on its way back for 2 every 0.3 s; it is gone when the firing ends.
TEST_F(ShootingTest, TheLanternsRayGlancesOffAWallWhileItFires) {
  const Ref<Dummy> behind = AddDummy({0, 0, -2});
  AddWall({0, 0, 2.1f});
  Equip(GunPosition, "Beam_A");
  Magazine().SetInfiniteBullet(true);
  const Ref<SceneObject> ray = hero->customization->gunConfig->lineRenderer->Self().Find("Ray");
  Input::PostKey(Key::K, true);
  RunFor(1);
  EXPECT_TRUE(ray->IsActiveInHierarchy());
  EXPECT_EQ(ray->GetComponent<LineRenderer>()->Points().size(), 3u);
  // The number of hits depends on when the firing begins within the second, so two are enough. All
  // must be 2, since the beam's own damage stops at the wall ahead.
  EXPECT_THAT(behind->PointsTaken(), testing::AllOf(testing::SizeIs(testing::Ge(2u)), testing::Each(2)));
  Input::PostKey(Key::K, false);
  RunFor(1);
  EXPECT_FALSE(ray->IsActiveInHierarchy());
}

}  // namespace
}  // namespace player
