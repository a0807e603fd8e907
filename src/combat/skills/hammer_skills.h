#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/skills/state_driven_skill.h"
#include "combat/timeline/event_driven_controller.h"
#include "engine/scene/layers.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace combat {

/// The hero turns toward the nearest enemy in front of it, swaps its weapon for a great hammer and brings it down; a
/// mark on the floor shows where it lands.
class HammerHintSkill : public BaseStateDrivenSkill {
 public:
  /// The strike: a turn, then a timed blow.
  struct AttackConfig {
    static void Describe(Type<AttackConfig>& type);

    float prepareDuration = 0.3f;
    /// Shown on the floor during the blow.
    Ref<SceneObject> hintTemplate;
    float attackDuration = 0.8f;
    EventDrivenController attackEffect;
  };

  static void Describe(Type<HammerHintSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  void CancelSkill() override;
  void OnUpdate() override;
  /// The damage function of the blow's boxes, asked at every hit.
  void CalculateDamage(DamageArgs& args);
  /// The way to the nearest collider in the cone in front of the hero, or straight ahead.
  Vec3 FindClosestDirection() const;
  /// Gives the hero its weapons back; the blow's timeline calls it.
  void ResumeWeapon();

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class PlayAnimationState;
  class AttackState;

  AttackConfig attackConfig;
  Ref<SceneObject> weapon;
  float animationDuration = 1;
  float correctAngle = 60;
  LayerMask targetLayer;
  float detectRange = 6;
  Ref<Animator> animator;
};

/// For the skill time the hero is wrapped in a shock wave that pulses: each pulse hurts what is near once, then the
/// wave gathers itself before the next. It runs beside the hero's other actions and has no cool-down of its own.
class ShockwaveSkill : public BaseStateDrivenSkill {
 public:
  static void Describe(Type<ShockwaveSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  void CancelSkill() override;

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class ShockwaveState;
  class AttackState;
  class ChargeState;

  /// One pulse: everything tagged in the radius takes a copy of the hit.
  void Pulse() const;

  Vec3 startScale{0.6f, 0.6f, 0.6f};
  Vec3 endScale{1, 1, 1};
  DamageArgs damage;
  Ref<ParticleSystem> idleFx;
  Ref<ParticleSystem> damageFx;
  Ref<SceneObject> hitFx;
  float timeCharge = 1;
  float damageDuration = 1;
  /// Seconds into a pulse when it hurts.
  float damagePoint = 0.2f;
  LayerMask targetLayer;
  float damageRadius = 3;
  std::vector<std::string> damageTag;
  float degbugDuration = 5;
  std::string chargeAudioName;
  std::string attackAudioName;
  EventDrivenController eventController;
};

}  // namespace combat
