#include "engine/render/renderers/mesh_renderer.h"
#include "presentation/figures/bone_data.h"
#include "presentation/motion/position_shake.h"
#include "presentation/quality/lightmaps.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, ARestartedShakeEndsWhereTheFirstBegan) {
  const auto shake =
      Spawn(R"({"position": [1, 2, 3], "PositionShake": {"shakeType": "Both"}})")->GetComponent<PositionShake>();
  shake->StartShake();
  Step(3);
  EXPECT_NE(shake->Self().Position(), Vec3(1, 2, 3));
  shake->StartShake();
  RunFor(0.5f);
  EXPECT_EQ(shake->Self().Position(), Vec3(1, 2, 3));
}

TEST_F(MotionTest, WhatAnAutoRotateCarriesKeepsItsFacing) {
  const auto wheel = Spawn(R"({"AutoRotate": {"rotateAsix": [0, 1, 0]}, "/Seat": {}})");
  RunFor(1);
  EXPECT_NEAR(wheel->EulerAngles().y, 100, 5);
  EXPECT_LT(Angle(wheel->Child(0).Forward(), kForward), 0.1f);
}

TEST_F(MotionTest, AShadowLiesOnTheGroundAndHidesOverADrop) {
  Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {}})");
  const auto bat =
      Spawn(R"({"position": [0, 3, 0], "SpriteShadow": {"shadow": "Shadow"}, "/Shadow": {"SpriteRenderer": {}}})");
  Step();
  EXPECT_NEAR(bat->Child(0).Position().y, 0, 0.01f);
  bat->Translate(kRight * 5.0f);
  Step();
  EXPECT_FALSE(bat->Child(0).Active());
}

TEST_F(MotionTest, AShadowVolumeBecomesAChildOnlyWhereTheSceneDrawsThem) {
  constexpr std::string_view kStatue = R"({"ShadowComponentToObject": {}, "ShadowVolume": {"isSimple": true,
      "materials": {"StencilFrontBack": "Material/Blended", "StencilBackFrontAlways": "Material/Blended"}}})";
  const auto early = Spawn(kStatue);
  Step();
  Spawn(R"({"ShadowVolumeRenderer": {}})");
  const auto late = Spawn(kStatue);
  Step();
  EXPECT_EQ(early->ChildCount(), 0);
  EXPECT_EQ(late->GetComponentsInChildren<MeshRenderer>().size(), 1u);
}

TEST_F(MotionTest, ASecondRoomReusesTheLightmap) {
  for (int room = 0; room < 2; ++room) {
    Spawn(
        R"({"MeshRenderer": {}, "TemplateLightmapData": {"localLightmaps": ["Glow"], "rendererInfos": [{"renderer": "."}]}})");
  }
  EXPECT_EQ(SceneLightmaps::Instance()->Count(), 1);
}

TEST_F(MotionTest, AGarmentNamesTheBoneThatItsWearerLacks) {
  const auto knight = Spawn(R"({"base": "Figure/Knight", "/Cloak": {"BoneData": {"boneNames": ["Cape", "Tail"]}}})");
  knight->GetComponentInChildren<BoneData>()->Apply(knight);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to find bone Tail"));
}

}  // namespace
}  // namespace presentation
