/*
 * Tests path queries and agents on a small scene of boxes, from whose measures most expected
 * values follow. The fixture builds the scenery and a surface, but there is no mesh until a test
 * calls Bake(). Later changes reach the mesh in two ways: through another Bake(), which counts at
 * once, or through a carving obstacle, whose effect shows only after kRebakeFrames + 1 steps.
 * Agents are given a destination and then driven by Step, RunFor or RunUntil.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/character_controller.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Both room points have z = 6, so a low wall lies on the straight line between them and a route
// must bend through the corridor around z = 0.
constexpr Vec3 kWestRoom{-6, 0, 6};
constexpr Vec3 kEastRoom{36, 0, 6};
constexpr Vec3 kIsland{0, 0, 18};

/// Two rooms of 20 m with a corridor between them, a block in the western one, and an island to the north.
class NavigationTest : public EngineTest {
 protected:
  // The floor spans x -10 to 40 and z -10 to 10, with its top at y = 0. The island begins at z =
  // 15, which leaves a gap of 5 m. The low walls fill x 10 to 20 except for z -2 to 2, so the
  // corridor is 4 m wide and the rooms meet nowhere else.
  NavigationTest() {
    AddBox({15, -0.5f, 0}, {50, 1, 20});
    AddBox(kIsland - kUp * 0.5f, {6, 1, 6});
    for (const float side : {-1.0f, 1.0f}) AddBox({15, 0.3f, side * 6}, {10, 0.6f, 8});
    AddBox({2, 3, 2}, {5, 6, 5})->SetRotation(Yaw(20));
  }

  // The collider keeps its default size, so the scale alone gives the box its measures in metres.
  Ref<SceneObject> AddBox(Vec3 center, Vec3 size) {
    const Ref<SceneObject> box = Spawn(R"({"BoxCollider": {}})");
    box->SetPosition(center);
    box->SetLocalScale(size);
    return box;
  }
  template <class T>
  Ref<T> Place(Vec3 position) {
    // The position is set before the component is added, so an agent or obstacle already stands in
    // its place when it joins.
    const Ref<SceneObject> object = SceneObject::Create("Walker");
    object->SetPosition(position);
    return object->AddComponent<T>();
  }
  static float Distance(const Ref<Component>& walker, Vec3 to) { return glm::distance(walker->Self().Position(), to); }

  // As a member this is made before the constructor's body adds the boxes. That does no harm,
  // because the scenery is gathered by Bake(), which the tests call later.
  const Ref<NavSurface> surface = Place<NavSurface>({});
};

TEST_F(NavigationTest, FindsPointsOnTheFloorOnly) {
  // Without a mesh the queries answer with nothing instead of failing.
  EXPECT_FALSE(Navigation::NearestPoint(kWestRoom, 1));
  EXPECT_FALSE(Navigation::HasPath(kWestRoom, kEastRoom));
  surface->Bake();

  // The second argument limits the distance in height too: 0.8 m above the floor is within 1 m of
  // it, 1.2 m is not.
  EXPECT_LT(glm::distance(Navigation::NearestPoint(kWestRoom + kUp * 0.8f, 1).value(), kWestRoom), 0.001f);
  EXPECT_FALSE(Navigation::NearestPoint(kWestRoom + kUp * 1.2f, 1));
  // The block's faces are 2.5 m from its centre, so a search of 2 m cannot reach the floor
  // outside.
  EXPECT_FALSE(Navigation::NearestPoint({2, 0, 2}, 2)) << "inside the block";
  EXPECT_FALSE(Navigation::NearestPoint({15, 0.6f, 6}, 2)) << "on a low wall";
  // The wall face is at z = 2, but the mesh ends about half a metre before it, which leaves room
  // for an agent's body.
  EXPECT_NEAR(Navigation::NearestPoint({15, 0, 2.2f}, 1).value().z, 1.5f, 0.15f);
  EXPECT_TRUE(Navigation::HasPath(kWestRoom, kEastRoom));
  EXPECT_FALSE(Navigation::HasPath(kWestRoom, kIsland));

  // The mesh goes with its surface, though the destruction is given a frame to take effect.
  Destroy(surface);
  Step();
  EXPECT_FALSE(Navigation::NearestPoint(kWestRoom, 1));
}

TEST_F(NavigationTest, OnlySolidSceneryClosesACorridor) {
  // Every door stands in the middle of the corridor, and those with a depth of 4 fill it from wall
  // to wall. The flag tells whether the way stays open. The third box hangs from y = 2.5 to 3.5,
  // high enough to walk under, and the exclusion in the fourth also covers the collider on its
  // child.
  const std::pair<const char*, bool> doors[] = {
      {R"({"BoxCollider": {"size": [0.05, 2, 4]}})", false},
      {R"({"BoxCollider": {"size": [1, 2, 4], "isTrigger": true}})", true},
      {R"({"BoxCollider": {"size": [1, 1, 4], "center": [0, 3, 0]}})", true},
      {R"({"NavExclusion": {}, "/Lock": {"BoxCollider": {"size": [1, 2, 4]}}})", true},
      {R"({"NavObstacle": {}, "BoxCollider": {"size": [1, 2, 4]}})", true},
      {R"({"CharacterController": {"radius": 2}})", true}};
  for (const auto& [json, isOpen] : doors) {
    const Ref<SceneObject> door = Spawn(json);
    door->SetPosition({15, 0, 0});
    surface->Bake();
    EXPECT_EQ(Navigation::HasPath(kWestRoom, kEastRoom), isOpen) << json;
    // The door is switched off so that the next bake finds only the next door.
    door->SetActive(false);
  }
}

// A stall set up in a room after the floor was baked, and taken down again: the mesh is cut around it for as long as
// it stands, and only a carving one has any effect on the mesh. Each change is built on a worker and takes over a fixed
// number of frames later; the old mesh serves until then.
TEST_F(NavigationTest, ACarvingObstacleIsCutOutOfTheMeshWhileItStands) {
  surface->Bake();
  const Ref<SceneObject> plain = Spawn(R"({"NavObstacle": {}, "BoxCollider": {"size": [1, 2, 4]}})");
  plain->SetPosition({15, 0, 0});
  // This obstacle fills the corridor but does not carve, so the path through it remains.
  Step();
  EXPECT_TRUE(Navigation::HasPath(kWestRoom, kEastRoom));
  EXPECT_TRUE(Navigation::NearestPoint({-6, 0, 2}, 1)) << "before the stall";

  const Ref<SceneObject> stall =
      Spawn(R"({"NavObstacle": {"carve": true}, "/Body": {"BoxCollider": {"size": [3, 1.2, 2]}}})");
  stall->SetPosition({-6, 0, 2});
  // After exactly kRebakeFrames steps the old mesh still answers; the step after that brings in
  // the new one.
  Step(NavSurface::kRebakeFrames);
  EXPECT_TRUE(Navigation::NearestPoint({-6, 0, 2}, 1)) << "while the worker builds";
  Step();
  EXPECT_FALSE(Navigation::NearestPoint({-6, 0, 2}, 1)) << "under the stall";
  // The stall reaches to z = 3, so a point at z = 4 keeps its floor.
  EXPECT_TRUE(Navigation::NearestPoint({-6, 0, 4}, 0.1f)) << "beside it";
  EXPECT_TRUE(Navigation::HasPath(kWestRoom, kEastRoom));
  // Only the squares under the stall are built again: a whole floor's bake would be a visible hitch.
  const auto rebuilt = [] { return NavWorld::Instance().Mesh()->BuiltTileCount(); };
  const int squares = NavWorld::Instance().Mesh()->TileCount();
  // The floor must consist of several squares, or the upper limit of four rebuilt ones would prove
  // nothing. Four is as many as meet at one corner.
  EXPECT_GE(squares, 8);
  EXPECT_GE(rebuilt(), 1);
  EXPECT_LE(rebuilt(), 4);

  stall->SetActive(false);
  Step(NavSurface::kRebakeFrames + 1);
  EXPECT_TRUE(Navigation::NearestPoint({-6, 0, 2}, 0.1f));
  EXPECT_LE(rebuilt(), 4);
  surface->Bake();
  // A bake of unchanged scenery takes over the squares it has, so none counts as built.
  EXPECT_EQ(rebuilt(), 0) << "nothing changed";
  EXPECT_EQ(NavWorld::Instance().Mesh()->TileCount(), squares);
  // Coming and going while a rebake is under way: the last state wins.
  stall->SetActive(true);
  Step();
  Destroy(stall);
  // Time enough for two rebakes in a row, each kRebakeFrames + 1 steps: the one under way when the
  // stall goes, and one that follows it.
  Step(2 * NavSurface::kRebakeFrames + 2);
  EXPECT_TRUE(Navigation::NearestPoint({-6, 0, 2}, 0.1f)) << "once it is gone";
}

// A rebake cuts obstacles into the scenery of the last bake, so that paths change only where an obstacle came or went;
// a bake of the whole floor sees everything, and drops a rebake under way.
TEST_F(NavigationTest, ARebakeChangesOnlyWhereTheObstaclesAre) {
  surface->Bake();
  const Ref<SceneObject> door = Spawn(R"({"BoxCollider": {"size": [1, 2, 4]}})");
  door->SetPosition({15, 0, 0});
  const Ref<SceneObject> stall = Spawn(R"({"NavObstacle": {"carve": true}, "BoxCollider": {"size": [3, 1.2, 2]}})");
  stall->SetPosition({-6, 0, 2});
  Step(NavSurface::kRebakeFrames + 1);
  // The stall shows that the rebake has taken place, so the open corridor below is not just a mesh
  // that is still waiting.
  EXPECT_FALSE(Navigation::NearestPoint({-6, 0, 2}, 1));
  EXPECT_TRUE(Navigation::HasPath(kWestRoom, kEastRoom)) << "the wall that is no obstacle waits for a bake";

  stall->SetActive(false);
  // This step sets off a rebake from the older scenery, which does not know the door. The bake
  // that follows must discard it.
  Step();
  surface->Bake();
  EXPECT_FALSE(Navigation::HasPath(kWestRoom, kEastRoom));
  EXPECT_TRUE(Navigation::NearestPoint({-6, 0, 2}, 0.1f));
  // With the step before the bake this makes kRebakeFrames + 1, the moment at which the discarded
  // rebake would have taken over and opened the corridor again.
  Step(NavSurface::kRebakeFrames);
  EXPECT_FALSE(Navigation::HasPath(kWestRoom, kEastRoom)) << "the dropped rebake had no wall";
  EXPECT_TRUE(Navigation::NearestPoint({-6, 0, 2}, 0.1f)) << "and no stall to come back";
}

// A barrier that carves closes the corridor while it stands, as a room's door does in a fight: an agent bound east
// waits before it and walks on once it falls, and the western room is walked as before all the while.
TEST_F(NavigationTest, AnAgentWaitsAtACarvingBarrierAndWalksOnOnceItFalls) {
  surface->Bake();
  const Vec3 westSouth{-6, 0, -6};
  // The mesh is fetched anew on each call, because a rebake puts another one in its place.
  const auto rebuilt = [] { return NavWorld::Instance().Mesh()->BuiltTileCount(); };
  const auto agent = Place<NavAgent>(kWestRoom);
  agent->SetDestination(westSouth);
  // With a mesh in place the path is there as soon as the destination is set, so its length can be
  // read without a step.
  const float aroundTheBlock = agent->RemainingDistance();
  agent->SetDestination(kEastRoom);

  const Ref<SceneObject> barrier = Spawn(R"({"NavObstacle": {"carve": true}, "BoxCollider": {"size": [1, 2, 4]}})");
  barrier->SetPosition({15, 0, 0});
  Step(NavSurface::kRebakeFrames + 1);
  EXPECT_FALSE(Navigation::HasPath(kWestRoom, kEastRoom));
  EXPECT_TRUE(Navigation::HasPath(kWestRoom, westSouth));
  EXPECT_LE(rebuilt(), 4) << "only the squares about the barrier, of " << NavWorld::Instance().Mesh()->TileCount();
  RunFor(8);
  // The barrier's near face is at x = 14.5 and the corridor begins at x = 10, so the agent has
  // gone in and stopped just short of it.
  EXPECT_THAT(agent->Self().Position().x, testing::AllOf(testing::Gt(12), testing::Lt(14.6f)));

  const auto walker = Place<NavAgent>(kWestRoom);
  walker->SetDestination(westSouth);
  EXPECT_NEAR(walker->RemainingDistance(), aroundTheBlock, 0.01f) << "the same way round the block";
  // This agent was needed for the length of its path only, and disabled it takes no part in what
  // follows.
  walker->SetEnabled(false);

  barrier->SetActive(false);
  Step(NavSurface::kRebakeFrames + 1);
  EXPECT_TRUE(Navigation::HasPath(kWestRoom, kEastRoom));
  EXPECT_LE(rebuilt(), 4);
  EXPECT_TRUE(RunUntil([&] { return Distance(agent, kEastRoom) < 0.05f; }, 8));
}

TEST_F(NavigationTest, AgentsMadeBeforeTheBakeCrossBothWaysAroundAnObstacle) {
  const auto eastbound = Place<NavAgent>(kWestRoom), westbound = Place<NavAgent>(kEastRoom);
  // The obstacle stands on the route: a line from the corridor's mouth, near (20, 1.5), to the
  // eastern point at (36, 6) passes x = 28 at about z = 3.75.
  const auto obstacle = Place<NavObstacle>({28, 0, 3.7f});
  eastbound->SetDestination(kEastRoom);
  westbound->SetDestination(kWestRoom);
  Step(5);
  // A destination set before there is a mesh is kept as pending, and the bake lets the agents set
  // off without being told again.
  EXPECT_TRUE(eastbound->PathPending());
  surface->Bake();

  float closest = INFINITY;
  EXPECT_TRUE(RunUntil(
      [&] {
        const Vec3 other = westbound->Self().Position(), post = obstacle->Self().Position();
        // The condition doubles as a probe: each time it is asked, it also records the least
        // distance so far between the agents and from either one to the obstacle.
        closest = std::min({closest, Distance(eastbound, other), Distance(eastbound, post), Distance(westbound, post)});
        return Distance(eastbound, kEastRoom) < 0.05f && Distance(westbound, kWestRoom) < 0.05f;
      },
      16));
  EXPECT_GT(closest, 0.9f);
  Step(30);
  EXPECT_EQ(eastbound->Velocity(), Vec3{});
  EXPECT_LT(eastbound->RemainingDistance(), 0.05f);
}

TEST_F(NavigationTest, SteersABodyPastARowOfObstaclesToAMovingTarget) {
  surface->Bake();
  // The controllers make these obstacles solid for the body as well, so bad steering would leave
  // it stuck against them.
  for (const float z : {-1.0f, 0.0f, 1.0f}) Place<NavObstacle>({26, 0, z})->Self().AddComponent<CharacterController>();
  const auto agent = Place<NavAgent>(kWestRoom);
  SceneObject& self = agent->Self();
  const auto body = self.AddComponent<CharacterController>();
  // The agent only plans here. The loop below turns and moves the body, then reports back where it
  // really got to.
  agent->SetMovesObject(false);
  agent->SetTurnsObject(false);
  agent->SetStoppingDistance(1.5f);

  Vec3 target{34, 0, -3};
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // The target covers its 3 m at 0.01 m a frame, so it rests after 300 of the 1200 frames.
    target = MoveTowards(target, {34, 0, 0}, 0.01f);
    // Switching the agent off and on along the way must not cost it the journey.
    if (frame % 120 == 0 && self.Position().x < 20) {
      agent->SetEnabled(false);
      agent->SetEnabled(true);
    }
    agent->SetSimulatedPosition(self.Position());
    agent->SetDestination(target);
    Step();
    // At rest there is no direction to turn to, so the body is left where it stands.
    if (IsZero(agent->Velocity())) continue;
    self.SetForward(Lerp(self.Forward(), agent->Velocity(), 5 * Time::Delta()));
    // The body goes where it faces, which lags behind the wanted velocity, and is pressed down to
    // stay on the floor.
    body->Move((self.Forward() * agent->Speed() - kUp * 10.0f) * Time::Delta());
  }
  EXPECT_EQ(agent->Velocity(), Vec3{});
  EXPECT_THAT(Distance(agent, target), testing::AllOf(testing::Gt(0.5f), testing::Le(1.5f)));
}

TEST_F(NavigationTest, WalksStraightOverOpenFloorAndFollowsATeleport) {
  surface->Bake();
  const auto agent = Place<NavAgent>({22, 0, -8});
  // Without a destination the distance is infinite, so a test for having arrived cannot pass by
  // mistake.
  EXPECT_EQ(agent->RemainingDistance(), INFINITY);
  agent->SetDestination(kEastRoom);
  EXPECT_NEAR(agent->RemainingDistance(), Distance(agent, kEastRoom), 0.01f);
  // A position set from outside must be taken up by the agent, not undone by its next move.
  agent->Self().SetPosition(kWestRoom);
  Step();
  EXPECT_LT(Distance(agent, kWestRoom), 0.1f);
  // The straight line is 42 m; the bend through the corridor and round the block adds the rest.
  EXPECT_NEAR(agent->RemainingDistance(), 45, 2) << "by either side of the block";
}

TEST_F(NavigationTest, ComesToRestAtItsStoppingDistanceAtAnyAcceleration) {
  surface->Bake();
  for (const float acceleration : {4, 30, 1000}) {
    for (const float stoppingDistance : {0, 2}) {
      const auto agent = Place<NavAgent>({28, 0, -1});
      agent->SetAcceleration(acceleration);
      agent->SetStoppingDistance(stoppingDistance);
      agent->SetDestination(kEastRoom);
      RunFor(6);
      EXPECT_EQ(agent->Velocity(), Vec3{}) << acceleration;
      EXPECT_NEAR(Distance(agent, kEastRoom), stoppingDistance, 0.07f) << acceleration;
      // The next agent starts at the same spot and heads for the same point, so this one must be
      // out of the way.
      agent->SetEnabled(false);
    }
  }
}

TEST_F(NavigationTest, ApproachesWhatItCannotReach) {
  surface->Bake();
  const auto agent = Place<NavAgent>(kWestRoom);
  agent->SetDestination(kIsland);
  RunFor(6);
  // The floor ends at z = 10, so the agent comes to rest at the edge that faces the island.
  EXPECT_GT(agent->Self().Position().z, 9);
  EXPECT_LT(agent->Self().Position().z, 10);
  EXPECT_EQ(agent->Velocity(), Vec3{});
}

TEST_F(NavigationTest, CrossesALinkItselfOrWaitsForItsOwner) {
  // The link is written from the island to the floor, while both agents below cross it the other
  // way, from its end to its start.
  Spawn(R"({"NavLink": {"start": [0, 0, 17], "end": [-3, 0, 9]}})");
  surface->Bake();
  const auto jumper = Place<NavAgent>(kWestRoom);
  jumper->SetDestination(kIsland);
  EXPECT_TRUE(RunUntil([&] { return Distance(jumper, kIsland) < 0.05f; }));
  jumper->SetEnabled(false);

  const auto led = Spawn(R"({"position": [-6, 0, 6], "NavAgent": {"crossesLinks": false}})")->GetComponent<NavAgent>();
  led->SetDestination(kIsland);
  RunFor(6);
  EXPECT_LT(Distance(led, led->CurrentLink().value().start), 0.6f);
  // The current link is given in the direction of travel: its end is the authored start on the
  // island.
  EXPECT_LT(glm::distance(led->CurrentLink()->end, Vec3(0, 0, 17)), 0.01f);
  // With crossesLinks off the agent waits at the link until its owner has carried it over and says
  // so with CompleteLink().
  led->Self().SetPosition(led->CurrentLink()->end);
  led->CompleteLink();
  EXPECT_TRUE(RunUntil([&] { return Distance(led, kIsland) < 0.05f; }, 3));
}

}  // namespace
}  // namespace engine
