/*
 * Checks the volume queries against one another on random boxes, spheres and capsules placed close
 * together. Separation is confirmed by moving the first volume and asking for overlap, and a sweep
 * is compared with small steps of that same overlap query.
 */
#include "engine/physics/volume.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

class RandomVolumes {
 public:
  float Number(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
  Vec3 Point(float low, float high) { return {Number(low, high), Number(low, high), Number(low, high)}; }

  Volume Next() {
    const Vec3 center = Vec3(100, 0, -80) + Point(-3, 3);
    const Quat rotations[] = {kNoRotation, Yaw(Number(0, 360)), Euler(Point(0, 360))};
    const Quat rotation = rotations[random() % 3];
    const Volume volumes[] = {Volume::Box(center, Point(0.1f, 2), rotation), Volume::Sphere(center, Number(0.1f, 1)),
                              Volume::Capsule(center, Number(0.1f, 0.6f), Number(1, 3), rotation)};
    return volumes[random() % 3];
  }

 private:
  // The fixed seed repeats the sequence, so a round named in a failure can be run again.
  std::mt19937 random{7};
};

TEST(VolumeTest, MovingAlongTheNormalByTheDistanceMakesAnyTwoVolumesTouch) {
  RandomVolumes volumes;
  for (int round = 0; round < 2000; ++round) {
    const Volume a = volumes.Next(), b = volumes.Next();
    const Separation gap = Separate(a, b);
    // The normal points from b towards a, and distance is negative for an overlap. At 0.5, a moves
    // by -0.49 and stays clear, then by -0.51 and overlaps.
    EXPECT_FALSE(Overlap(a.MovedBy(gap.normal * (0.01f - gap.distance)), b)) << round;
    EXPECT_TRUE(Overlap(a.MovedBy(gap.normal * (-0.01f - gap.distance)), b)) << round;
    EXPECT_NEAR(Separate(Volume::Sphere(gap.point, 0), b).distance, 0, gap.distance > 0 ? 0.01f : 2) << round;
  }
}

TEST(VolumeTest, SweepAgreesWithCreepingForward) {
  RandomVolumes volumes;
  int hits = 0;
  for (int round = 0; round < 600; ++round) {
    const Volume a = volumes.Next(), b = volumes.Next();
    if (Overlap(a, b)) continue;
    const Vec3 way = (b.center + volumes.Point(-2, 2) - a.center) * 2.0f;
    std::optional<float> firstOverlap;
    for (float t = 0; t <= 1 && !firstOverlap; t += 0.002f) {
      if (Overlap(a.MovedBy(way * t), b)) firstOverlap = t;
    }
    const std::optional<Impact> impact = Sweep(a, way, b);
    ASSERT_EQ(impact.has_value(), firstOverlap.has_value()) << round;
    if (!impact) continue;
    // Creeping notices contact up to one step of 0.002 late; the rest of 0.003 allows for
    // rounding.
    EXPECT_NEAR(impact->fraction, *firstOverlap, 0.003f) << round;
    ++hits;
  }
  EXPECT_GT(hits, 100);
}

}  // namespace
}  // namespace engine
