#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace combat {

/// A way of shooting, shared by all the enemies and companions that refer to it.
class EnemyAttackComponent : public Asset {
 public:
  virtual bool CheckCanAttack() const { return true; }
  virtual void Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>& target,
                      float damagePoint) = 0;
  virtual void StopAttack() {}
};

}  // namespace combat
