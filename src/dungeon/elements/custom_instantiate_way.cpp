#include "dungeon/elements/custom_instantiate_way.h"

#include "combat/damage/spawned.h"

namespace dungeon {

REGISTER_TYPE(CustomInstantiateWay, Component);

void CustomInstantiateWay::Way::Describe(Type<Way>& type) {
  type.Fields<&Way::interval, &Way::instantiateObject, &Way::instantiateTransforms>();
}

void CustomInstantiateWay::Describe(Type<CustomInstantiateWay>& type) {
  type.Fields<&CustomInstantiateWay::ways, &CustomInstantiateWay::useLocalPosation>();
}

void CustomInstantiateWay::OnFrame() {
  timer.Update();
  if (ways.empty() || !timer.IsEnd()) return;
  Emit(ways[index]);
  index = (index + 1) % ways.size();
  timer = Timer(ways[index].interval);
}

void CustomInstantiateWay::Emit(const Way& way) const {
  for (const Ref<SceneObject>& point : way.instantiateTransforms) {
    const Quat rotation = useLocalPosation ? LookRotation(point->Forward()) : point->LocalRotation();
    combat::SpawnElement(way.instantiateObject, point->Position(), rotation);
  }
}

}  // namespace dungeon
