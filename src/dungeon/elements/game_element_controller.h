#pragma once

#include <vector>

#include "foundation/singletons.h"

namespace data {
struct DropElement;
}
namespace foundation {
class ObjectPool;
}

namespace dungeon {

class RoomDataContainer;
struct Element;

/// Creates the elements of the room that the hero draws near, and lends out the dungeon's pooled objects.
class GameElementController : public Component, public SceneSingleton<GameElementController> {
 public:
  static void Describe(Type<GameElementController>& type);
  /// Whether the element stays when its room is left.
  static bool CheckIgnoreRelease(const SceneObject& item);

  void RegisterTemplate(const Ref<SceneObject>& objectTemplate, int number);
  /// It lies in the level's dynamic group, which is emptied with each floor.
  Ref<SceneObject> GetPooledInstance(const Ref<SceneObject>& objectTemplate, bool activeInstance);
  /// The same, placed before it is switched on.
  Ref<SceneObject> Spawn(const Ref<SceneObject>& objectTemplate, Vec3 position, Quat rotation = kNoRotation);
  /// Destroys what the pool does not keep.
  void FreePooledObject(SceneObject& instance);
  void ClearPoolInstance(const Ref<SceneObject>& objectTemplate);

  /// Creates those of the room's elements that are due.
  void ActiveElement(RoomDataContainer& room);
  void ActiveDropItem(const std::vector<data::DropElement>& dataList, RoomDataContainer& room);
  /// All but the persistent ones.
  void ReleaseAllElement();

 private:
  void OnWake() override;
  void Create(const std::shared_ptr<Element>& element, RoomDataContainer& room);

  Ref<ObjectPool> pool;
  std::vector<Ref<SceneObject>> elementsInstance;
};

}  // namespace dungeon
