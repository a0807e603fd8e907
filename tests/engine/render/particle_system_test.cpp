#include "engine/render/renderers/particle_system.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  Ref<ParticleSystem> SpawnEffect(std::string_view json) { return Spawn(json)->GetComponent<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, LayersFollowTheirParentAndStoppingLetsTheLivingFinish) {
  const auto flash = SpawnEffect(R"({"ParticleSystem": {"burst": 5, "life": 0.2},
                                     "/Smoke": {"ParticleSystem": {"rate": 10, "loop": true, "life": 1}}})");
  const auto smoke = flash->Self().Child(0).GetComponent<ParticleSystem>();
  flash->Play();
  Step();
  EXPECT_EQ(flash->ParticleCount(), 5) << "enabling and playing in one frame is one burst";
  RunFor(2.05f);
  EXPECT_EQ(flash->ParticleCount(), 0);
  EXPECT_EQ(smoke->ParticleCount(), 10);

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
  Time::SetScale(0);
  system->Step(0.6f);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, LeavesTheSharedRandomStreamAlone) {
  RandomStream untouched = Random::Shared();
  Instantiate(Templates::Load("Effect/Hit"));
  Step(5);
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace engine
