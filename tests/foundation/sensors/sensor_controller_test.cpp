#include "foundation/sensors/sensor_controller.h"

#include "foundation/sensors/physics_utility.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

class SensorTest : public EngineTest {
 protected:
  Ref<SensorController> Watch(const Ref<SceneObject>& object) {
    const auto sensor = object->GetComponent<SensorController>();
    sensor->TriggerEnter.Add(this, [this](Collider& other) { heard += "+" + other.Self().Tag(); });
    sensor->TriggerExit.Add(this, [this](Collider& other) { heard += "-" + other.Self().Tag(); });
    sensor->TriggerStay.Add(this, [this] { heard += "."; });
    return sensor;
  }

  std::string heard;
};

TEST_F(SensorTest, HearsOnlyItsTagsAndOnlyThroughTheHandlersItHas) {
  const auto sensor = Watch(Spawn(R"({"SphereCollider": {"isTrigger": true}, "SensorController": ["Player", "Robot"],
                                      "SensorEnterHandler": {}, "SensorExitHandler": {}})"));
  Spawn(R"({"tag": "Enemy", "BoxCollider": {}})");
  const auto robot = Spawn(R"({"tag": "Robot", "BoxCollider": {}})");
  Step(4);
  EXPECT_EQ(heard, "+Robot");

  sensor->SetEnable(false);
  Step(4);
  sensor->SetEnable(true);
  Step(4);
  robot->SetPosition({9, 0, 0});
  Step(4);
  EXPECT_EQ(heard, "+Robot+Robot-Robot");
}

TEST_F(SensorTest, AnIgnoredColliderGoesUnreported) {
  Watch(Spawn(R"({"SphereCollider": {"isTrigger": true}, "SensorController": ["Player"], "SensorStayHandler": {},
                  "CollisionIgnorer": {"pairs": [{"source": ".", "target": "Own"}]},
                  "/Own": {"tag": "Player", "BoxCollider": {}}})"));
  Step(4);
  EXPECT_EQ(heard, "");
  Spawn(R"({"tag": "Player", "BoxCollider": {}})");
  Step(4);
  EXPECT_THAT(heard, testing::StartsWith(".."));
}

TEST_F(SensorTest, AQuerySeesTwentyCollidersAtMost) {
  for (int made = 0; made < 25; ++made) Spawn(R"({"BoxCollider": {}})");
  EXPECT_EQ(PhysicsUtility::OverlapSphere({}, 1, LayerMask::Everything()).size(), 20u);
  EXPECT_EQ(PhysicsUtility::SweepBox({-5, 0, 0}, Vec3(1), kNoRotation, kRight, 9, LayerMask::Everything()).size(), 10u);
}

}  // namespace
}  // namespace foundation
