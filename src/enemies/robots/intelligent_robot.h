#pragma once

#include <memory>
#include <string>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "dungeon/npcs/companion.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"

namespace engine {
class Animator;
class CharacterController;
class Material;
class NavAgent;
class Renderer;
}  // namespace engine

namespace data {
class RewardItemModel;
}

namespace player {
class PlayerController;
}

namespace enemies {

class EnemyInfoItem;

/// A small ally that follows the hero over the navigation mesh, can be hurt and destroyed, and is kept with a stored
/// run. The kinds add what it does besides following through PushStates.
class IntelligentRobot : public Component,
                         public combat::IDamageable,
                         public combat::IAITarget,
                         public combat::IDynamicGroupElement,
                         public dungeon::ICompanion {
 public:
  struct HurtConfig {
    static void Describe(Type<HurtConfig>& type);

    float duration = 0.3f;
    Curve curve;
    float distanceScale = 1;
    Vec3 hurtDirection{};
    float additionScale = 1;
  };

  struct DeadConfig {
    static void Describe(Type<DeadConfig>& type);

    float duration = 1;
    float dissovlePoint = 0;
    std::shared_ptr<Material> dissovleMaterial;
    Ref<Renderer> meshRenderer;
  };

  /// Times a robot's end by its DeadConfig: the body fades once, on the frame that passes `dissovlePoint`.
  class DeadTimer {
   public:
    void Start(const DeadConfig& config);
    void Update(const DeadConfig& config, Animator& animator);
    float Elapsed() const { return timer.Elapsed(); }
    bool IsEnd() const { return timer.IsEnd(); }

   private:
    Timer timer;
    bool faded = false;
  };

  static void Describe(Type<IntelligentRobot>& type);

  void InitRobot(const Ref<player::PlayerController>& target, std::string robotName,
                 std::shared_ptr<data::RewardItemModel> reward) override;
  /// Beside that object, or beside the hero.
  void ForceClose(const Ref<SceneObject>& target = nullptr);
  void JoinHero() override { ForceClose(); }

  combat::DamageFeedback Damage(const combat::SharedDamage& args) override;
  Vec3 TargetPosition() const override { return Self().Position(); }
  SceneObject& TargetSceneObject() const override { return Self(); }
  Ref<Collider> TargetCollider() const override;
  bool IsDead() const override { return isDead; }
  bool Invisible() const override { return isDead; }
  void Kill() override;
  void Serialize(data::GameStorageMessage& storage) override;
  void Deserialize(const data::GameStorageMessage& storage) override;

  float HP() const { return currentHp; }
  const HierarchicalStateMachine& Hsm() const { return hsm; }
  const std::shared_ptr<data::RewardItemModel>& Reward() const { return complateReward; }

 protected:
  class IdleState;
  class MoveState;
  class HurtState;
  class DeadState;
  class OverState;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  /// After the state machine, each frame.
  virtual void UpdateRobot() {}
  /// While this holds, a hit costs health but does not throw it back.
  virtual bool CheckIgnoreHurt() const { return false; }
  virtual void PushStates(OwnedStates&) {}
  /// Begins an attack, if it will.
  virtual bool DecideAttackState() { return false; }

  void UpdateNavMeshAgent(Vec3 targetPosition);
  void SetEnableNavAgent(bool on);
  void ResetNavMeshAgent();
  void SetSpeed(int speed) const;
  /// In that many seconds of scaled time.
  void TurnToward(Vec3 direction, float share);
  Vec3 FollowedPosition() const;

  HurtConfig hurtConfig;
  DeadConfig deadConfig;
  Ref<EnemyInfoItem> infoItem;
  float hp = 100;
  float attackPoint = 10;
  float followMinDistance = 1.5f;
  float followMaxDistance = 3;
  Ref<player::PlayerController> followTarget;
  float offLinkMoveTime = 0.5f;
  bool enableDebug = false;
  std::shared_ptr<data::RewardItemModel> complateReward;
  StorageData itemStorageData;

  HierarchicalStateMachine hsm{this};
  Ref<Animator> animator;
  Ref<CharacterController> characterController;
  Ref<NavAgent> agent;
  bool isDead = false;
  float currentHp = 0;
  float offLinkMoveTimer = 0;
  Vec3 startPosition{};
  bool offLinkMove = false;
};

}  // namespace enemies
