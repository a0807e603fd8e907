/*
 * Spawns small scene scripts from JSON, lets frames or seconds pass, and checks the transforms,
 * animation states, renderers or pixels that result. Most scripts act during a frame, so a step
 * usually stands between spawning and checking. The shadow volume test builds its own box and
 * floor meshes and reads the drawn picture back, while the dice test compares the shared random
 * stream with a copy taken beforehand.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/figures/bone_data.h"
#include "presentation/flights/collection_fly_item.h"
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
  // The object is off its place at this moment. Were the restart to take the current position as
  // its origin, the shake would end there and not at (1, 2, 3).
  shake->StartShake();
  RunFor(0.5f);
  EXPECT_EQ(shake->Self().Position(), Vec3(1, 2, 3));
}

/// What only shows draws from dice of its own: the game's shared dice, and so every run, stay as they were, while two
/// copies in two places differ and a copy in the same place draws the same again.
TEST_F(MotionTest, WhatOnlyShowsNeverMovesTheSharedDice) {
  // This must be a copy, not a reference: it marks where the shared stream stood before anything
  // was spawned.
  const RandomStream before = Random::Shared();
  const auto torch = [&](float x) {
    return Spawn(fmt::format(R"({{"position": [{}, 0, 0], "ParticleSystem": {{}},
        "RandomSizeParticle": {{"fxSizeRange": [0.5, 2], "fxs": ["."]}}}})",
                             x))
        ->GetComponent<ParticleSystem>();
  };
  // The first and the last stand at the same x and must draw the same size; the middle one stands
  // elsewhere and must differ.
  const auto first = torch(1), second = torch(5), again = torch(1);
  Spawn(R"({"position": [2, 0, 0], "PositionShake": {"activeOnEnable": true, "duration": 1},
      "AutoRotate": {"rotateAsix": [0, 1, 0], "delayRotateTime": 1},
      "Animator": {}, "AnimatorStateSwitcher": {"animator": ".", "during": [0.1, 0.2], "stateTrigger": "Fidget"}})");
  const auto flier = Spawn(R"({"CollectionFlyItem": {"duration": 0.2}})")->GetComponent<CollectionFlyItem>();
  flier->DoFly({3, 0, 0}, nullptr);
  RunFor(1);
  RandomStream untouched = before;
  // Equal next values from the stream and its copy show that nothing drew from the shared one in
  // between.
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
  EXPECT_NE(first->StartSizeMultiplier(), second->StartSizeMultiplier());
  EXPECT_EQ(first->StartSizeMultiplier(), again->StartSizeMultiplier());
}

TEST_F(MotionTest, WhatAnAutoRotateCarriesKeepsItsFacing) {
  const auto wheel = Spawn(R"({"AutoRotate": {"rotateAsix": [0, 1, 0]}, "/Seat": {}})");
  RunFor(1);
  // One second turns the wheel by about 100 degrees, with some slack for the frame on which the
  // time ends. The seat is carried round but still faces forward.
  EXPECT_NEAR(wheel->EulerAngles().y, 100, 5);
  EXPECT_LT(Angle(wheel->Child(0).Forward(), kForward), 0.1f);
}

/// Small scripts of the scenes: pointing along a sector, spacing items round a circle, going after a while, playing
/// a state and fidgeting.
TEST_F(MotionTest, SmallScriptsDoTheirOneThing) {
  const auto pointer = Spawn(R"({"SectorFollow": {"target": "Target", "centerPoint": "."},
      "/Target": {"position": [3, 2, 0]}})");
  Step();
  // The target is 3 across and 2 up, which would tilt a direct look by about 34 degrees. Pointing
  // straight right shows that height is ignored.
  EXPECT_LT(Angle(pointer->Forward(), kRight), 0.1f);

  const auto ring = Spawn(R"({"AutoLayoutRotate": {"items": ["A", "B", "C", "D"]},
      "/A": {"position": [0, 0, 2]}, "/B": {"position": [0, 0, 2]}, "/C": {"position": [0, 0, 2], "active": false},
      "/D": {"position": [0, 0, 2]}})");
  Step();
  // C is inactive and takes no share of the circle, so the other three stand 120 degrees apart
  // rather than 90.
  for (const auto& [name, place] :
       {std::pair("A", Vec3(0, 0, 2)), {"B", Yaw(120) * Vec3(0, 0, 2)}, {"D", Yaw(240) * Vec3(0, 0, 2)}}) {
    EXPECT_LT(glm::distance(ring->Find(name)->Position(), place), 0.01f) << name;
  }

  const Ref<SceneObject> spark = Spawn(R"({"DestroyAfterTime": {"lifetime": 0.5}})");
  RunFor(0.3f);
  // The reference itself turns false once its object is destroyed: it holds at 0.3 seconds and is
  // empty by 0.7.
  EXPECT_TRUE(spark);
  RunFor(0.4f);
  EXPECT_FALSE(spark);

  // Spawned inactive so that showing it later is what triggers the play on enable.
  const auto played = Spawn(R"({"active": false, "Animator": "Chest",
      "AnimationPlayer": {"stateName": "Open", "animator": ".", "playOnEnable": true}})");
  const auto fidget = Spawn(R"({"Animator": "Chest",
      "AnimatorStateSwitcher": {"animator": ".", "during": [0.2, 0.3], "stateTrigger": "Open"}})");
  played->SetActive(true);
  Step(2);
  EXPECT_EQ(played->GetComponent<Animator>()->CurrentState(0).name, "Open");
  // The wait is between 0.2 and 0.3 seconds, so two frames are too few for the trigger and another
  // half second is enough.
  EXPECT_EQ(fidget->GetComponent<Animator>()->CurrentState(0).name, "Idle");
  RunFor(0.5f);
  EXPECT_EQ(fidget->GetComponent<Animator>()->CurrentState(0).name, "Open");
}

TEST_F(MotionTest, AShadowLiesOnTheGroundAndHidesOverADrop) {
  Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {}})");
  const auto bat =
      Spawn(R"({"position": [0, 3, 0], "SpriteShadow": {"shadow": "Shadow"}, "/Shadow": {"SpriteRenderer": {}}})");
  Step();
  EXPECT_NEAR(bat->Child(0).Position().y, 0, 0.01f);
  // Carries the bat past the box's edge, where there is no ground below to receive the shadow.
  bat->Translate(kRight * 5.0f);
  Step();
  EXPECT_FALSE(bat->Child(0).Active());
}

TEST_F(MotionTest, AShadowVolumeBecomesAChildOnlyWhereTheSceneDrawsThem) {
  constexpr std::string_view kStatue = R"({"ShadowComponentToObject": {}, "ShadowVolume": {"isSimple": true,
      "materials": {"StencilFrontBack": "Material/Blended", "StencilBackFrontAlways": "Material/Blended"}}})";
  // This statue gets its frame before any shadow volume renderer exists, and must not gain a child
  // afterwards when one appears.
  const auto early = Spawn(kStatue);
  Step();
  Spawn(R"({"ShadowVolumeRenderer": {}})");
  const auto late = Spawn(kStatue);
  Step();
  EXPECT_EQ(early->ChildCount(), 0);
  EXPECT_EQ(late->GetComponentsInChildren<MeshRenderer>().size(), 1u);
}

/// Faces of a box, or one face alone, each with corners of its own as a model's faces have, fronts outward.
std::shared_ptr<Mesh> Faces(Vec3 center, Vec3 half, std::initializer_list<Vec3> outward) {
  const auto mesh = std::make_shared<Mesh>();
  for (const Vec3 normal : outward) {
    // Cycling the normal's components yields two axes at right angles to it: up (0, 1, 0) gives
    // across (1, 0, 0) and along (0, 0, 1). This holds only for normals along a main axis.
    const Vec3 across = Vec3(normal.y, normal.z, normal.x) * half, along = Vec3(normal.z, normal.x, normal.y) * half;
    const Vec3 middle = center + normal * half;
    // Indices count from the vertices already present, since faces do not share corners.
    const auto first = static_cast<uint32_t>(mesh->Vertices().size());
    for (const Vec3 corner : {-across - along, -across + along, across + along, across - along}) {
      mesh->AddVertex({.position = middle + corner, .normal = normal});
    }
    const Vec3 a = middle - across - along, b = middle - across + along, c = middle + across + along;
    // For an upward face the corners already wind outward. For a downward one both axes flip, the
    // cross product still points up, and the last two corners of each triangle must be swapped.
    const bool outwardAsIs = glm::dot(glm::cross(b - a, c - a), normal) > 0;
    outwardAsIs ? mesh->AddTriangle(first, first + 1, first + 2) : mesh->AddTriangle(first, first + 2, first + 1);
    outwardAsIs ? mesh->AddTriangle(first, first + 2, first + 3) : mesh->AddTriangle(first, first + 3, first + 2);
  }
  return mesh;
}

// Seen from above, with the light falling toward +x: the floor beyond the box is shaded, while the box's lit top and
// the floor on the light's side look as they do without the volume.
TEST_F(MotionTest, AShadowVolumeShadesTheFloorBeyondItsCasterAndNeverTheCaster) {
  GetHost().SetScreenSize({100, 100});
  Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {"background": "black"}})");
  // With ordinary shadows at strength 0, and the box casting none, any darkening comes from the
  // volume alone.
  Spawn(R"({"Lighting": {"keyDirection": [1, -1, 0], "shadowStrength": 0}, "ShadowVolumeRenderer": {}})");
  Spawn(R"({"MeshRenderer": {}})")->GetComponent<MeshRenderer>()->SetMesh(Faces({}, {5, 0, 5}, {kUp}));
  const auto box = Spawn(R"({"MeshRenderer": {"castsShadow": false}, "ShadowComponentToObject": {},
      "ShadowVolume": {"isSimple": true, "materials": {"StencilFrontBack": "Material/ShadowVolume"}}})");
  box->GetComponent<MeshRenderer>()->SetMesh(
      Faces({0, 0.5f, 0}, Vec3(0.5f), {kUp, -kUp, kRight, -kRight, kForward, -kForward}));
  Step();
  // Stops the test here if the volume child is missing, as it is switched off by index further
  // down.
  ASSERT_EQ(box->ChildCount(), 1);

  // Pixels at world x and z, ten to the metre.
  const auto brightness = [](float x, float z) {
    // Rows count downward while z grows upward in the picture, hence the minus: world (1, 0) is
    // column 60, row 50.
    const Color seen = Drawing::Capture().At(Floor(50 + x * 10), Floor(50 - z * 10)).ToColor();
    return seen.r + seen.g + seen.b;
  };
  // The light falls at 45 degrees past a box one high whose edge is at x 0.5, so the shadow covers
  // x 0.5 to 1.5. The samples lie inside it, past its tip and on the light's side. They must be
  // taken before the volume is hidden below.
  const float beyond = brightness(1, 0), past = brightness(2.5f, 0), before = brightness(-1.5f, 0);
  const float top = brightness(0, 0);
  box->Child(0).SetActive(false);
  EXPECT_LT(beyond, brightness(1, 0) * 0.8f);
  EXPECT_EQ(past, brightness(2.5f, 0));
  EXPECT_EQ(before, brightness(-1.5f, 0));
  EXPECT_EQ(top, brightness(0, 0));
}

TEST_F(MotionTest, ASecondRoomReusesTheLightmap) {
  for (int room = 0; room < 2; ++room) {
    Spawn(
        R"({"MeshRenderer": {}, "TemplateLightmapData": {"localLightmaps": ["Glow"], "rendererInfos": [{"renderer": "."}]}})");
  }
  // Both rooms name the same picture, so the second must find the entry of the first instead of
  // adding another.
  EXPECT_EQ(SceneLightmaps::Instance()->Count(), 1);
}

TEST_F(MotionTest, AGarmentNamesTheBoneThatItsWearerLacks) {
  const auto knight = Spawn(R"({"base": "Figure/Knight", "/Cloak": {"BoneData": {"boneNames": ["Cape", "Tail"]}}})");
  knight->GetComponentInChildren<BoneData>()->Apply(knight);
  // Only Tail is reported: the missing bone is named, and an error about Cape would fail the
  // match.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to find bone Tail"));
}

}  // namespace
}  // namespace presentation
