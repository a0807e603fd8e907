/*
 * Passes the scene calls on to the one World, which carries them out. Only the look-ups by path
 * and tag do work here: each hands Search a visitor that answers true to end the walk or false to
 * go on, and inactive objects are skipped.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/content.h"
#include "engine/scene/world.h"

namespace engine {

// `root` stays null here, so World must set it before Roots() is called.
Scene::Scene(std::string name) : name(std::move(name)) {}

Scene::~Scene() { Expire(); }

void Scenes::Load(std::string name, LoadMode mode) { World::Instance().RequestLoad(std::move(name), mode, false); }

std::shared_ptr<AsyncOperation> Scenes::LoadAsync(std::string name, LoadMode mode) {
  return World::Instance().RequestLoad(std::move(name), mode, true);
}

std::shared_ptr<AsyncOperation> Scenes::Unload(std::string_view name) { return World::Instance().RequestUnload(name); }

bool Scenes::Exists(std::string_view name) { return Content::Exists(fmt::format("scenes/{}.json", name)); }

Scene& Scenes::Main() { return World::Instance().Main(); }

Ref<Scene> Scenes::Find(std::string_view name) { return World::Instance().Find(name); }

Event<Scene&, LoadMode>& Scenes::Loaded() { return World::Instance().loaded; }

Event<>& Scenes::MainSceneChanging() { return World::Instance().mainSceneChanging; }

// The root is moved, not the object itself, which would otherwise be torn from its parent.
void Scenes::KeepAcrossLoads(SceneObject& object) { MoveTo(*object.Root(), World::Instance().Kept()); }

void Scenes::MoveTo(SceneObject& object, Scene& scene) { World::Instance().MoveTo(object, scene); }

void Scenes::Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit) {
  World::Instance().Search(inactive, visit);
}

Ref<SceneObject> Scenes::FindObject(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // "Hall/Door" gives "Hall" and "Door"; for plain "Hall" the minimum keeps the start at 4, since
  // substr throws past the end.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  Ref<SceneObject> found;
  Search(Inactive::Skip, [&](SceneObject& object) {
    const Ref<SceneObject> candidate = object.Name() == name ? object.Find(rest) : nullptr;
    // Find also goes through inactive objects, so the end of the path is checked too; an inactive
    // one lets the search go on.
    if (candidate && candidate->IsActiveInHierarchy()) found = candidate;
    return bool(found);
  });
  return found;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
  Ref<SceneObject> found;
  Search(Inactive::Skip, [&](SceneObject& object) {
    if (object.HasTag(tag)) found = object;
    return bool(found);
  });
  return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  Search(Inactive::Skip, [&](SceneObject& object) {
    if (object.HasTag(tag)) found.emplace_back(object);
    return false;
  });
  return found;
}

}  // namespace engine
