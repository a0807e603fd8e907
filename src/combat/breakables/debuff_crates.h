#pragma once

#include <string>
#include <vector>

#include "combat/breakables/breakable_element.h"
#include "engine/scene/layers.h"

namespace presentation {
class ViewFlyItem;
}

namespace combat {

/// A crate that spreads a debuff at every blow, and breaks when the player walks into it.
class DebuffCrate : public BreakableElement {
 public:
  static void Describe(Type<DebuffCrate>& type);

  DamageFeedback Damage(const SharedDamage& args) override;

 protected:
  virtual void Afflict(SceneObject& victim, Vec3 origin);

  Ref<SceneObject> debuff;

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  /// Takes the place, as the crate may be back in its pool by now.
  void Boom(Vec3 origin);

  float damageRadius = 0;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
};

/// Its curse is seen to fly to each victim.
class CurseDebuffCrate : public DebuffCrate {
 public:
  static void Describe(Type<CurseDebuffCrate>& type);

 private:
  void Afflict(SceneObject& victim, Vec3 origin) override;

  Ref<presentation::ViewFlyItem> curseTrail;
};

}  // namespace combat
