#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Finds the components of a class or interface as the look-ups of `SceneObject` do, in the same order, but learns
/// once for each class of component whether it is one: a walk through a large tree meets a few classes many times, and
/// a cast that fails across a class with many bases costs hundreds of instructions. It holds no component, so it may
/// outlive any.
template <class T>
class ComponentFilter {
 public:
  T* Cast(Component& component) {
    const auto [known, isNew] = isOne.try_emplace(&typeid(component));
    if (isNew) known->second = dynamic_cast<T*>(&component) != nullptr;
    return known->second ? dynamic_cast<T*>(&component) : nullptr;
  }

  Ref<T> GetComponent(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); i++) {
      if (T* found = Cast(object.ComponentAt(i))) return found;
    }
    return nullptr;
  }

  void Collect(const SceneObject& object, std::vector<Ref<T>>& found) {
    for (int i = 0; i < object.ComponentCount(); i++) {
      if (T* match = Cast(object.ComponentAt(i))) found.push_back(match);
    }
  }

  std::vector<Ref<T>> GetComponentsInChildren(SceneObject& object, Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    object.Search(inactive, [&](SceneObject& below) { return Collect(below, found), false; });
    return found;
  }

 private:
  /// By the address of the class's type information, which is quick to hash; a class whose information a module
  /// keeps twice is merely learnt twice.
  std::unordered_map<const std::type_info*, bool> isOne;
};

}  // namespace engine
