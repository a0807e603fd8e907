/*
 * Spawns particle systems from JSON, steps them, and checks the quads they draw and the number of
 * living particles. Drawing is more than looking here: a looping system that no picture sees falls
 * asleep, so the calls to Drawn between steps decide whether it stays awake. Time passes by the
 * fixture's frames, 60 a second, or by a system's own Step, after which frames no longer move it.
 */
#include "engine/render/renderers/particle_system.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  Ref<ParticleSystem> SpawnEffect(std::string_view json) { return Spawn(json)->GetComponent<ParticleSystem>(); }

  /// The corners of the quads that a picture of the box between the corners gets from the system, seen along +z.
  static std::vector<Vec3> Drawn(ParticleSystem& system, Vec3 low = Vec3(-1000), Vec3 high = Vec3(1000)) {
    DrawList list;
    list.Restart({.worldToClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z)}, nullptr);
    system.Draw(list);
    std::vector<Vec3> corners;
    for (const BatchVertex& vertex : list.Vertices()) corners.push_back(vertex.position);
    return corners;
  }
};

TEST_F(ParticleSystemTest, APictureThatSeesAnyCornerOfAParticleGetsIt) {
  const std::string_view kinds[] = {
      R"("burst": 30, "radius": 0.5, "speed": [1, 3], "gravity": 5, "life": [0.5, 1])",
      R"("burst": 30, "life": 1, "emitter": "Fountain", "speed": 6, "drag": 2, "gravity": -2,
         "facing": "Velocity", "stretch": 0.3)",
      R"("burst": 30, "life": 1, "emitter": "Cone", "angle": 60, "speed": -2, "size": [0.2, 0.8], "aspect": 3,
         "sizeOverLife": "overshoot", "rotation": [0, 90], "spin": 200)",
      R"("burst": 30, "life": 1, "emitter": "Box", "box": [4, 1, 2], "speed": 1, "facing": "Ground", "nearer": 2)",
      R"("burst": 30, "life": 1, "emitter": "Ring", "radius": 2, "speed": 1, "attached": true)",
      R"("loop": true, "rate": 40, "emitter": "Sphere", "radius": 1, "speed": 2, "life": 0.4)",
  };
  const std::pair<Vec3, std::string_view> sides[] = {{kRight, "east"}, {-kRight, "west"},   {kUp, "above"},
                                                     {-kUp, "below"},  {kForward, "north"}, {-kForward, "south"}};
  for (const std::string_view fields : kinds) {
    const auto system = SpawnEffect(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields));
    system->Self().SetPosition({3, 1, 2});
    system->Self().SetRotation(Euler(20, 70, 0));
    system->Self().SetLocalScale(Vec3(1.5f));
    // Until they have flown nearly as far as they will.
    for (int frame = 0; frame < 55; ++frame) {
      Step();
      system->Self().Translate({0.05f, 0, 0});
      Drawn(*system);
    }
    // From now on nothing moves, so that each picture below draws what this one did.
    Time::SetScale(0);
    const std::vector<Vec3> corners = Drawn(*system);
    // With no corners, furthest would stay at -1e9 and the slivers below would test nothing.
    ASSERT_FALSE(corners.empty()) << fields;
    for (const auto& [side, name] : sides) {
      // The sliver of the world beyond the furthest corner on that side, but for a centimetre.
      float furthest = -1e9f;
      for (const Vec3 corner : corners) furthest = std::max(furthest, glm::dot(corner, side));
      const Vec3 across = Vec3(1) - glm::abs(side);
      // For west with the outermost corner at x = -4, furthest is 4, so from.x is -3.99 and to.x
      // is -1004. On such a side the two come in falling order, which is why the next line sorts
      // them by min and max.
      const Vec3 from = side * (furthest - 0.01f) - across * 1000.0f, to = side * (furthest + 1000) + across * 1000.0f;
      EXPECT_FALSE(Drawn(*system, glm::min(from, to), glm::max(from, to)).empty()) << fields << ", " << name;
      // Sleeping, as the picture's parts did not see it.
      Step(2);
    }
    // Time's scale outlasts this system, so without this the next kind would stand still.
    Time::SetScale(1);
  }
}

TEST_F(ParticleSystemTest, APictureThatSeesPartOfASystemGetsOnlyTheQuadsThatItSees) {
  const auto system = SpawnEffect(R"({"ParticleSystem": {"burst": 60, "life": 9, "size": 0.3, "emitter": "Box",
                                      "box": [20, 0, 0]}})");
  system->Step(0.01f);
  const auto middles = [](const std::vector<Vec3>& corners) {
    std::vector<float> xs;
    for (size_t first = 0; first < corners.size(); first += 4)
      xs.push_back((corners[first].x + corners[first + 2].x) / 2);
    return xs;
  };
  const std::vector<float> all = middles(Drawn(*system));
  ASSERT_EQ(all.size(), 60u);
  // The picture's west side is at x = 0, and a quad 0.3 wide is seen while its middle lies within 0.3 of it.
  const size_t seen = middles(Drawn(*system, {0, -1000, -1000}, Vec3(1000))).size();
  // The limits lie a centimetre either side of -0.3, so that rounding at the edge does not decide
  // the result.
  EXPECT_GE(seen, std::ranges::count_if(all, [](float x) { return x > -0.29f; }));
  EXPECT_LE(seen, std::ranges::count_if(all, [](float x) { return x > -0.31f; }));
  // The emitter runs from -10 to 10, so about 31 of the 60 are in sight; without any culling it
  // would be all 60.
  EXPECT_LT(seen, 50u);
}

// Degrees clockwise, from the particle's first turn, by its spin a second.
TEST_F(ParticleSystemTest, AQuadTurnsByItsRotationAndSpinsWithItsAge) {
  // Rotation, spin and the turn expected after half a second: for the last, -20 + 100 * 0.5 = 30.
  const std::tuple<float, float, float> turns[] = {{0, 0, 0}, {30, 0, 30}, {0, 90, 45}, {30, -60, 0}, {-20, 100, 30}};
  for (const auto& [rotation, spin, turned] : turns) {
    const auto system = SpawnEffect(fmt::format(
        R"({{"ParticleSystem": {{"burst": 1, "life": 9, "size": 1, "rotation": {}, "spin": {}}}}})", rotation, spin));
    // Only bears the particle. Had this step counted in its age, a spin of 90 would give 45.09
    // degrees, outside the tolerance.
    system->Step(0.001f);
    system->Step(0.5f);
    const std::vector<Vec3> corners = Drawn(*system);
    ASSERT_EQ(corners.size(), 4u);
    const Vec3 across = corners[3] - corners[0];
    // Positive turns go clockwise while y points up, hence the minus.
    EXPECT_NEAR(std::atan2(-across.y, across.x) * kRadiansToDegrees, turned, 0.01f) << rotation << ", " << spin;
    EXPECT_NEAR(glm::length(across), 1, 0.0001f);
    EXPECT_NEAR(glm::dot(across, corners[1] - corners[0]), 0, 0.0001f);
  }
}

TEST_F(ParticleSystemTest, ALoopThatNoPictureSeesSleepsAndWakesWithWhatItWouldHave) {
  // 60 a second, each living 0.5 seconds, keep about 30 alive, spread over x from -5 to 5.
  constexpr std::string_view kFlame = R"({"ParticleSystem": {"loop": true, "rate": 60, "life": 0.5, "size": 0.2,
                                         "emitter": "Box", "box": [10, 0, 0]}})";
  const auto watched = SpawnEffect(kFlame);
  const auto sleeper = SpawnEffect(kFlame);
  const Vec3 low(-50, -50, -50), high(50, 50, 50);
  const Vec3 elsewhere(1000, 0, 0);
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    Drawn(*watched, low, high);
    Drawn(*sleeper, elsewhere + low, elsewhere + high);
  }
  // The very picture that wakes the sleeper must already hold its particles; the tolerance of 8
  // corners is two quads.
  EXPECT_NEAR(Drawn(*sleeper, low, high).size(), Drawn(*watched, low, high).size(), 8u);

  // One that has slept from the start is woken by a picture that sees no more than the end of its emitter.
  const auto unseen = SpawnEffect(kFlame);
  Step(60);
  // Of the emitter only x from 3 to 5 is in this box, a fifth of its length, so about 6 quads; 2
  // to 12 leave room for chance.
  const size_t ends = Drawn(*unseen, {3, -1, -1}, {6, 1, 1}).size();
  EXPECT_GE(ends, 4u * 2) << "about a fifth of 30";
  EXPECT_LE(ends, 4u * 12);

  // A sleeper that moves wakes, so that what it bears is born where it is, and falls asleep there again.
  Step(100);
  sleeper->Self().SetPosition(elsewhere);
  Step(60);
  EXPECT_NEAR(Drawn(*sleeper, elsewhere + low, elsewhere + high).size(), 4u * 30, 4u * 3);
  EXPECT_TRUE(Drawn(*sleeper, low, high).empty()) << "all born before the move have died";
}

TEST_F(ParticleSystemTest, LayersFollowTheirParentAndStoppingLetsTheLivingFinish) {
  const auto flash = SpawnEffect(R"({"ParticleSystem": {"burst": 5, "life": 0.2},
                                     "/Smoke": {"ParticleSystem": {"rate": 10, "loop": true, "life": 1}}})");
  const auto smoke = flash->Self().Child(0).GetComponent<ParticleSystem>();
  flash->Play();
  Step();
  EXPECT_EQ(flash->ParticleCount(), 5) << "enabling and playing in one frame is one burst";
  // The smoke has settled at 10 a second times a life of 1, while the flash's five died after 0.2.
  RunFor(2.05f);
  EXPECT_EQ(flash->ParticleCount(), 0);
  EXPECT_EQ(smoke->ParticleCount(), 10);

  // Stopping reaches the child too: no more smoke is born, and half of the ten die within 0.5
  // seconds. The flash has no particles left itself, yet counts as playing while its child's live
  // on.
  flash->Stop();
  RunFor(0.5f);
  EXPECT_EQ(smoke->ParticleCount(), 5);
  EXPECT_TRUE(flash->IsPlaying());
  flash->Clear();
  EXPECT_FALSE(flash->IsPlaying());

  flash->Play();
  Step();
  EXPECT_EQ(flash->ParticleCount(), 5);
  flash->Self().SetActive(false);
  EXPECT_EQ(flash->ParticleCount() + smoke->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionKeepsToItsSchedule) {
  // Particles live 9 seconds, so in these 120 frames the count is what was born. Bursts every 0.7
  // seconds come at 0, 0.7 and 1.4, making 9; a rate of 10 for 0.55 seconds bears at 0 to 0.5,
  // making 6; 0.51 a metre over 12 metres is 6.12, so 6. The prewarmed one instead holds steady at
  // 9 seconds of 10 each, 90, as deaths match births.
  const std::pair<std::string_view, int> bornIn2Seconds[] = {
      {R"("burst": 3)", 3},
      {R"("burst": 3, "playOnEnable": false)", 0},
      {R"("burst": 3, "delay": 2.5)", 0},
      {R"("burst": 3, "loop": true, "duration": 0.7)", 9},
      {R"("rate": 10, "duration": 0.55)", 6},
      {R"("rate": 10, "duration": 0.55, "loop": true, "delay": 1.05)", 10},
      {R"("rate": 10, "loop": true, "prewarm": true, "delay": 0.05)", 90},
      {R"("ratePerMetre": 0.51, "loop": true)", 6},
  };
  for (const auto& [fields, count] : bornIn2Seconds) {
    const auto system = SpawnEffect(fmt::format(R"({{"ParticleSystem": {{"life": 9, {}}}}})", fields));
    for (int frame = 0; frame < 120; ++frame) {
      system->Self().Translate({0.1f, 0, 0});
      Step();
    }
    EXPECT_EQ(system->ParticleCount(), count) << fields;
  }
}

TEST_F(ParticleSystemTest, SteppingByHandTakesOverFromTheFrames) {
  const auto system = SpawnEffect(R"({"ParticleSystem": {"burst": 1, "life": 0.5}})");
  system->Step(0.01f);
  RunFor(1);
  EXPECT_EQ(system->ParticleCount(), 1);
  // At scale 0 frames bring no time, but a step by hand still ages the particle, here past its
  // life of 0.5.
  Time::SetScale(0);
  system->Step(0.6f);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, LeavesTheSharedRandomStreamAlone) {
  // A copy at the same place in the sequence: had the effect drawn a number from the shared
  // stream, the next bits would differ.
  RandomStream untouched = Random::Shared();
  Instantiate(Templates::Load("Effect/Hit"));
  Step(5);
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace engine
