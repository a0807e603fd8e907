#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace preview {

/// Something that can be shown, and how it is best shown.
struct Subject {
  enum class Kind { Scene, Room, Figure, Effect, Panel };

  /// One subject, or all of a folder. Throws when there is none.
  static std::vector<Subject> Find(const std::string& resource);

  std::string name;
  Kind kind = Kind::Scene;
  /// Null for a scene.
  engine::Ref<engine::SceneObject> original;
};

}  // namespace preview
