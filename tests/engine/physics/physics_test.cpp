/*
 * Tests the queries of Physics and the movement of character controllers in a scene with real
 * components. The tests place colliders over a common floor whose top is at y = 0, then ask or
 * move and compare with positions worked out from the shapes. Apart from the test of falling, no
 * frame is stepped: changes to objects must count in the very next call.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsAt, place, "") { return glm::distance(arg, place) < 0.003f; }

class PhysicsTest : public EngineTest {
 protected:
  // Looking for the base class finds whichever collider the text describes.
  template <class T = Collider>
  Ref<T> Place(std::string_view json) {
    return Spawn(json)->GetComponent<T>();
  }
  Ref<CharacterController> PlaceCharacter(Vec3 position) {
    const auto character = Place<CharacterController>(R"({"CharacterController": {}})");
    character->Self().SetPosition(position);
    return character;
  }

  const Ref<Collider> ground = Place(R"({"BoxCollider": {"center": [0, -0.5, 0], "size": [100, 1, 100]}})");
};

TEST_F(PhysicsTest, RaysFindTheNearestSurfaceThatTheFiltersAllow) {
  // A wall without thickness, turned by 45 degrees, still has to be hit.
  const auto wall = Place(R"({"position": [8, 1, 0], "rotation": [0, 45, 0], "BoxCollider": {"size": [0, 2, 6]}})");
  const auto zone = Place(R"({"position": [4, 1, 0], "SphereCollider": {"isTrigger": true}})");
  const auto self = PlaceCharacter({});
  wall->Self().SetLayer(2);

  // The rays start inside the character at the origin, which is not reported. The direction is
  // three times too long here, and the result must not suffer from that.
  EXPECT_EQ(Physics::Raycast(kUp, kRight * 3.0f, 20)->collider, zone);
  EXPECT_EQ(Physics::Raycast(kUp, kRight, 20, LayerMask{1 << 2})->collider, wall);
  const CastHit hit = Physics::Raycast(kUp, kRight, INFINITY, LayerMask::Everything(), Triggers::Ignore).value();
  EXPECT_THAT(hit.point, IsAt(Vec3(8, 1, 0)));
  // The normal points back towards the side that the ray comes from.
  EXPECT_THAT(hit.normal, IsAt(Normalized(Vec3(-1, 0, 1))));
  EXPECT_NEAR(hit.distance, 8, 0.003f);
  // The sphere's surface is at x = 3.5, so a line to 3.4 ends before it and one to 3.6 inside it.
  EXPECT_FALSE(Physics::Linecast(kUp, {3.4f, 1, 0}));
  EXPECT_TRUE(Physics::Linecast(kUp, {3.6f, 1, 0}));
  EXPECT_FALSE(Physics::Linecast(kUp, kUp));
  // The ray starts right on the floor's surface and must find it all the same.
  EXPECT_EQ(Physics::Raycast({}, -kUp, 10)->collider, ground);
}

TEST_F(PhysicsTest, QueriesSeeChangesAtOnceAndKeepTheirOrder) {
  const auto parent = Spawn(R"({"/Crate": {"position": [0, 2, 0], "BoxCollider": {}}})");
  const auto crate = parent->GetComponentInChildren<BoxCollider>();
  const auto ball = Place(R"({"position": [9, 2, 0], "SphereCollider": {}})");
  const auto near = [] { return Physics::OverlapSphere({10, 2, 0}, 1); };

  EXPECT_THAT(near(), ElementsAre(ball));
  parent->SetPosition({12, 0, 0});
  // The crate now begins at x = 11.5, while the searched sphere ends at 11.
  EXPECT_THAT(near(), ElementsAre(ball));
  parent->SetLocalScale({3, 1, 1});
  // Stretched threefold, the crate begins at x = 10.5. It is listed before the ball although it
  // came into reach later, because it was made first.
  EXPECT_THAT(near(), ElementsAre(crate, ball));
  EXPECT_THAT(crate->ClosestPointOnBounds({0, 9, 0}), IsAt(Vec3(10.5f, 2.5f, 0)));
  crate->SetSize(Vec3(0.1f));
  ball->Self().SetPosition(Vec3(NAN));
  EXPECT_THAT(near(), IsEmpty());
  // Turned by 90 degrees, the box's long side lies along x and reaches 12, where the small crate
  // begins at 11.85; unturned it would end at 10.1.
  EXPECT_THAT(Physics::OverlapBox({10, 2, 0}, {0.1f, 0.1f, 2}, Yaw(90)), ElementsAre(crate));
}

TEST_F(PhysicsTest, ABoxSweepListsItsHitsByDistance) {
  const Vec3 along = Yaw(30) * kForward, across = Yaw(30) * kRight;
  // The characters are made from far to near, so a list in order of creation would fail. This one
  // is 0.8 m off the path, within the 0.5 of the box plus the 0.4 of the character.
  const auto far = PlaceCharacter(along * 9.0f + across * 0.8f);
  const auto near = PlaceCharacter(along * 4.0f);
  const auto inside = PlaceCharacter({});
  // At 1 m to the side this one is just missed.
  PlaceCharacter(along * 6.0f + across);
  const std::vector<CastHit> hits = Physics::SweepBox(kUp, Vec3(0.5f), Yaw(30), along, 10);
  ASSERT_EQ(hits.size(), 3u);
  // What the box overlaps at the start comes first.
  EXPECT_EQ(hits[0].collider, inside);
  EXPECT_EQ(hits[1].collider, near);
  // The centres are 4 m apart, less 0.4 and 0.5.
  EXPECT_NEAR(hits[1].distance, 3.1f, 0.003f);
  EXPECT_THAT(Flat(hits[1].point), IsAt(along * 3.6f));
  EXPECT_EQ(hits[2].collider, far);
}

TEST_F(PhysicsTest, ACharacterIsStoppedOnlyByWhatItCanMeet) {
  const auto hero = PlaceCharacter({}), enemy = PlaceCharacter({3, 0, 0});
  const auto door = Place(R"({"position": [6, 1, 0], "BoxCollider": {"size": [1, 2, 4]}})");
  enemy->Self().SetLayer(4);
  const auto reach = [&] {
    // Each attempt starts from the origin, so the results show only what the latest change did.
    hero->Self().SetPosition({});
    hero->Move({10, -10, 0});
    return hero->Self().Position();
  };

  // Two characters stop 0.8 m apart, so the one at 3 m halts the hero at 2.2.
  EXPECT_THAT(reach(), IsAt(kRight * 2.2f));
  EXPECT_THAT(enemy->Self().Position(), IsAt(kRight * 3.0f));
  Physics::IgnoreLayerCollision(0, 4);
  // Past the enemy, the door's face at 5.5 less the radius is what remains.
  EXPECT_THAT(reach(), IsAt(kRight * 5.1f));
  Physics::IgnoreLayerCollision(0, 4, false);
  enemy->IgnoreCollision(*hero);
  door->SetIsTrigger(true);
  // Nothing solid is left in the way: the pair is ignored and a trigger does not block.
  EXPECT_THAT(reach(), IsAt(kRight * 10.0f));
  door->SetIsTrigger(false);
  EXPECT_THAT(reach(), IsAt(kRight * 5.1f));
  hero->SetEnabled(false);
  // A disabled controller does not move at all.
  EXPECT_THAT(reach(), IsAt(Vec3{}));
}

TEST_F(PhysicsTest, OnlyTheVelocityFormFalls) {
  const auto walker = PlaceCharacter({0, 2, 0}), flyer = PlaceCharacter({0, 2, 5});
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // The upward 50 is ignored: height is left to gravity, and 60 frames at 3 m/s make 3 m.
    walker->MoveAtVelocity({3, 50, 0});
    // Move takes a distance, not a speed, and adds no fall: 60 times 0.05 m at the same height.
    flyer->Move(kRight * 0.05f);
  }
  EXPECT_THAT(walker->Self().Position(), IsAt(Vec3(3, 0, 0)));
  EXPECT_THAT(flyer->Self().Position(), IsAt(Vec3(3, 2, 5)));
}

}  // namespace
}  // namespace engine
