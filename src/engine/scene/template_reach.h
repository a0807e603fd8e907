#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The templates that these components name in their fields, and those that the templates name in turn: what the scene
/// can make of them, such as the shots that a weapon fires or the blow that a skill spawns. Each once, by its root.
std::vector<Ref<SceneObject>> TemplatesReached(std::span<const Ref<Component>> components);

}  // namespace engine
