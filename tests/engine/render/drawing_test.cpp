#include "engine/render/drawing.h"

#include <ranges>

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/kept_batches.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/ribbon.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/static_geometry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/sprites/sprite.h"
#include "engine/ui/text/world_text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Shows, color, color.ToHex()) {
  *result_listener << arg.ToHex();
  return glm::distance(arg.ToVec4(), color.ToVec4()) < 0.06f;
}

/// A screen of 100 pixels on which the camera shows x and y from -5 to 5.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { GetHost().SetScreenSize({100, 100}); }

  Ref<Camera> AddCamera(std::string_view fields = R"("background": "black")") {
    return Spawn(fmt::format(R"({{"position": [0, 0, -10], "Camera": {{{}}}}})", fields))->GetComponent<Camera>();
  }

  /// Two metres wide, facing the camera.
  static std::shared_ptr<Mesh> Square(Color color, float glow = 1) {
    const auto mesh = std::make_shared<Mesh>();
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      mesh->AddVertex({.position = {corner, 0}, .normal = -kForward, .color = color, .glow = glow});
    }
    mesh->EditIndices() = {0, 1, 2, 0, 2, 3};
    return mesh;
  }

  Ref<MeshRenderer> AddSolid(Color color, Vec3 position, std::string_view json = R"({"MeshRenderer": {}})") {
    const Ref<MeshRenderer> renderer = Spawn(json)->GetComponent<MeshRenderer>();
    renderer->SetMesh(Square(color));
    renderer->Self().SetPosition(position);
    return renderer;
  }

  Ref<SpriteRenderer> AddSprite(Color color, Vec3 position, int order = 0) {
    const auto renderer = Spawn(R"({"SpriteRenderer": {"size": 2}})")->GetComponent<SpriteRenderer>();
    renderer->SetSprite(white);
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    renderer->Self().SetPosition(position);
    return renderer;
  }

  /// Shows the mesh, blue, right of the middle and the texture, green, at the middle.
  void ExpectBlueAndGreen(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Texture>& texture) {
    AddCamera();
    AddSolid(kRed, {3, 0, 0})->SetMesh(mesh);
    AddSprite(kWhite, {})->SetSprite(Sprite::FromTexture(texture));
    EXPECT_THAT(At(3, 0), Shows(kBlue));
    EXPECT_THAT(At(0, 0), Shows(kGreen));
  }

  static Color At(float x, float y) { return Drawing::Capture().At(Floor(50 + x * 10), Floor(50 - y * 10)).ToColor(); }

  std::shared_ptr<Sprite> white = Sprite::FromTexture(std::make_shared<Texture>(1, 1, Pixel::From(kWhite)));
};

TEST_F(DrawingTest, CamerasDrawByOrderAndSeeOnlyTheirLayers) {
  const Ref<Camera> top = AddCamera(R"("order": 1)");
  const Ref<Camera> world = AddCamera(R"("background": "#0000ff")");
  top->SetCullingMask({0b10});
  world->SetCullingMask({0b01});
  AddSolid(kRed, {0, 3, 0});
  AddSolid(kGreen, {1, 3, 5})->Self().SetLayer(1);
  EXPECT_THAT(At(0.5f, 3), Shows(kGreen)) << "a later camera covers what is nearer";
  EXPECT_THAT(At(-0.5f, 3), Shows(kRed));
  EXPECT_THAT(At(0, -3), Shows(kBlue));

  world->SetEnabled(false);
  EXPECT_THAT(At(0.5f, 3), Shows(kGreen));
  EXPECT_THAT(At(-0.5f, 3), Shows(kBlack)) << "nothing is left of the last picture";

  world->SetEnabled(true);
  world->SetOrder(2);
  EXPECT_THAT(At(1.5f, 3), Shows(kBlue));
}

TEST_F(DrawingTest, AFittedCameraSeesAsFarAcrossOnANarrowScreenAndNoLessOnAWideOne) {
  const Ref<Camera> camera = AddCamera(R"("orthographicSize": 4.5, "fittedAspect": 1.7778)");
  struct Case {
    Vec2 screen;
    Vec2 half;
  };
  for (const auto& [screen, half] : {Case{{1280, 720}, {8, 4.5f}}, Case{{1024, 768}, {8, 6}},
                                     Case{{2400, 1080}, {10, 4.5f}}, Case{{720, 720}, {8, 8}}}) {
    GetHost().SetScreenSize(screen);
    EXPECT_NEAR(camera->HalfSizeAt(1).x, half.x, 0.01f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(camera->HalfSizeAt(1).y, half.y, 0.01f) << screen.x << "x" << screen.y;
    // A point at the view's edge is on the screen's edge, so taps still land where they are drawn.
    EXPECT_NEAR(camera->WorldToViewportPoint({half.x, 0, 0}).x, 1, 0.001f);
  }
}

TEST_F(DrawingTest, BlendedThingsGoByOrderThenDistanceAndHideBehindSolids) {
  AddCamera();
  AddSprite(kRed, {0, 0, 0});
  const Ref<SpriteRenderer> far = AddSprite(kGreen, {0, 0, 2});
  EXPECT_THAT(At(0, 0), Shows(kRed));
  EXPECT_EQ(Drawing::Statistics().drawCalls, 1);
  far->SetSortingOrder(1);
  EXPECT_THAT(At(0, 0), Shows(kGreen));
  AddSolid(kBlue, {0, 0, -1});
  EXPECT_THAT(At(0, 0), Shows(kBlue));
}

TEST_F(DrawingTest, DistanceGoesAlongEachCamerasOwnDirection) {
  const Ref<Camera> turned = AddCamera();
  turned->Self().SetPosition({0, 0, 10});
  turned->Self().SetRotation(Yaw(180));
  AddSprite(kRed, {0, 0, 0})->Self().SetRotation(Yaw(180));
  AddSprite(kGreen, {0, 0, 2})->Self().SetRotation(Yaw(180));
  EXPECT_THAT(At(0, 0), Shows(kGreen)) << "the nearer is drawn over the farther";
}

TEST_F(DrawingTest, OneSortingOrderSpansACanvasAndRenderersAndMasksCut) {
  const Ref<Camera> camera = AddCamera();
  Spawn(R"({"RectTransform": {}, "Canvas": {"mode": "Camera", "sortingOrder": 5},
            "/Mask": {"RectTransform": {"sizeDelta": [128, 1280]}, "RectMask": {},
                      "/Fill": {"RectTransform": {"sizeDelta": 1280}, "Image": {"color": "#0000ff"}}}})")
      ->GetComponent<Canvas>()
      ->SetCamera(camera);
  AddSprite(kRed, {0, 3, -2}, 4);
  AddSprite(kGreen, {0, -3, 2}, 6);
  Step();
  EXPECT_THAT(At(0, 3), Shows(kBlue));
  EXPECT_THAT(At(0, -3), Shows(kGreen));
  EXPECT_THAT(At(0.8f, 3), Shows(kRed)) << "beside the mask";
}

TEST_F(DrawingTest, ValuesComeFromTheRendererThenTheMaterialThenTheGlobals) {
  Content::Mount("shaders/Probe.glsl", R"(#include "unlit"
#pragma default _Probe 1 1 1 1
#pragma keywords DARK
#ifndef VERTEX
uniform vec4 _Probe;
#ifdef DARK
void main() { oColor = vec4(0.5); }
#else
void main() { oColor = _Probe; }
#endif
#endif)");
  AddCamera();
  const auto shared = std::make_shared<Material>("Probe");
  const Ref<MeshRenderer> left = AddSolid(kWhite, {-2, 0, 0}), right = AddSolid(kWhite, {2, 0, 0});
  left->SetSharedMaterial(shared);
  right->SetSharedMaterial(shared);
  EXPECT_THAT(At(2, 0), Shows(kWhite));
  ShaderValues::Global().SetColor("_Probe", kRed);
  EXPECT_THAT(At(2, 0), Shows(kRed));
  shared->SetColor("_Probe", kGreen);
  left->OwnMaterial().SetColor("_Probe", kBlue);
  EXPECT_THAT(At(2, 0), Shows(kGreen));
  EXPECT_THAT(At(-2, 0), Shows(kBlue));
  right->Values().SetColor("_Probe", kRed);
  EXPECT_THAT(At(2, 0), Shows(kRed));
  ShaderValues::Global().SetKeyword("DARK", true);
  EXPECT_THAT(At(2, 0), Shows(Color{0.5f, 0.5f, 0.5f}));
}

// A program keeps what it was last given, so a draw supplies only the values that differ from it. Each change between
// pictures must still show, whichever material or renderer made it, and a new device must be given everything.
TEST_F(DrawingTest, AProgramThatTwoMaterialsShareShowsEachOnesValuesAfterEveryChangeAndOnANewDevice) {
  const auto tinted = [](Color tint) {
    const auto material = std::make_shared<Material>("Sprite");
    material->SetColor("_TintColor", tint);
    return material;
  };
  AddCamera();
  const auto red = tinted(kRed), green = tinted(kGreen);
  // Drawn in turn by the one program: red, green, red.
  const std::array<Ref<MeshRenderer>, 3> solids{AddSolid(kWhite, {-3, 0, 0}), AddSolid(kWhite, {0, 0, 0}),
                                                AddSolid(kWhite, {3, 0, 0})};
  solids[0]->SetSharedMaterial(red);
  solids[1]->SetSharedMaterial(green);
  solids[2]->SetSharedMaterial(red);
  const auto expectShown = [&](Color left, Color middle, Color right, std::string_view after) {
    const Texture& picture = Drawing::Capture();
    const auto at = [&](float x) { return picture.At(Floor(50 + x * 10), 50).ToColor(); };
    EXPECT_THAT(at(-3), Shows(left)) << after;
    EXPECT_THAT(at(0), Shows(middle)) << after;
    EXPECT_THAT(at(3), Shows(right)) << after;
  };
  expectShown(kRed, kGreen, kRed, "the first picture");
  expectShown(kRed, kGreen, kRed, "a picture with nothing changed");
  red->SetColor("_TintColor", kBlue);
  expectShown(kBlue, kGreen, kBlue, "a change of the shared material");
  solids[2]->Values().SetColor("_TintColor", kGreen);
  expectShown(kBlue, kGreen, kGreen, "a renderer's own value");
  solids[2]->Values().SetColor("_TintColor", kBlue);
  solids[1]->OwnMaterial().SetColor("_TintColor", kBlue);
  expectShown(kBlue, kBlue, kBlue, "the same value from other sources");
  green->SetColor("_TintColor", kRed);
  solids[1]->SetSharedMaterial(green);
  expectShown(kBlue, kRed, kBlue, "a material changed while no renderer drew it");

  Restart();
  GetHost().SetScreenSize({100, 100});
  AddCamera();
  for (const float x : {-3.0f, 0.0f, 3.0f})
    AddSolid(kWhite, {x, 0, 0})->SetSharedMaterial(tinted(x == 0 ? kRed : kBlue));
  expectShown(kBlue, kRed, kBlue, "a new device");
}

// Draw after draw with one program and the same values finds everything in place but where each mesh lies, and the
// pipeline's switches are set only when they change. Neither may hide what changed in the meantime: a texture edited
// between pictures, a value that one material has and the next lacks, or an outline's culling.
TEST_F(DrawingTest, DrawsThatRepeatAProgramAndItsValuesShowEachMeshAndWhatChangedBetweenThem) {
  Content::Mount("shaders/Probe.glsl", R"(#include "unlit"
#ifndef VERTEX
uniform sampler2D _Probe;
uniform vec4 _Added;
void main() { oColor = texture(_Probe, vec2(0.5)) + _Added; }
#endif)");
  AddCamera();
  const auto texture = std::make_shared<Texture>(1, 1, Pixel::From(kRed));
  const auto probe = std::make_shared<Material>("Probe");
  probe->SetTexture("_Probe", texture);
  const Ref<MeshRenderer> left = AddSolid(kWhite, {-3, 0, 0});
  left->SetSharedMaterial(probe);
  AddSolid(kWhite, {3, 0, 0})->SetSharedMaterial(probe);
  EXPECT_THAT(At(-3, 0), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(kRed));
  texture->Write(0, 0, 1, std::vector{Pixel::From(kGreen)});
  EXPECT_THAT(At(-3, 0), Shows(kGreen));
  EXPECT_THAT(At(3, 0), Shows(kGreen));

  left->OwnMaterial().SetColor("_Added", kBlue);
  EXPECT_THAT(At(-3, 0), Shows(Color{0, 1, 1}));
  EXPECT_THAT(At(3, 0), Shows(kGreen)) << "drawn after one whose material had a value that its own lacks";

  AddSolid(kWhite, {0, -3, -1})->SetSharedMaterial(Material::Default("Creature"));
  AddSolid(kWhite, {0, 3, 0})->SetSharedMaterial(Material::Default("Scenery"));
  EXPECT_GT(At(0, 3).r, 0.2f) << "a solid that shows one side, drawn after an outline";
}

// A camera that sees nothing and adds no effect is passed over, but not when it is the first: what it shows then is
// black, never the last picture.
TEST_F(DrawingTest, ACameraThatSeesNothingLeavesThePictureAsItIsOrBlackWhenFirst) {
  const Ref<Camera> world = AddCamera(R"("background": "#ff0000")");
  const Ref<Camera> empty = AddCamera(R"("order": 1)");
  empty->SetCullingMask({0b10});
  AddSolid(kGreen, {});
  EXPECT_THAT(At(0, 0), Shows(kGreen));
  EXPECT_THAT(At(3, 3), Shows(kRed));

  world->SetEnabled(false);
  EXPECT_THAT(At(0, 0), Shows(kBlack));
  EXPECT_THAT(At(3, 3), Shows(kBlack));

  world->SetEnabled(true);
  empty->SetVignette(1);
  EXPECT_THAT(At(4.5f, 4.5f), testing::Not(Shows(kRed))) << "its vignette still darkens the corners";
  EXPECT_THAT(At(0, 0), Shows(kGreen));
}

TEST_F(DrawingTest, TheScreenEffectLeavesLaterCamerasAlone) {
  const auto gray = std::make_shared<Material>("Hidden/Grayscale");
  gray->SetFloat("_Blend", 1);
  const Ref<Camera> world = AddCamera(R"("background": "#ff0000")");
  world->SetScreenEffect(gray);
  world->SetCullingMask({});
  AddCamera(R"("order": 1)");
  AddSolid(kGreen, {});
  EXPECT_THAT(At(3, 3), Shows(Color{0.3f, 0.3f, 0.3f}));
  EXPECT_THAT(At(0, 0), Shows(kGreen));
}

TEST_F(DrawingTest, StaticMeshesAreMergedCulledAndStillFollowChanges) {
  AddCamera();
  std::vector<Ref<MeshRenderer>> walls;
  for (const float x : {1.f, 3.f, 5.f, 7.f, 90.f}) {
    walls.push_back(AddSolid(kRed, {x, 0, 1}, R"({"MeshRenderer": {"isStatic": true}})"));
  }
  EXPECT_THAT(At(3, 0), Shows(kRed));
  EXPECT_EQ(Drawing::Statistics().drawCalls, 1);
  EXPECT_EQ(Drawing::Statistics().triangles, 8);

  walls[0]->Self().SetActive(false);
  walls[1]->Self().SetPosition({0, 3, 1});
  EXPECT_THAT(At(1, 0), Shows(kBlack));
  EXPECT_THAT(At(3, 0), Shows(kBlack));
  EXPECT_THAT(At(-0.8f, 3.5f), Shows(kRed)) << "it now straddles two squares";
  EXPECT_THAT(At(0.8f, 2.5f), Shows(kRed));
}

// Pictures draw from a list of the enabled drawables that is kept up as they change, in the order of the tree.
TEST_F(DrawingTest, DrawablesAreDrawnWhileEnabledOnActiveObjectsInTheOrderOfTheTree) {
  AddCamera();
  EXPECT_THAT(At(0, 0), Shows(kBlack));
  const Ref<SpriteRenderer> red = AddSprite(kRed, {0, 0, 1});
  EXPECT_THAT(At(0, 0), Shows(kRed));
  const Ref<SpriteRenderer> green = AddSprite(kGreen, {0, 0, 1});
  EXPECT_THAT(At(0, 0), Shows(kGreen)) << "the later of two alike is drawn over the earlier";
  green->SetEnabled(false);
  EXPECT_THAT(At(0, 0), Shows(kRed));
  green->SetEnabled(true);
  red->SetEnabled(false);
  red->SetEnabled(true);
  EXPECT_THAT(At(0, 0), Shows(kGreen)) << "enabled again, each keeps its place in the tree";
  red->Self().SetSiblingIndex(-1);
  EXPECT_THAT(At(0, 0), Shows(kRed));

  const Ref<SceneObject> shelf = Spawn(R"({"active": false})");
  shelf->SetSiblingIndex(0);
  red->Self().SetParent(shelf);
  EXPECT_THAT(At(0, 0), Shows(kGreen)) << "under an inactive object";
  shelf->SetActive(true);
  EXPECT_THAT(At(0, 0), Shows(kGreen)) << "activated with its parent, which comes first";
  shelf->SetSiblingIndex(-1);
  EXPECT_THAT(At(0, 0), Shows(kRed));

  Destroy(red->Self());
  EXPECT_THAT(At(0, 0), Shows(kRed)) << "until the frame's end";
  Step();
  EXPECT_THAT(At(0, 0), Shows(kGreen));
  green->Self().SetActive(false);
  EXPECT_THAT(At(0, 0), Shows(kBlack));
  green->Self().SetActive(true);
  const Ref<SceneObject> nearer = Spawn(R"({"position": [0, 0, 0.5]})");
  EXPECT_THAT(At(0, 0), Shows(kGreen));
  nearer->AddComponent<MeshRenderer>()->SetMesh(Square(kBlue));
  EXPECT_THAT(At(0, 0), Shows(kBlue));
}

TEST_F(DrawingTest, MergedStaticMeshesCastShadowsOnlyFromWhatRisesAboveTheFloor) {
  const View view = AddCamera()->GetView();
  const auto quad = [](std::array<Vec3, 4> corners) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3 corner : corners) mesh->AddVertex({.position = corner, .normal = kUp});
    mesh->EditIndices() = {0, 1, 2, 0, 2, 3};
    return MeshDraw{.mesh = mesh, .material = Material::Default("Hidden/Copy"), .bounds = mesh->LocalBounds()};
  };
  const MeshDraw floor = quad({Vec3{2, 0, 2}, {2, 0.05f, 4}, {4, 0, 4}, {4, 0, 2}});
  const MeshDraw wall = quad({Vec3{2, 0, 3}, {2, 2, 3}, {4, 2, 3}, {4, 0, 3}});

  StaticGeometry geometry;
  const std::span<const MeshDraw> merged = geometry.Merge(std::vector{floor, wall, floor}, view);
  ASSERT_EQ(merged.size(), 1u);
  const MeshDraw& square = merged.front();
  // Once the device has a square, the square is made again from its pieces whenever it is read.
  square.mesh->LetGoOfTriangles();
  EXPECT_FALSE(square.mesh->HoldsTriangles());
  EXPECT_EQ(square.mesh->TriangleCount(), 6);
  ASSERT_EQ(square.castingIndices, 6u);
  const auto rises = [&](size_t triangle) {
    const auto corners = std::span(square.mesh->Indices()).subspan(triangle * 3, 3);
    return std::ranges::any_of(corners,
                               [&](uint32_t corner) { return square.mesh->Vertices()[corner].position.y > 1; });
  };
  EXPECT_THAT((std::vector{rises(0), rises(1), rises(2), rises(3), rises(4), rises(5)}),
              ElementsAre(true, true, false, false, false, false));
  StaticGeometry other;
  const std::span<const MeshDraw> flat = other.Merge(std::vector{floor}, view);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat.front().castingIndices, 0u);
}

// A square whose pieces are gone can never be drawn again; it must not hold its copy until it has long been unseen.
TEST_F(DrawingTest, AMergedSquareIsForgottenOnceItsPiecesAreGone) {
  StaticGeometry geometry;
  std::shared_ptr<Mesh> piece = Square(kRed);
  std::weak_ptr<const Mesh> merged;
  {
    const MeshDraw draws[] = {
        {.mesh = piece, .material = std::make_shared<Material>("Scenery"), .bounds = piece->LocalBounds()}};
    merged = geometry.Merge(draws, View{}).front().mesh;
  }
  geometry.Age();
  EXPECT_FALSE(merged.expired());
  piece.reset();
  geometry.Age();
  EXPECT_TRUE(merged.expired());
}

TEST_F(DrawingTest, EditedMeshesAndTexturesReachTheDeviceAndMirroredOnesStayVisible) {
  AddCamera();
  const Ref<MeshRenderer> solid = AddSolid(kRed, {3, 0, 0});
  solid->Self().SetLocalScale({-1, 1, 1});
  const auto texture = std::make_shared<Texture>(4, 4, Pixel::From(kRed));
  AddSprite(kWhite, {})->SetSprite(Sprite::FromTexture(texture));
  EXPECT_THAT(At(3, 0), Shows(kRed));

  for (Vertex& vertex : solid->GetMesh()->EditVertices()) vertex.color = kBlue;
  texture->Write(0, 0, 4, std::vector(8, Pixel::From(kGreen)));
  EXPECT_THAT(At(3, 0), Shows(kBlue));
  EXPECT_THAT(At(0, 0.7f), Shows(kGreen));
  EXPECT_THAT(At(0, -0.7f), Shows(kRed));

  // Where a mesh lies is kept between pictures, until the mesh or its object changes.
  const Ref<MeshRenderer> far = AddSolid(kGreen, {30, 0, 0});
  EXPECT_THAT(At(-3, 0), Shows(kBlack));
  for (Vertex& vertex : far->GetMesh()->EditVertices()) vertex.position.x -= 33;
  EXPECT_THAT(At(-3, 0), Shows(kGreen)) << "edited into sight";
  far->Self().SetPosition({30, 3, 0});
  EXPECT_THAT(At(-3, 0), Shows(kBlack));
  EXPECT_THAT(At(-3, 3), Shows(kGreen)) << "moved";
}

// Glyph pages hold only coverage; a row of three bytes is not aligned to four.
TEST_F(DrawingTest, ACoverageTextureShowsItsTintAsFarAsItCoversAndTakesEdits) {
  AddCamera();
  const auto texture = std::make_shared<Texture>(Texture::Coverage(3, 4));
  AddSprite(kRed, {})->SetSprite(Sprite::FromTexture(texture));
  EXPECT_THAT(At(0, 0.7f), Shows(kBlack));

  texture->Write(0, 0, 3, std::vector<uint8_t>(6, 255));
  texture->Write(0, 2, 3, std::vector<uint8_t>(6, 128));
  EXPECT_THAT(At(0, 0.7f), Shows(kRed));
  EXPECT_THAT(At(0, -0.7f), Shows(Color{0.5f, 0, 0}));
  EXPECT_EQ(texture->At(1, 3), (Pixel{255, 255, 255, 128}));
  EXPECT_THROW(texture->Write(0, 0, 1, std::vector{Pixel{}}), std::logic_error);
}

// The device files its copies in places that the originals remember, and a new scene gives the places to others.
TEST_F(DrawingTest, MeshesAndTexturesDrawnAgainInANewMainSceneAreUploadedAfresh) {
  Content::Mount("scenes/Next.json", "{}");
  const std::shared_ptr<Mesh> mesh = Square(kBlue);
  const auto texture = std::make_shared<Texture>(4, 4, Pixel::From(kGreen));
  ExpectBlueAndGreen(mesh, texture);
  Scenes::Load("Next");
  Step(2);
  AddCamera();
  const Ref<MeshRenderer> solid = AddSolid(kRed, {3, 0, 0});
  const Ref<SpriteRenderer> sprite = AddSprite(kWhite, {});
  sprite->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(4, 4, Pixel::From(kRed))));
  EXPECT_THAT(At(3, 0), Shows(kRed));
  EXPECT_THAT(At(0, 0), Shows(kRed));
  solid->SetMesh(mesh);
  sprite->SetSprite(Sprite::FromTexture(texture));
  EXPECT_THAT(At(3, 0), Shows(kBlue));
  EXPECT_THAT(At(0, 0), Shows(kGreen));
}

// What can be made again lives on the device alone once the device has it. A change of scene keeps those copies, and
// a new device has them made again, drawn as before and still editable.
TEST_F(DrawingTest, WhatOnlyTheDeviceHeldIsMadeAgainWhenANewDeviceNeedsIt) {
  Content::Mount("scenes/Next.json", "{}");
  int texturesMade = 0, meshesMade = 0;
  const auto texture = std::make_shared<Texture>(4, 4, Pixel::From(kGreen));
  texture->SetSource([&] {
    ++texturesMade;
    return std::vector(16, Pixel::From(kGreen));
  });
  const std::shared_ptr<Mesh> mesh = Square(kBlue);
  mesh->SetSource([&] {
    ++meshesMade;
    return Mesh(*Square(kBlue));
  });
  ExpectBlueAndGreen(mesh, texture);
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_FALSE(mesh->HoldsTriangles());
  Scenes::Load("Next");
  Step(2);
  ExpectBlueAndGreen(mesh, texture);
  EXPECT_EQ(texturesMade, 0);
  EXPECT_EQ(meshesMade, 0);

  Restart();
  GetHost().SetScreenSize({100, 100});
  ExpectBlueAndGreen(mesh, texture);
  EXPECT_EQ(texturesMade, 1);
  EXPECT_EQ(meshesMade, 1);
  texture->Write(0, 0, 4, std::vector(8, Pixel::From(kRed)));
  EXPECT_THAT(At(0, 0.7f), Shows(kRed));
  EXPECT_THAT(At(0, -0.7f), Shows(kGreen));
}

TEST_F(DrawingTest, ASkinnedMeshFollowsJointsByNameAndBakesItsPose) {
  AddCamera();
  const auto skin = Spawn(R"({"position": [1, 0, 0], "SkinnedMeshRenderer": {}, "/Arm": {"position": [0, 3, 0]}})")
                        ->GetComponent<SkinnedMeshRenderer>();
  skin->SetMesh(Square(kRed));
  skin->GetMesh()->SetJoints({{"Arm"}});
  EXPECT_THAT(At(1, 3), Shows(kRed));
  // The pose is kept between pictures, but for what has moved.
  skin->Self().Find("Arm")->SetLocalPosition({2, -3, 0});
  EXPECT_THAT(At(1, 3), Shows(kBlack));
  EXPECT_THAT(At(3, -3), Shows(kRed));
  skin->Self().SetPosition({-2, 0, 0});
  EXPECT_THAT(At(3, -3), Shows(kBlack));
  EXPECT_THAT(At(0, -3), Shows(kRed));
  skin->Self().SetPosition({1, 0, 0});

  skin->Rebind(Spawn(R"({"/Hips": {"/Arm": {"position": [-3, -3, 0]}}})"));
  EXPECT_THAT(At(1, 3), Shows(kBlack));
  EXPECT_THAT(At(-3, -3), Shows(kRed));
  Mesh baked;
  skin->BakePose(baked);
  EXPECT_TRUE(Approximately(baked.LocalBounds().center, {-4, -3, 0}));
}

TEST_F(DrawingTest, ASkinnedPoseShowsEveryMoveOfItsJointsInTheNextPictureAndOutlivesItsRenderer) {
  const Ref<SceneObject> body =
      Spawn(R"({"SkinnedMeshRenderer": {}, "/Hips": {"/Spine": {"/Arm": {"position": [0, 1, 0]}}}, "/Shelf": {}})");
  const auto skin = body->GetComponent<SkinnedMeshRenderer>();
  skin->SetMesh(Square(kRed));
  for (int corner = 0; corner < 4; ++corner) skin->GetMesh()->EditVertices()[corner].joint = corner % 3;
  skin->GetMesh()->SetJoints({{"Hips"}, {"Spine", Compose({0, -1, 0}, kNoRotation, Vec3(1))}, {"Arm"}});
  const auto named = [&](std::string_view name) { return body->FindDescendant(name); };
  DrawList list;
  const auto drawn = [&] {
    list.Restart({}, nullptr);
    skin->Draw(list);
    EXPECT_EQ(list.Solids().size(), 1u);
    const MeshDraw& draw = list.Solids().front();
    // The box holds every vertex where its joint puts it.
    for (const Vertex& vertex : skin->GetMesh()->Vertices()) {
      const Vec3 placed = draw.pose[vertex.joint] * Vec4(vertex.position, 1);
      EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(placed - draw.bounds.center), draw.bounds.extents + 1e-4f)));
    }
    return std::vector(draw.pose.begin(), draw.pose.end());
  };
  // Each joint's place composed afresh from the local poses down the tree, in the order the tree composes them.
  const auto expected = [&] {
    std::vector<Mat4> pose;
    for (const Mesh::Joint& joint : skin->GetMesh()->Joints()) {
      std::vector<Ref<SceneObject>> chain;
      for (Ref<SceneObject> at = named(joint.name); at; at = at->Parent()) chain.push_back(at);
      Mat4 place{1};
      for (const Ref<SceneObject>& at : chain | std::views::reverse) {
        place = place * Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale());
      }
      pose.push_back(place * joint.inverseBindPose);
    }
    return pose;
  };
  struct Case {
    const char* change;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a moved ancestor",
       [&] {
         body->SetPosition({2, 0, 1});
       }},
      {"a turned joint above others", [&] { named("Hips")->SetLocalRotation(Euler(0, 30, 10)); }},
      {"an animated joint", [&] { named("Arm")->SetLocalRotation(Euler(40, 0, 0)); }},
      {"a re-parented joint", [&] { named("Arm")->SetParent(named("Shelf"), Keep::LocalPose); }},
      {"a moved new parent", [&] { named("Shelf")->SetLocalScale(Vec3(2)); }},
      {"a joint that stays while its old parent moves",
       [&] {
         named("Spine")->SetLocalPosition({0, 3, 0});
       }},
  };
  EXPECT_EQ(drawn(), expected());
  for (const auto& [change, make] : cases) {
    make();
    EXPECT_EQ(drawn(), expected()) << change;
    EXPECT_EQ(drawn(), expected()) << change << ", a picture later";
  }

  // The list keeps its own copy until it restarts, whatever becomes of the renderer.
  const std::vector<Mat4> last = expected();
  skin->Draw(list);
  Destroy(body);
  Step();
  ASSERT_FALSE(skin);
  EXPECT_EQ(std::vector(list.Solids().back().pose.begin(), list.Solids().back().pose.end()), last);
}

TEST_F(DrawingTest, TorchesLightTheirPoolAndTheKeyLightCastsShadows) {
  Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {}})");
  Spawn(R"({"Lighting": {"keyDirection": [1, -1, 0], "shadowStrength": 1}})");
  const auto addLevelSquare = [&](Vec3 position, float scale) {
    const Ref<MeshRenderer> renderer = AddSolid(kWhite, position, R"({"rotation": [90, 0, 0], "MeshRenderer": {}})");
    renderer->SetMesh(Square({0.4f, 0.4f, 0.4f}, 0));
    renderer->Self().SetLocalScale(Vec3(scale));
  };
  addLevelSquare({}, 5);
  const float open = At(3, 0).r, farCorner = At(-4, 4).r;
  addLevelSquare({0, 3, 0}, 1);
  const auto torch =
      Spawn(R"({"position": [-3, 1, -3], "PointLight": {"color": "#ff8000", "range": 3, "intensity": 5}})");
  EXPECT_LT(At(3, 0).r, open * 0.8f);
  EXPECT_GT(At(-3, -3).r, At(-3, -3).b + 0.15f);
  EXPECT_EQ(At(-4, 4).r, farCorner);

  // One that stands still out of sight is passed over until a picture sees its pool, which follows it when it moves.
  torch->SetPosition({30, 1, -3});
  At(0, 0);
  EXPECT_LT(At(-3, -3).r, At(-3, -3).b + 0.05f);
  torch->SetPosition({3, 1, 3});
  EXPECT_GT(At(3, 3).r, At(3, 3).b + 0.15f);
}

// The shadow pass comes first, but an outlined mesh must not be uploaded plain there and packed again for its outline:
// a mesh that can be made again lets go of its triangles once uploaded, so a second packing would make them again.
TEST_F(DrawingTest, AnOutlinedMeshThatCastsAShadowIsPackedOnce) {
  Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {}})");
  Spawn(R"({"Lighting": {"keyDirection": [1, -1, 0], "shadowStrength": 1}})");
  int made = 0;
  const std::shared_ptr<Mesh> mesh = Square(kWhite);
  mesh->SetSource([&] {
    ++made;
    return Mesh(*Square(kWhite));
  });
  const Ref<MeshRenderer> renderer = AddSolid(kWhite, {}, R"({"rotation": [90, 0, 0], "MeshRenderer": {}})");
  renderer->SetSharedMaterial(Material::Default("Creature"));
  renderer->SetMesh(mesh);
  ASSERT_GT(Material::Default("Creature")->GetFloat("_Outline"), 0);
  Drawing::Capture();
  EXPECT_EQ(Drawing::Statistics().drawCalls, 3) << "its shadow, itself and its outline";
  EXPECT_FALSE(mesh->HoldsTriangles());
  EXPECT_EQ(made, 0);
}

TEST_F(DrawingTest, ParticlesFlyAndAreCutAtTheirClipRectangle) {
  AddCamera();
  const auto system = Spawn(R"({"ParticleSystem": {"burst": 1, "life": 9, "size": 2, "color": "#00ff00",
                                "emitter": "Fountain", "angle": 0, "speed": 6, "drag": 2}})")
                          ->GetComponent<ParticleSystem>();
  system->SetClipRect(Rect{0, -5, 5, 10});
  Step();
  system->Step(5);
  EXPECT_GT(At(0.1f, 3).g, 0.8f);
  EXPECT_THAT(At(-0.2f, 3), Shows(kBlack));
  EXPECT_THAT(At(0.1f, 0), Shows(kBlack));
}

// Asleep, an effect has no frames and pictures pass over it, so its own box and clock are all that bring it back.
TEST_F(DrawingTest, ASleepingEffectThatComesIntoViewShowsWhatOneThatNeverSleptShowsWhereItNowIs) {
  const Ref<Camera> camera = AddCamera();
  constexpr std::string_view kColumn = R"({{"ParticleSystem": {{"loop": true, "rate": 30, "life": 1, "size": 0.6,
      "emitter": "Fountain", "angle": 0, "speed": 3, "color": "#00ff00", "attached": {}}}}})";
  const Vec3 away(40, 0, 0);
  Spawn(fmt::format(kColumn, false))->SetPosition({-2, -2, 0});
  Step();
  Drawing::Capture();
  // The carried one sleeps beside another far off, and pictures pass over both at once while neither is in sight.
  const Ref<SceneObject> carried = Spawn(fmt::format(kColumn, true));
  carried->SetPosition(away * 2.0f);
  Spawn(fmt::format(kColumn, false))->SetPosition(away * 3.0f);
  AddSolid(kRed, away * 4.0f);
  Spawn(fmt::format(kColumn, false))->SetPosition(away + Vec3(-2, -2, 0));
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    Drawing::Capture();
  }
  carried->SetPosition(away + Vec3(2, -2, 0));
  Step();

  // Below the emitter, up the column and above it, but not at its ends, where the youngest and the oldest particle
  // stand as the births of the last frames fell.
  const auto column = [](const Texture& picture, float x) {
    std::vector<float> greens;
    for (const float y : {-2.5f, -1.75f, -1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.75f, 2.0f}) {
      greens.push_back(picture.At(Floor(50 + x * 10), Floor(50 - y * 10)).g);
    }
    return greens;
  };
  const std::vector<float> watched = column(Drawing::Capture(), -2);
  ASSERT_GT(std::ranges::max(watched), 200);
  camera->Self().SetPosition(away + Vec3(0, 0, -10));
  const Texture woken = Drawing::Capture();
  EXPECT_THAT(column(woken, -2), testing::Pointwise(testing::FloatNear(30), watched)) << "slept where it stands";
  EXPECT_THAT(column(woken, 2), testing::Pointwise(testing::FloatNear(30), watched)) << "carried while asleep";
}

TEST_F(DrawingTest, PreparingUploadsWhatWillShowAndLeavesClosedPanelsUntilTheyAreToOpen) {
  const auto fromFile = [](Color color) {
    const auto texture = std::make_shared<Texture>(2, 2, Pixel::From(color));
    texture->SetSource([color] { return std::vector(4, Pixel::From(color)); });
    return texture;
  };
  const std::shared_ptr<Texture> pooled = fromFile(kGreen), closed = fromFile(kBlue);
  Spawn(R"({"active": false, "SpriteRenderer": {}})")
      ->GetComponent<SpriteRenderer>()
      ->SetSprite(Sprite::FromTexture(pooled));
  const Ref<SceneObject> panel =
      Spawn(R"({"active": false, "RectTransform": {}, "Canvas": {}, "/Icon": {"RectTransform": {}, "Image": {}}})");
  panel->Child(0).GetComponent<Image>()->SetSprite(Sprite::FromTexture(closed));

  Drawing::Prepare();
  EXPECT_TRUE(pooled->HoldsPixels()) << "headless, nothing is read before the first picture";
  Drawing::Capture();
  Drawing::Prepare();
  EXPECT_FALSE(pooled->HoldsPixels()) << "the device has it, so main memory has let it go";
  EXPECT_TRUE(closed->HoldsPixels()) << "a closed panel may stay shut";
  Drawing::Prepare(*panel);
  EXPECT_FALSE(closed->HoldsPixels());
}

// Pooled things wait hidden, and may first show long after the scene loaded, when packing them would be a hitch.
TEST_F(DrawingTest, PreparingPacksEachMeshInTheFormItIsDrawnAndKeepsItUntilItFirstShows) {
  AddCamera();
  Drawing::Capture();
  const auto hidden = [&](Vec3 position, std::string_view json = R"({"active": false, "MeshRenderer": {}})") {
    return AddSolid(kRed, position, json);
  };
  const Ref<MeshRenderer> creature = hidden({-3, 0, 0});
  creature->SetSharedMaterial(Material::Default("Creature"));
  const Ref<MeshRenderer> plain = hidden({0, 0, 0});
  const Ref<MeshRenderer> scenery = hidden({3, 0, 0}, R"({"active": false, "MeshRenderer": {"isStatic": true}})");

  Drawing::Prepare();
  EXPECT_EQ(Drawing::Statistics().meshesPacked, 2) << "scenery is packed with its neighbours as they come into sight";
  for (int picture = 0; picture < 700; ++picture) Drawing::Capture();
  for (const Ref<MeshRenderer>& renderer : {creature, plain, scenery}) renderer->Self().SetActive(true);
  EXPECT_THAT(At(0, 0), Shows(kRed));
  EXPECT_EQ(Drawing::Statistics().meshesPacked, 1) << "only the merged scenery";

  // A later readying that leaves a mesh out lets its copy age as if it were only drawn.
  const std::shared_ptr<Mesh> left = plain->GetMesh();
  Destroy(plain->Self());
  Step();
  Drawing::Prepare();
  for (int picture = 0; picture < 700; ++picture) Drawing::Capture();
  AddSolid(kRed, {0, 0, 0})->SetMesh(left);
  EXPECT_THAT(At(0, 0), Shows(kRed));
  EXPECT_EQ(Drawing::Statistics().meshesPacked, 1);
}

TEST_F(DrawingTest, ATrailMarksThePathUntilItHasFadedAndALineStays) {
  AddCamera();
  Spawn(R"({"LineRenderer": {"points": [[-4, 3, 0], [4, 3, 0]], "width": 2, "color": "#00ff00"}})");
  const Ref<SceneObject> arrow = Spawn(R"({"TrailRenderer": {"lifetime": 0.5, "width": 2, "color": "#ff0000"}})");
  for (float x = -4; x <= 4; ++x) {
    arrow->SetPosition({x, 0, 0});
    Step();
  }
  EXPECT_THAT(At(-2, 0), Shows(kRed));
  RunFor(0.6f);
  EXPECT_THAT(At(-2, 0), Shows(kBlack));
  EXPECT_THAT(At(-2, 3), Shows(kGreen));
}

TEST_F(DrawingTest, EveryShippedShaderCompilesAndAFaultyOneIsNamed) {
  AddCamera();
  const Ref<MeshRenderer> solid = AddSolid(kWhite, {});
  ShaderValues::Global().SetKeyword("CUSTOM_FOG_ON", true);
  for (const std::string& name : Content::List("shaders", ".glsl")) {
    if (name.starts_with("include/")) continue;
    solid->SetSharedMaterial(Material::Default(name));
    Drawing::Capture();
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  Content::Mount("shaders/Broken.glsl", "void main() { nonsense }");
  solid->SetSharedMaterial(Material::Default("Broken"));
  Drawing::Capture();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shader Broken")));
}

TEST_F(DrawingTest, AFurnishedRoomWithAFightAndAPanelKeepsToTheBudget) {
  GetHost().SetScreenSize({320, 180});
  Scenes::Load("Look");
  RunFor(0.2f);
  Drawing::Capture();
  EXPECT_THAT(Drawing::Statistics().drawCalls, testing::AllOf(testing::Gt(10), testing::Le(200)));
  EXPECT_LE(Drawing::Statistics().triangles, 150'000);
}

TEST_F(DrawingTest, ScreenConversionsAgreeWithThePicture) {
  GetHost().SetScreenSize({160, 90});
  const Vec3 point{3, 1, 2};
  AddSolid(kRed, point)->Self().SetLocalScale(Vec3(0.4f));
  for (const char* fields : {R"("orthographic": true)", R"("orthographic": false)"}) {
    const Ref<Camera> camera = AddCamera(fields);
    camera->Self().SetEulerAngles({10, -5, 0});
    const Vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_THAT(Drawing::Capture().At(Floor(screen.x), Floor(90 - screen.y)).ToColor(), Shows(kRed)) << fields;
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.001f);
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
    camera->SetEnabled(false);
  }
}

// Batches land one after another in the list's shared buffers, so each index is moved past the vertices before it.
TEST_F(DrawingTest, ABatchIsMovedBehindThoseBeforeItAndOneThatLacksAVertexLeavesTheListAsItWas) {
  Batch quad;
  quad.AddQuad({{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}});
  Batch torn = quad;
  torn.indices.back() = 4;
  DrawList list;
  list.Add(quad, Mat4(1), 0);
  EXPECT_THROW(list.Add(torn, Mat4(1), 0), std::out_of_range);
  list.Add(quad, Mat4(1), 0);
  EXPECT_THAT(list.Indices(), ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
  EXPECT_EQ(list.Vertices().size(), 8);
  ASSERT_EQ(list.BlendedItems().size(), 2);
  EXPECT_EQ(list.BlendedItems()[1].firstIndex, 6);
}

// Kept batches stay where their owner keeps them: the list puts their runs in order among its own and joins two runs
// only where one follows the other in the same indices. A torn batch leaves the kept ones as they were.
TEST_F(DrawingTest, KeptRunsGoByOrderAndDistanceAmongTheListsOwnAndJoinOnlyTheirNeighbours) {
  Batch quad;
  quad.AddQuad({{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}});
  Batch torn = quad;
  torn.indices.back() = 4;
  const auto kept = std::make_shared<KeptBatches>();
  kept->Add(quad, 0);
  kept->Add(quad, 0);
  kept->Add(quad, 2);
  EXPECT_THROW(kept->Add(torn, 2), std::out_of_range);
  kept->Add(quad, 0);
  ASSERT_EQ(kept->Runs().size(), 3);
  EXPECT_EQ(kept->Indices().size(), 24);
  EXPECT_EQ(kept->Vertices().size(), 16);

  DrawList list;
  list.SortFrom({0, 0, 5});
  list.Add(quad, Mat4(1), 1);
  list.SortFrom({0, 0, 1});
  list.Add(kept);
  list.SortFrom({0, 0, 9});
  list.Add(quad, Mat4(1), 1);
  list.Finish();
  struct Run {
    bool isKept;
    uint32_t firstIndex, indexCount;
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
  for (const DrawList::Blended& item : list.BlendedItems()) {
    runs.push_back({item.kept == kept, item.firstIndex, item.indexCount});
  }
  EXPECT_THAT(runs, ElementsAre(Run{true, 0, 12}, Run{true, 18, 6}, Run{false, 0, 12}, Run{true, 12, 6}));
  EXPECT_THAT(list.Indices(), ElementsAre(4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3)) << "the farther quad first";
}

// A text keeps its layout and mesh from one picture to the next, and a new colour rewrites the colours alone; a sprite
// writes its quad straight into the list. Each picture must show them where and as they are now.
TEST_F(DrawingTest, ATextOrSpriteShowsInEachPictureWhereAndAsItIsNow) {
  AddCamera();
  const Ref<SpriteRenderer> sprite = AddSprite(kRed, {-3, 0, 0});
  const Ref<WorldText> text =
      Spawn(R"({"position": [3, 0, 0], "WorldText": {"text": "十", "size": 4, "outline": 0, "color": "#0f0"}})")
          ->GetComponent<WorldText>();
  // Of the pixels within two metres of the place, how many show the colour, at least a third as bright where the small
  // glyphs of a small screen are blurred; for black, how many are dark.
  const auto around = [](Vec2 place, Color color) {
    const Texture picture = Drawing::Capture();
    const Vec3 wanted(color.ToVec4());
    int count = 0;
    for (int y = Floor(30 - place.y * 10); y < Floor(70 - place.y * 10); y++) {
      for (int x = Floor(30 + place.x * 10); x < Floor(70 + place.x * 10); x++) {
        const Vec3 shown(picture.At(x, y).ToColor().ToVec4());
        const float share = color == kBlack ? 1 : glm::dot(shown, wanted) / glm::dot(wanted, wanted);
        count += (color == kBlack || share > 0.33f) && glm::distance(shown, share * wanted) < 0.05f;
      }
    }
    return count;
  };
  constexpr int kStrokes = 40;
  EXPECT_GT(around({3, 0}, kGreen), kStrokes);
  EXPECT_THAT(At(-3, 0), Shows(kRed));

  text->SetColor(kBlue);
  EXPECT_GT(around({3, 0}, kBlue), kStrokes) << "a new colour";
  EXPECT_EQ(around({3, 0}, kGreen), 0) << "a new colour";
  text->SetAlpha(0);
  EXPECT_EQ(around({3, 0}, kBlack), 1600) << "faded out";
  text->SetAlpha(1);
  text->Self().SetPosition({3, 3, 0});
  EXPECT_GT(around({3, 3}, kBlue), kStrokes) << "moved";
  EXPECT_EQ(around({3, -2}, kBlack), 1600) << "moved";
  text->SetText("");
  EXPECT_EQ(around({3, 3}, kBlack), 1600) << "emptied";
  text->SetText("十");
  text->SetColor(kRed);
  text->Self().SetPosition({3, 0, 0});
  EXPECT_GT(around({3, 0}, kRed), kStrokes) << "given words again, a colour and a place at once";

  sprite->Self().SetPosition({-3, 3, 0});
  EXPECT_THAT(At(-3, 3), Shows(kRed)) << "moved";
  EXPECT_THAT(At(-3, 0), Shows(kBlack)) << "moved";
  sprite->SetColor(kGreen);
  EXPECT_THAT(At(-3, 3), Shows(kGreen)) << "a new colour";
  sprite->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(1, 1, Pixel::From(kBlue))));
  sprite->SetColor(kWhite);
  EXPECT_THAT(At(-3, 3), Shows(kBlue)) << "a new sprite";
}

}  // namespace
}  // namespace engine
