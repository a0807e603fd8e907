#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "dungeon/dungeon_item.h"
#include "engine/scene/layers.h"

namespace combat {

/// A shot that rebounds off walls and flies through the player, hurting it each time.
class BouncyBullet : public Component, public IDynamicGroupElement {
 public:
  static void Describe(Type<BouncyBullet>& type);

  void Kill() override { Destroy(Self()); }

  DamageArgs damage;

 protected:
  void BeginLife();

  /// 0 is for ever.
  float lifeTime = 0;

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  void MoveTo(Vec3 position);
  void PlanRebound();

  float moveSpeed = 0;
  std::vector<std::string> targetTag;
  LayerMask wallLayer;
  Ref<SceneObject> hitTemplate;
  /// Its lowest height.
  float targetY = 0;
  float timeElapsed = 0;
  /// Whether it has yet to see the wall of its next rebound.
  bool directionDirty = true;
  Vec3 reflectDirection{};
  Ref<Collider> reflectCollider;
};

/// The same as a hazard that a room places, or spawns as an enemy whose hit points are its seconds of life.
class BouncyBall : public BouncyBullet, public IEnemy, public IFirearmTarget, public dungeon::IDungeonItem {
 public:
  int InstanceID() const override { return instanceID; }
  void SetInstanceID(int value) override { instanceID = value; }
  float HpAmount() const override { return 1; }
  float HP() const override { return lifeTime; }
  void SetHP(float value) override { lifeTime = value; }
  int Tenacity() const override { return 0; }
  void SetTenacity(int) override {}
  void SetAttackPoint(int value) override { damage.damagePoint = static_cast<float>(value); }
  bool IsDead() const override { return false; }
  Vec3 TargetPosition() const override { return Self().Position(); }
  Vec3 TargetForward() const override { return Self().Forward(); }
  const std::string& EnemyItemID() const override { return enemyItemID; }
  void SetEnemyItemID(std::string value) override { enemyItemID = std::move(value); }
  bool ValidLockState() const override { return false; }
  SceneObject& TargetSceneObject() const override { return Self(); }
  void Init(std::shared_ptr<const data::DropConfigData>) override { BeginLife(); }

  void EnterRoom() override { BeginLife(); }
  void ExitRoom() override { Kill(); }
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>&) override {}

 private:
  int instanceID = kUnassignedID;
  std::string enemyItemID;
};

}  // namespace combat
