#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace data {
struct DropConfigData;
}

// What one fighter may know of another. One override serves all the interfaces that name the same operation.
namespace combat {

/// What firearms and homing shots aim at.
class IFirearmTarget {
 public:
  virtual ~IFirearmTarget() = default;

  virtual Vec3 TargetPosition() const = 0;
  /// Whether it may be locked on now.
  virtual bool ValidLockState() const = 0;
  virtual bool IsDead() const = 0;
};

/// What a spawner sets on an enemy, and what gameplay reads of it.
class IEnemy {
 public:
  static constexpr int kUnassignedID = -1;

  virtual ~IEnemy() = default;

  virtual int InstanceID() const = 0;
  virtual void SetInstanceID(int value) = 0;
  /// The share of its health that is left.
  virtual float HpAmount() const = 0;
  virtual float HP() const = 0;
  virtual void SetHP(float value) = 0;
  virtual int Tenacity() const = 0;
  virtual void SetTenacity(int value) = 0;
  virtual void SetAttackPoint(int value) = 0;
  virtual bool IsDead() const = 0;
  virtual Vec3 TargetPosition() const = 0;
  virtual Vec3 TargetForward() const = 0;
  virtual const std::string& EnemyItemID() const = 0;
  virtual void SetEnemyItemID(std::string value) = 0;
  virtual bool ValidLockState() const = 0;
  virtual SceneObject& TargetSceneObject() const = 0;
  /// Begins a life. Null drops nothing.
  virtual void Init(std::shared_ptr<const data::DropConfigData> dropData) = 0;
  /// Whether a blow of it counts as a monster's: the body of an enemy that is no boss. A hazard that spawns as an
  /// enemy is none.
  virtual bool IsMonster() const { return false; }
};

/// What enemies chase: the player or a companion.
class IAITarget {
 public:
  virtual ~IAITarget() = default;

  virtual Vec3 TargetPosition() const = 0;
  virtual SceneObject& TargetSceneObject() const = 0;
  /// What shots are aimed at.
  virtual SceneObject& TargetTransform() const { return TargetSceneObject(); }
  virtual Ref<Collider> TargetCollider() const = 0;
  virtual bool IsDead() const = 0;
  virtual bool Invisible() const = 0;
  /// Brings a companion to the hero's side, as the start of a floor does; the hero itself stays put.
  virtual void JoinHero() {}
};

}  // namespace combat
