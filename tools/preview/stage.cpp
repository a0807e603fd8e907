/*
 * Sets up one subject in the running engine, frames it and captures it. The constructor places the
 * subject before it looks for a camera and lighting, since a subject may bring its own. Run lets
 * time pass, Measure gathers the extent of what is drawn, and Shoot derives the scale and camera
 * position from the zoom, that extent or the game's own scale. The destructor empties the scene
 * for whatever comes next.
 */
#include "stage.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/kept_batches.h"
#include "engine/render/lights.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "sheet.h"

namespace preview {
namespace {

using namespace engine;

constexpr float kFramesPerSecond = 60;
constexpr float kGameScreenHeight = 720;
constexpr float kCameraDistance = 30;
// In the Itanium C++ ABI, which GCC and Clang follow, a nested name starts with N, and each part
// has its length before it: 6 for "engine".
constexpr std::string_view kMangledEngineNamespace = "N6engine";
/// The game's components that belong to a thing's look and need nothing around them.
constexpr std::array<std::string_view, 7> kLookComponents{"EffectTint", "EmojiEffect", "SliceFillImage", "SlicedMesh",
                                                          "Rotator",    "Rotate",      "AutoRotate"};
// Feet may sink this far into the floor before the figure is raised.
constexpr float kDeepestFoot = 0.12f;
constexpr float kMargin = 1.15f;
// Keeps a tiny subject from being blown up to fill the picture.
constexpr float kSmallestView = 0.4f;

Ref<SceneObject> InstantiateByPath(const std::string& path) {
  const Ref<SceneObject> original = Templates::Load(path);
  if (!original) throw std::invalid_argument(fmt::format("There is no template \"{}\"", path));
  return Instantiate(original);
}

/// Squares of one metre, to judge sizes by.
Ref<SceneObject> CreateGround(Color color) {
  constexpr int kReach = 12;
  const auto mesh = std::make_shared<Mesh>();
  for (int x = -kReach; x < kReach; ++x) {
    for (int z = -kReach; z < kReach; ++z) {
      // For negative sums the remainder is -1, which also counts as true, so the pattern carries
      // on across the origin. Each square has its own four vertices, which keeps the tones from
      // blending.
      const Color tone = Lerp(color, kBlack, (x + z) % 2 ? 0.08f : 0);
      // Slightly below zero, so that the floor does not coincide with flat things lying at height
      // 0.
      const auto corner = [&](int dx, int dz) { return mesh->AddVertex({Vec3(x + dx, -0.01f, z + dz), kUp, tone}); };
      const uint32_t corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
      mesh->AddTriangle(corners[0], corners[1], corners[2]);
      mesh->AddTriangle(corners[0], corners[2], corners[3]);
    }
  }
  const Ref<SceneObject> ground = SceneObject::Create("Ground");
  ground->AddComponent<MeshRenderer>()->SetMesh(mesh);
  return ground;
}

/// An enemy or a trap would look for a dungeon that is not there, so only what is seen is left on it.
void RemoveBehaviour(SceneObject& root) {
  for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
    if (std::ranges::count(kLookComponents, component->ClassName()) > 0) continue;
    // typeid gives the class of the actual object only through a reference to a polymorphic type,
    // not through the Ref.
    const Component& typed = *component;
    const bool belongsToEngine = std::string_view(typeid(typed).name()).starts_with(kMangledEngineNamespace);
    if (!belongsToEngine || component->ClassName().starts_with("Nav")) Destroy(component);
  }
  Engine::Current().RunFrame();
}

// Collects the world position of every vertex in the list, whichever way it was queued. Mesh
// vertices are still in local space and need a matrix, while batched ones are used as they are.
std::vector<Vec3> DrawnPoints(const DrawList& list) {
  std::vector<Vec3> points;
  const auto addMesh = [&](const MeshDraw& draw) {
    for (const Vertex& vertex : draw.mesh->Vertices()) {
      // A skinned vertex follows its joint's matrix. One without a joint, or with an index beyond
      // the pose, falls back to the matrix of the whole mesh.
      const bool isPosed = vertex.joint >= 0 && static_cast<size_t>(vertex.joint) < draw.pose.size();
      points.emplace_back((isPosed ? draw.pose[vertex.joint] : draw.toWorld) * Vec4(vertex.position, 1));
    }
  };
  std::ranges::for_each(list.Statics(), addMesh);
  std::ranges::for_each(list.Solids(), addMesh);
  for (const DrawList::Blended& item : list.BlendedItems()) {
    if (item.mesh) addMesh(list.BlendedMeshes()[*item.mesh]);
    if (!item.kept) continue;
    // Kept batches are indexed, so only the vertices that this item's index range refers to count.
    // Repeats do no harm to the bounds.
    for (const uint32_t index : item.kept->Indices().subspan(item.firstIndex, item.indexCount)) {
      points.push_back(item.kept->Vertices()[index].position);
    }
  }
  for (const BatchVertex& vertex : list.Vertices()) points.push_back(vertex.position);
  return points;
}

}  // namespace

Stage::Stage(const Subject& subject, const Options& options, Vec2 size)
    : options(options), size(size), isScene(subject.kind == Subject::Kind::Scene) {
  ResizeScreen(size);
  Place(subject);
  AddCameraAndLight();
  if (subject.kind == Subject::Kind::Panel) camera->SetBackground(options.ground);
}

Stage::~Stage() {
  // Returning false keeps the search going, so that it reaches every object. The frame after it
  // runs with all of them marked for destruction.
  Scenes::Search(Inactive::Include, [](SceneObject& object) { return Destroy(Ref(&object)), false; });
  Engine::Current().RunFrame();
}

void Stage::Place(const Subject& subject) {
  if (isScene) {
    Scenes::Load(subject.name);
    return Engine::Current().RunFrame();
  }
  if (subject.kind == Subject::Kind::Panel) {
    // A panel that is only a part of a screen needs a canvas as its parent; one with its own
    // canvas, or without a RectTransform at its root, stands alone.
    const bool needsCanvas =
        subject.original->GetComponent<RectTransform>() && !subject.original->GetComponent<Canvas>();
    actor = Instantiate(subject.original, needsCanvas ? InstantiateByPath("UI/Canvas") : nullptr);
    return actor->SetActive(true);
  }
  const Ref<SceneObject> turntable = SceneObject::Create("Turntable");
  // The parent stays inactive until RemoveBehaviour is done, so the game's components do not come
  // to life in an empty scene. Turning the parent also preserves the actor's own rotation.
  turntable->SetActive(false);
  turntable->SetRotation(Yaw(options.yaw.value_or(0)));
  actor = Instantiate(subject.original, turntable);
  actor->SetActive(true);
  RemoveBehaviour(*actor);
  turntable->SetActive(true);
  if (subject.kind != Subject::Kind::Room && options.ground.a > 0) ground = CreateGround(options.ground);
}

void Stage::AddCameraAndLight() {
  if (!Scenes::FindComponent<Lighting>()) InstantiateByPath(options.light);
  if (!Camera::Main()) InstantiateByPath("Camera/GameCamera");
  camera = Camera::Main();
  // The orthographic size is half the height of the view, so a size of 5 would give 720 / 2 / 5 =
  // 72. This must be read before Shoot changes the camera's size.
  gamePixelsPerMetre = kGameScreenHeight / 2 / camera->OrthographicSize();
  if (options.pitch) camera->Self().SetRotation(Euler(*options.pitch, 0, 0));
  if (ground) camera->SetVignette(0);
}

void Stage::Run(float seconds) {
  // Rounding makes a sixtieth of a second exactly one frame despite float error. Zero or negative
  // time runs none.
  for (int frame = 0; frame < Round(seconds * kFramesPerSecond); ++frame) Engine::Current().RunFrame();
}

std::vector<Vec3> Stage::ActorPoints() const {
  View everything = camera->GetView();
  // Shrinking the world by 10,000 brings everything near the middle of clip space, so that nothing
  // is left out for being outside the camera's present view.
  everything.worldToClip = Compose({}, kNoRotation, Vec3(1e-4f));
  DrawList list;
  list.Restart(everything, camera);
  for (const Ref<Drawable>& drawable : actor->GetComponentsInChildren<Drawable>()) {
    if (drawable->IsActiveAndEnabled()) drawable->Draw(list);
  }
  return DrawnPoints(list);
}

void Stage::RaiseClearOfGround() {
  float lowest = 0;
  for (const Vec3 point : ActorPoints()) lowest = std::min(lowest, point.y);
  // With the lowest point at -0.5 the turntable rises by 0.5, and that point then touches the
  // floor. At -0.1 nothing moves. The actor must have a parent.
  if (lowest < -kDeepestFoot) actor->Parent()->Translate(kUp * -lowest);
}

void Stage::Measure() {
  // In the camera's axes, the x and y of the bounds are the width and height in the picture,
  // whatever the pitch.
  const Quat toCameraAxes = glm::inverse(camera->Self().Rotation());
  for (const Vec3 point : ActorPoints()) {
    // The first point starts the bounds, so that they do not take in the origin. Later calls only
    // widen them, which is what gives a strip one framing.
    if (!seen) seen = Bounds{toCameraAxes * point};
    seen->Encapsulate(toCameraAxes * point);
  }
}

Texture Stage::Shoot() {
  if (options.zoom) return Shoot(size, gamePixelsPerMetre * *options.zoom);
  // Without a measurement the view is as high as the game's: a picture 450 high uses 450 / 720 of
  // the game's scale.
  if (!seen) return Shoot(size, gamePixelsPerMetre * size.y / kGameScreenHeight);
  // The tighter direction decides. A subject of 2 by 3 metres in 380x420 allows 380 / 2.3 = 165
  // and 420 / 3.45 = 122 pixels per metre, so 122 is used.
  const Vec2 fitting = size / glm::max(Vec2(seen->Size()) * kMargin, Vec2(kSmallestView));
  return Shoot(size, std::min(fitting.x, fitting.y));
}

Texture Stage::ShootAtGameScale() {
  const Vec2 needed = Vec2(seen.value_or(Bounds{}).Size()) * kMargin * gamePixelsPerMetre;
  // The scale is fixed, so a subject too large for half the picture is cropped, not shrunk. The
  // screen then returns to its full size for later shots.
  Texture picture = Shoot(glm::ceil(glm::clamp(needed, Vec2(16), size / 2.0f)), gamePixelsPerMetre);
  ResizeScreen(size);
  return picture;
}

Texture Stage::Shoot(Vec2 pictureSize, float pixelsPerMetre) {
  ResizeScreen(pictureSize);
  SceneObject& eye = camera->Self();
  // A scene keeps the view height of its own camera unless a zoom is given.
  if (!isScene || options.zoom) camera->SetOrthographicSize(pictureSize.y / 2 / pixelsPerMetre);
  if (options.at || seen) {
    // The measured centre is in the camera's axes and must be turned back into world space, while
    // `--at` is already there. With an orthographic camera, stepping back does not change the size
    // of the subject.
    eye.SetPosition((options.at ? *options.at : eye.Rotation() * seen->center) - eye.Forward() * kCameraDistance);
  }
  return Drawing::Capture();
}

}  // namespace preview
