/*
 * Gives the combat tests their stage: a dummy that records each blow and returns the answer it was
 * told to give, and helpers that put dummies, templates and a wall into the scene. The constructor
 * registers the test as a KPI container, so reported values add up in its own map.
 */
#include "arena.h"

#include "engine/scene/layers.h"

namespace combat {

REGISTER_TYPE(TrainingDummy, Component);

DamageFeedback TrainingDummy::Damage(const SharedDamage& args) {
  // Copied before the points are cleared below, so a recorded hit keeps the amount that was dealt.
  hits.push_back(*args);
  // As an enemy does, which must not reach the attacker's own message.
  if (answer != DamageFeedback::DefenseAttack) args->damagePoint = 0;
  return answer;
}

DamageFeedback TrainingDummy::DecreaseHP(float damagePoint, GenericAttackType) {
  drained += damagePoint;
  return DamageFeedback::Success;
}

ArenaTest::ArenaTest() {
  Place("System/ParticlePool");
  screens::InGameKPIManager::Instance().RegisterContainer(this);
}

Ref<TrainingDummy> ArenaTest::PlaceDummy(Vec3 position, const std::string& side) {
  const Ref<SceneObject> dummy =
      Spawn(R"({"CharacterController": {}, "TrainingDummy": {}, "BuffController": {}, "GameAttributeContainer": {}})");
  dummy->SetTag(side);
  dummy->SetLayer(Layers::Find(side));
  dummy->SetPosition(position);
  return dummy->GetComponent<TrainingDummy>();
}

Ref<SceneObject> ArenaTest::Place(std::string_view path, Vec3 position, float yaw) {
  return Instantiate(Templates::Load(path), position, Yaw(yaw));
}

void ArenaTest::PlaceWall(float z) {
  Spawn(R"({"tag": "Wall", "layer": "Wall", "BoxCollider": {"size": [20, 4, 0.2]}})")->SetPosition({0, 1, z});
}

}  // namespace combat
