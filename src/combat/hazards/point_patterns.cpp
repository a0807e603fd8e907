/*
 * Builds direction and point lists by turning one vector about the vertical axis.
 */
#include "combat/hazards/point_patterns.h"

#include "engine/core/random.h"

namespace combat {

std::vector<Vec3> BossPointTest::CalculateDirection(int count, Vec3 forward, float minAngle) {
  const Vec3 first = Yaw(Random::Range(0.0f, 360.0f)) * forward;
  std::vector<Vec3> directions{first};
  float turned = 0;
  for (int left = count; left > 1; --left) {
    // Sharing out what is left keeps room for later gaps, the closing one included. For three
    // directions the first step is at most 120; after 100, the next is at most 130.
    turned += Random::Range(minAngle, (360 - turned) / left);
    directions.push_back(Yaw(turned) * first);
  }
  return directions;
}

std::vector<Vec3> BossPointTest::CalculateRectanglePoints(float length, int loopCount) {
  std::vector<Vec3> points{Vec3{}};
  for (int ring = 0; ring < loopCount; ++ring) {
    for (int corner = 0; corner < 4; ++corner) {
      points.push_back(Yaw(45 * ring + 90 * corner) * kForward * (length * (ring + 1)));
    }
  }
  return points;
}

}  // namespace combat
