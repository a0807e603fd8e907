/*
 * Times whole frames of a walled floor on which walkers steer by their character controllers and
 * trigger spheres fly through them. Layer rules are set first, then the floor, the characters and
 * the flyers are placed, and warm-up frames run before the timed ones. Afterwards the walkers'
 * places are checked and the hits of the flyers become a counter.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/system/headless_host.h"
#include "scratch_folder.h"

namespace engine {
namespace {

constexpr float kHalfFloor = 30;
constexpr int kWalkers = 200;
constexpr int kFlyers = 500;
constexpr int kWarmUpFrames = 120;
/// As in the peer's scene: the characters meet the walls and each other, and the flyers see the characters alone.
constexpr int kWallLayer = 0;
constexpr int kWalkerLayer = 1;
constexpr int kFlyerLayer = 2;

/// Walks slow arcs under gravity, and turns away when blocked.
class Walker : public Component {
  void OnWake() override {
    Self().SetLayer(kWalkerLayer);
    controller = Self().AddComponent<CharacterController>();
  }

  void OnFrame() override {
    Self().Rotate(Yaw(degreesPerSecond * Time::Delta()));
    // A blocked walker turns by 90 to 270 degrees, so its new heading never points ahead into what
    // stopped it.
    if (controller->MoveAtVelocity(Self().Forward() * 4.0f).sides) Self().Rotate(Yaw(Random::Range(90.0f, 270.0f)));
  }

  Ref<CharacterController> controller;
  float degreesPerSecond = Random::Range(-30.0f, 30.0f);
};

/// Flies to and fro over the floor, and counts the characters that enter it.
class Flyer : public Component {
 public:
  int Hits() const { return hits; }

 private:
  void OnWake() override {
    Self().SetLayer(kFlyerLayer);
    const auto sphere = Self().AddComponent<SphereCollider>();
    sphere->SetRadius(0.25f);
    sphere->SetIsTrigger(true);
  }

  void OnFrame() override {
    const Vec3 position = Self().Position();
    for (const int axis : {0, 2}) {
      // The sign is set from the position, not flipped: at x = 30.2 a speed of 8 becomes -8, and
      // stays -8 if the next frame still finds the flyer beyond 30. A plain negation would send it
      // out again.
      if (std::abs(position[axis]) > kHalfFloor) velocity[axis] = std::copysign(velocity[axis], -position[axis]);
    }
    Self().SetPosition(position + velocity * Time::Delta());
  }

  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  // The tag test adds 1 or 0; it matches because PlaceObject uses an object's name as its tag.
  void OnTriggerEnter(Collider& other) override { hits += other.Self().HasTag("Walker"); }

  Vec3 velocity = Yaw(Random::Range(0.0f, 360.0f)) * kForward * 10.0f;
  int hits = 0;
};

SceneObject& PlaceObject(const char* name, Vec3 position, float yaw) {
  SceneObject& object = *SceneObject::Create(name);
  object.SetTag(name);
  object.SetPosition(position);
  object.SetRotation(Yaw(yaw));
  return object;
}

void BuildFloor() {
  const auto addBox = [](Vec3 center, float yaw, Vec3 size) {
    PlaceObject("Box", center, yaw).AddComponent<BoxCollider>()->SetSize(size);
  };
  // Centred half a unit down and one unit thick, the floor has its top at y = 0, where the walkers
  // are placed.
  addBox({0, -0.5f, 0}, 0, {2 * kHalfFloor, 1, 2 * kHalfFloor});
  for (const float yaw : {0, 90, 180, 270}) {
    // The wall's centre lies 0.25 beyond the edge, half its thickness, so its inner face is at 30
    // exactly.
    addBox(Yaw(yaw) * Vec3(0, 1.5f, kHalfFloor + 0.25f), yaw, {2 * kHalfFloor, 3, 0.5f});
  }
  // Six rows of six, 10 apart, every other one turned: i = 7 gives x = -15, z = -15 and a yaw of
  // 90.
  for (int i = 0; i < 36; ++i) addBox({i % 6 * 10 - 25, 1.5f, i / 6 * 10 - 25}, i % 2 * 90, {4, 3, 0.5f});
}

template <class T>
std::vector<Ref<T>> Scatter(const char* name, int count, float height) {
  // Keeps centres one unit inside the edge, from -29 to 29; nothing stops two objects from
  // overlapping.
  const auto anywhere = [] { return Random::Range(1 - kHalfFloor, kHalfFloor - 1); };
  std::vector<Ref<T>> scattered;
  while (std::ssize(scattered) < count) {
    const Vec3 position{anywhere(), height, anywhere()};
    scattered.push_back(PlaceObject(name, position, Random::Range(0.0f, 360.0f)).AddComponent<T>());
  }
  return scattered;
}

bool HasEscaped(const Ref<Walker>& walker) {
  const Vec3 position = glm::abs(walker->Self().Position());
  // The bounds are negated as a whole, so a position that is not a number also counts as escaped.
  return !(position.x < kHalfFloor && position.z < kHalfFloor && position.y < 0.01f);
}

/// One whole headless frame of 200 characters and 500 triggers among 40 walls.
void crowd_step(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = folder.Path()}));
  Physics::IgnoreLayerCollision(kFlyerLayer, kFlyerLayer);
  Physics::IgnoreLayerCollision(kFlyerLayer, kWallLayer);
  BuildFloor();
  const auto walkers = Scatter<Walker>("Walker", kWalkers, 0);
  const auto flyers = Scatter<Flyer>("Flyer", kFlyers, 1);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.RunFrame();

  for (auto _ : state) engine.RunFrame();

  if (std::ranges::any_of(walkers, HasEscaped)) state.SkipWithError("A character has left the floor");
  double hits = 0;
  for (const Ref<Flyer>& flyer : flyers) hits += flyer->Hits();
  // Hits add up from the first warm-up frame, so those frames belong in the divisor: 1000 hits
  // over 380 timed and 120 warm-up frames give 2.
  state.counters["hits_per_frame"] = hits / (state.iterations() + kWarmUpFrames);
}
BENCHMARK(crowd_step)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
