#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "engine/scene/layers.h"

namespace player {
class WeaponTangent;
}

namespace combat {

/// Lets an attacker set the points of a hit before it is delivered.
using DamageCalculation = Callback<void(DamageArgs&)>;

/// A trigger that deals its damage to whatever enters it, and to what is inside when it is switched on.
class AttackBox : public Component {
 public:
  static void Describe(Type<AttackBox>& type);

  /// Switches its whole object.
  void SetEnable(bool enable) { Self().SetActive(enable); }
  void InitSenderAndCriticalFunc(const Ref<SceneObject>& sender, DamageCalculation calculation);
  virtual bool CheckTargetValid(Collider& other) const;
  Ref<Collider> GetCollider() const;

  std::vector<std::string> targetTags;
  DamageArgs damage;
  Ref<SceneObject> fxTemplate;
  /// Its swing turns the hit effect.
  Ref<player::WeaponTangent> weapon;
  LayerMask wallLayer;
  /// A buff template.
  Ref<SceneObject> buff;
  /// At most one hit each time that it is switched on.
  bool effectOnce = false;

  /// The object that was hit, and the hit as the receiver left it. Not raised for a refusal.
  Event<SceneObject&, const SharedDamage&> DamageEvent;
  DamageCalculation DamageCalculateFunc;

 protected:
  /// A box that hits at every step neither notes the answer in the hit nor adds its buff.
  enum class Contact { Entry, Stay };

  void OnEnable() override { hasAttacked = false; }
  /// The test without the walls.
  bool IsArmedFor(const Collider& other) const;
  void Hit(Collider& other, Contact contact);

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;
  void OnCheckContent() override;

  bool IsBehindWall(const Collider& other) const;
  void PlayHitFx(Vec3 position) const;

  bool enableDebug = false;
  bool hasAttacked = false;
};

}  // namespace combat
