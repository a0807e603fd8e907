#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace combat {

/// A flying blade that a skill sends out on the player's side, such as a page of the book.
class ISummonedBlade {
 public:
  virtual ~ISummonedBlade() = default;

  /// How long it flies, what it turns on and hurts, and its hit.
  virtual void Arm(float life, std::vector<std::string> reactsTo, std::vector<std::string> hurts,
                   const DamageArgs& hit) = 0;
  virtual void InitBookBullet(const Ref<SceneObject>& newTarget, SceneObject& sender, float damagePoint) = 0;
};

}  // namespace combat
