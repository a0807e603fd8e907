#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace dungeon {

/// What a room remembers of one of its chests, pots or teleporters, whether or not the object exists just now.
struct Element {
  /// Gives the object its place and its turn.
  Ref<SceneObject> parent;
  Ref<SceneObject> elementTemplate;
  /// The settings of a trap.
  std::string jsonExData;
  /// 0 suits every floor.
  int spawnLevel = 0;

  std::string jsonStorageData;
  /// Used up.
  bool markDead = false;
  /// Its object stays for the whole floor, and has been made.
  bool created = false;
};

/// Lists an element, placed where this is, in the room that it is part of.
class ElementSpot : public Component {
 public:
  static void Describe(Type<ElementSpot>& type);

 private:
  void OnWake() override;

  Ref<SceneObject> elementTemplate;
  std::string jsonExData;
  int spawnLevel = 0;
};

}  // namespace dungeon
