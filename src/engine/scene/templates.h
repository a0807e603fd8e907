#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A template is a tree of objects that is in no scene and never wakes. It lives as long as the Engine.
namespace Templates {

/// content/templates/<path>.json, built once; null when there is no such file.
Ref<SceneObject> Load(std::string_view path);
/// That template's first component of the class or interface T.
template <class T>
Ref<T> Load(std::string_view path) {
  const Ref<SceneObject> root = Load(path);
  return root ? root->GetComponent<T>() : nullptr;
}
/// A template from a description that is in no file.
Ref<SceneObject> Build(const Json& description, std::string name);

/// Turns the value of a lower-case key, such as "model", into the description that it stands for. That description is
/// applied before the object's own components and children, which may therefore override it.
using Shorthand = Json (*)(const Json& value);
bool RegisterShorthand(std::string key, Shorthand expand);

}  // namespace Templates

#define REGISTER_SHORTHAND(key, expand)                                           \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(shorthand, __COUNTER__) = \
      ::engine::Templates::RegisterShorthand(key, expand)

struct Pose {
  Vec3 position{};
  Quat rotation = kNoRotation;
};

/// The untyped form of Instantiate; `original` is a scene object or a component.
Ref<Object> InstantiateObject(Object* original, const Ref<SceneObject>& parent, const std::optional<Pose>& worldPose);

/// Copies a template or a live object, given by itself or by one of its components, and returns the copy of that.
/// The copy keeps the name and the local pose, and has woken by the time of the return. Throws for null.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr) {
  return InstantiateObject(original.Life().Get(), parent, std::nullopt).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation, const Ref<SceneObject>& parent = nullptr) {
  return InstantiateObject(original.Life().Get(), parent, Pose{position, rotation}).template As<T>();
}

}  // namespace engine
