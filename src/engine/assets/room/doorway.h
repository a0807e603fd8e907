#pragma once

#include "engine/scene/component.h"

namespace engine {

/// An opening in a room's wall, which can show the wall that would stand there.
class Doorway : public Component {
 public:
  static void Describe(Type<Doorway>& type);

  void WallUp() { filling->SetActive(true); }

 private:
  Ref<SceneObject> filling;
};

/// Walls up the doorway of its parent room that it stands in, so that one template serves every kit and side.
class DoorwayFiller : public Component {
 private:
  void OnStart() override;
};

}  // namespace engine
