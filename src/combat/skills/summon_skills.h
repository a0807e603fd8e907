#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/skills/state_driven_skill.h"
#include "combat/timeline/event_driven_controller.h"
#include "engine/core/curve.h"
#include "engine/scene/layers.h"

namespace engine {
class Animator;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace player {
class CharacterBullet;
}

namespace combat {

class AnimationEventAction;
class AttackBox;
class IEnemy;
template <class Owner>
class SummoningState;

/// A ghoul rises out of the floor in front of the hero, walks straight ahead swinging, heals the hero by a share of
/// each blow it lands, stops at the first obstacle, and sinks back after its walking time.
class SummonGhoulSkill : public BaseStateDrivenSkill {
 public:
  static void Describe(Type<SummonGhoulSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  void CancelSkill() override;
  bool ResetSkill() override;
  void OnDamagedTarget(SceneObject& target, const SharedDamage& args);
  bool MarkStop() const { return markStop; }

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class GhoulMoveState;
  class DissolveInState;
  class DissolveOutState;

  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;
  void DissolveIn() { Dissolve("DissolveIn"); }
  void DissolveOut() { Dissolve("DissolveOut"); }
  void Dissolve(const char* trigger);
  void ResumeMaterial();
  /// Back under the skill controller with its model hidden and its box off; the walk's clean-up.
  void PutAway();
  /// The drift of a rise or a sink: forward, slowed by the curve, unless an obstacle stopped it.
  Vec3 Drift(float t) const;

  Ref<Renderer> meshRenderer;
  std::shared_ptr<Material> dissolveMaterial;
  Ref<Animator> animator;
  float dissolveInDuration = 0.6f;
  float dissolveOutDuration = 0.6f;
  float recoverHpScale = 0.2f;
  Ref<AttackBox> attackBox;
  Ref<Collider> sensor;
  std::vector<std::string> obstacleTag;
  float moveSpeed = 2;
  Curve dissolveSpeed;
  Vec3 startOffset{0, -1.5f, 1.5f};
  Ref<AnimationEventAction> animationEvent;
  Ref<ParticleSystem> summonFx;
  std::string recoverAudioName;
  float skillDuration = 4;
  std::shared_ptr<Material> originalMaterial;
  bool markStop = false;
  /// The skill controller, which the ghoul goes back under.
  Ref<SceneObject> home;
};

/// A ring of spears spins about the hero; one after another each is aimed at the nearest enemy that can be locked on
/// and that no wall or barred door hides, and thrown. A spear that finds none in time is dropped.
class SummonSpearSkill : public BaseStateDrivenSkill {
 public:
  static void Describe(Type<SummonSpearSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  void CancelSkill() override;
  bool SearchValidTarget();
  void RecycleBullet(player::CharacterBullet& spear);
  int CurrentBulletIndex() const { return currentBulletIndex; }

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class PlayAnimationState;
  class PrepareSpearState;
  class ShootState;
  friend class SummoningState<SummonSpearSkill>;

  void Spin(bool spears) const;
  /// Takes the next spear, and after it either the next wait or the cool-down.
  void NextSpear();

  float animationDuration = 0.5f;
  float prepareDuration = 0.5f;
  float maxPrepareTime = 3;
  float attackDuration = 0.25f;
  float searchRadius = 9;
  float bulletMaxDistance = 12;
  std::vector<Ref<player::CharacterBullet>> bullets;
  std::vector<Ref<SceneObject>> bulletsPivot;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
  /// What a spear cannot pass: an enemy behind it, in the next room, would only take a spear into the bars.
  LayerMask wallLayer;
  Ref<SceneObject> rotatePivot;
  Vec3 rotateSpeed{};
  Vec3 rootRotateSpeed{0, 180, 0};
  EventDrivenController effect;
  std::string spearAudioName;
  Ref<IEnemy> currentTarget;
  int currentBulletIndex = 0;
};

/// After a short summoning, a ring of pages is let loose about the hero; they circle it and cut what they touch.
class SummonPageSkill : public BaseStateDrivenSkill {
 public:
  static void Describe(Type<SummonPageSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  void Shoot();

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class PlayAnimationState;
  friend class SummoningState<SummonPageSkill>;

  float animationDuration = 0.5f;
  int shootCount = 3;
  std::vector<std::string> targetTag;
  std::vector<std::string> damageTag;
  DamageArgs damageArgs;
  Ref<SceneObject> pageBulletTemplate;
  Vec3 shootOffset{0, 1, 0};
  EventDrivenController effect;
  float bulletLifeTime = 5;
};

}  // namespace combat
