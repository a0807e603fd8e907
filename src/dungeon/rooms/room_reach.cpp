#include "dungeon/rooms/room_reach.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"

namespace dungeon {
namespace {

/// About a hero's waist, so that shallow water and low props stand in the way as they stand in his.
constexpr float kLineHeight = 0.5f;

}  // namespace

bool InReach(Vec3 from, Vec3 to) {
  const Vec3 lift = kUp * kLineHeight;
  return !Physics::Linecast(WithY(from, 0) + lift, WithY(to, 0) + lift, LayerMask::Of("Wall"), Triggers::Ignore);
}

std::optional<Vec3> PlaceInReach(Vec3 from, Vec3 wanted, float reach) {
  if (const std::optional<Vec3> place = Navigation::NearestPoint(wanted, reach); place && InReach(from, *place)) {
    return place;
  }
  return Navigation::NearestPoint(from, reach);
}

}  // namespace dungeon
