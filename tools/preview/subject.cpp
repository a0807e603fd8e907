/*
 * Finds what a resource on the command line refers to and decides what kind of subject it is. A
 * name ending in a slash is expanded to all matching paths, and each is then resolved like a
 * single one. Scenes are recognised by name alone, while anything else is loaded or built as an
 * object, whose components determine its kind.
 */
#include "subject.h"

#include <set>

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/sprites/sprite.h"

namespace preview {
namespace {

using namespace engine;

/// What is wider than this brings its own floor.
constexpr float kWidestFigure = 9;

/// A template holds a room's mesh by its path alone.
float WidthOf(const Mesh& mesh) {
  // A mesh without a path, or whose path yields nothing, is measured as it is.
  const std::shared_ptr<Mesh> built = mesh.Path().empty() ? nullptr : Assets::Load<Mesh>(mesh.Path());
  return (built ? *built : mesh).LocalBounds().Size().x;
}

// The order of the tests matters: a panel is recognised before any mesh is measured, and a wide
// mesh makes a room even if it has particles.
Subject::Kind KindOf(SceneObject& root) {
  const bool isScreen = root.GetComponentInChildren<Camera>() && root.GetComponentInChildren<RectTransform>();
  if (isScreen || root.GetComponent<RectTransform>()) return Subject::Kind::Panel;
  const auto meshes = root.GetComponentsInChildren<MeshRenderer>();
  for (const Ref<MeshRenderer>& renderer : meshes) {
    if (renderer->GetMesh() && WidthOf(*renderer->GetMesh()) > kWidestFigure) return Subject::Kind::Room;
  }
  const auto isParticles = [](SceneObject& object) { return bool(object.GetComponent<ParticleSystem>()); };
  // Particles below the root count only if there are no meshes, so a figure that carries a flame
  // remains a figure.
  const bool isEffect = isParticles(root) || (meshes.empty() && root.Search(Inactive::Skip, isParticles));
  return isEffect ? Subject::Kind::Effect : Subject::Kind::Figure;
}

// The first match wins: a template written in place, a stored template, a room, a model, then a
// sprite. Throws if none fits.
Ref<SceneObject> FindOriginal(const std::string& path) {
  if (path.starts_with('{')) return Templates::Build(Json::Parse(path), "Preview");
  if (const Ref<SceneObject> found = Templates::Load(path)) return found;
  for (const std::string kind : {"room", "model"}) {
    // For "Cellar" this looks for "rooms/Cellar.json" and builds a template with the single member
    // "room": "Cellar".
    if (Content::Exists(kind + "s/" + path + ".json")) return Templates::Build(Json::Members{{kind, path}}, path);
  }
  if (!Sprite::Find(path)) throw std::invalid_argument(fmt::format("There is nothing named \"{}\"", path));
  const Json renderer = Json::Members{{"sprite", path}, {"facesCamera", true}};
  return Templates::Build(Json::Members{{"position", Json::Array{0, 2, 0}}, {"SpriteRenderer", renderer}}, path);
}

Subject FindOne(const std::string& path) {
  // A scene is tried before a template of the same name. Only its name is filled in, which leaves
  // the kind as Scene and the original null.
  if (!path.starts_with('{') && Scenes::Exists(path)) return {path};
  const Ref<SceneObject> original = FindOriginal(path);
  // Templates written in place were built under the name "Preview"; they get an empty name, so
  // that labels do not show their JSON.
  return {original->Name() == "Preview" ? "" : path, KindOf(*original), original};
}

}  // namespace

std::vector<Subject> Subject::Find(const std::string& resource) {
  if (!resource.ends_with('/')) return {FindOne(resource)};
  // The set sorts the paths and keeps one that occurs in several folders from being shown twice.
  // Deeper folders match too, since only the beginning is compared.
  std::set<std::string> paths;
  for (const char* folder : {"templates", "rooms", "models"}) {
    for (const std::string& path : Content::List(folder)) {
      if (path.starts_with(resource)) paths.insert(path);
    }
  }
  if (paths.empty()) throw std::invalid_argument(fmt::format("There is nothing in \"{}\"", resource));
  std::vector<Subject> subjects;
  for (const std::string& path : paths) subjects.push_back(FindOne(path));
  return subjects;
}

}  // namespace preview
