#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Objects that are loaded and unloaded together.
class Scene final : public Object {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& Name() const { return name; }
  std::string ToString() const override { return name; }
  std::vector<Ref<SceneObject>> Roots() const { return root->Children(); }

 private:
  friend class World;

  std::string name;
  std::unique_ptr<SceneObject> root;
};

enum class LoadMode { Single, Additive };

/// The loaded scenes, from content/scenes/<name>.json. Loading and unloading happen at the end of a frame.
namespace Scenes {

/// At this frame's end. A single load discards the loads still under way, held or not.
void Load(std::string name, LoadMode mode = LoadMode::Single);
/// At the next frame's end at the earliest.
std::shared_ptr<AsyncOperation> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
/// Unloads an additive scene, ahead of this frame's loads. Does nothing for one that is still loading.
std::shared_ptr<AsyncOperation> Unload(std::string_view name);
bool Exists(std::string_view name);

/// Where objects without a parent are made. It is empty and nameless until the first load.
Scene& Main();
Ref<Scene> Find(std::string_view name);
/// Raised when a scene has woken and before it starts.
Event<Scene&, LoadMode>& Loaded();
/// Raised between the end of one main scene and the waking of the next.
Event<>& MainSceneChanging();

/// Lets the object's root, with all below it, outlive scene loads.
void KeepAcrossLoads(SceneObject& object);
/// Makes the object a root of `scene`.
void MoveTo(SceneObject& object, Scene& scene);

/// Visits the objects of every scene in document order, until `visit` answers true.
void Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit);
/// An active object by its name, or by a slash path that begins at any depth.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// Also finds a component that is disabled or has yet to wake.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  Ref<T> found;
  Search(inactive, [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  Search(inactive, [&](SceneObject& object) {
    for (Ref<T>& component : object.GetComponents<T>()) found.push_back(std::move(component));
    return false;
  });
  return found;
}

}  // namespace Scenes

}  // namespace engine
