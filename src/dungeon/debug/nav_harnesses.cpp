/*
 * Two scene components that steer a navigation agent towards a target by setting its destination
 * anew each frame, so a moving target is followed. The first also bakes its own surfaces on waking
 * and can pull the target onto the mesh on request.
 */
#include "dungeon/debug/nav_harnesses.h"

#include "engine/navigation/navigation.h"

namespace dungeon {
namespace {

constexpr float kSampleReach = 1;
/// The area "Walkable" alone.
constexpr int kWalkableMask = 1;

}  // namespace

REGISTER_TYPE(NavMeshTest, Component);
REGISTER_TYPE(SimpleNavUnitTest, Component);

void NavMeshTest::Describe(Type<NavMeshTest>& type) {
  type.Fields<&NavMeshTest::surfaces, &NavMeshTest::agent, &NavMeshTest::target>();
  type.Methods<&NavMeshTest::SamplePosition>();
}

void NavMeshTest::OnWake() {
  for (const Ref<NavSurface>& surface : surfaces) {
    // Empty entries in the list are passed over.
    if (surface) surface->Bake();
  }
}

void NavMeshTest::OnFrame() {
  if (!agent || !target) return;
  // Repeated each frame, so an agent that was disabled, at the start or later, takes up the chase
  // again.
  agent->SetEnabled(true);
  agent->SetDestination(target->Position());
}

void NavMeshTest::SamplePosition() {
  if (!target) return;
  const Vec3 from = target->Position();
  const std::optional<Vec3> found = Navigation::NearestPoint(from, kSampleReach);
  if (!found) {
    Log::Info("No walkable point within {} m of ({}, {}, {})", kSampleReach, from.x, from.y, from.z);
    return;
  }
  // `from` was copied before this move. Measuring from the target afterwards would give a distance
  // of 0.
  target->SetPosition(*found);
  Log::Info("Moved {} m; area mask {}", glm::distance(from, *found), kWalkableMask);
}

void SimpleNavUnitTest::Describe(Type<SimpleNavUnitTest>& type) {
  type.Fields<&SimpleNavUnitTest::agent, &SimpleNavUnitTest::target>();
}

void SimpleNavUnitTest::OnFrame() {
  if (agent && target) agent->SetDestination(target->Position());
}

}  // namespace dungeon
