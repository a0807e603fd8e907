#pragma once

#include <deque>
#include <string>
#include <vector>

#include "enemies/ai/composite_states.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"

namespace player {
enum class InputType;
}

namespace bosses {

/// Hastur's ultimate: a few of the four seasons, drawn for the boss's stage, each after a moment of aiming.
class HasturUltimateAttackStateController : public enemies::CompositeMonoState {
 public:
  /// What the ultimate draws from at one stage.
  struct AttackConfig {
    static void Describe(Type<AttackConfig>& type);

    /// As the state machine knows them: "Ultimate::SpringAttackState".
    std::vector<std::string> validAttackState;
    int selectAttackCount = 0;
    /// Of these two, one at most is drawn.
    std::string summerAttackState;
    std::string winterAttackState;
  };

  static void Describe(Type<HasturUltimateAttackStateController>& type);

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  void OnEnter() override;

  const std::deque<std::string>& AttackQueue() const { return attackQueue; }

 private:
  class PreAttackState;

  void OnCheckContent() override;
  void DrawAttacks();

  float prepareTime = 0;
  /// By the boss's stage.
  std::vector<AttackConfig> configs;
  std::vector<Ref<enemies::StateController>> attackStates;

  std::deque<std::string> attackQueue;
  std::vector<std::string> container;
};

/// What the four seasons share: a timeline that hurts with the boss's attack points, and the buffs that it gives.
class SeasonAttackState : public enemies::TimelineState {
 public:
  static void Describe(Type<SeasonAttackState>& type);

 protected:
  combat::DamageCalculation TimelineDamage() override { return PlainDamage(); }
  bool TargetIsPlayer() const;
  /// Subscribes to the player's input, when the target is the player, until the state is left.
  void ListenToPlayer();
  void OnExit() override;
  virtual void OnPlayerInputChanged(player::InputType) {}

  // For the timeline.
  virtual void AddDebuff();
  void PlayEndAnimation();

  Ref<SceneObject> debuff;

 private:
  bool listening = false;
};

/// Heals the boss.
class SpringAttackStateController : public SeasonAttackState {
 public:
  static void Describe(Type<SpringAttackStateController>& type);
  FIXED_STATE_NAME("SpringAttackState");

  void OnEnter() override;

 private:
  void RecoverHp();

  float hpRecover = 0;
};

/// The player's first input of the season sets them alight.
class SummerAttackStateController : public SeasonAttackState {
 public:
  static void Describe(Type<SummerAttackStateController>& type);

  void OnEnter() override;
  void OnExit() override;

 private:
  void OnPlayerInputChanged(player::InputType input) override;
  void PlayHintFx();

  Ref<SceneObject> fireDot;
  bool damaged = false;
};

/// Slows the player for a while.
class AutumnAttackStateController : public SeasonAttackState {
 public:
  static void Describe(Type<AutumnAttackStateController>& type);

  void OnEnter() override;

 private:
  void AddDebuff() override;

  Ref<SceneObject> slowSpeedDebuff;
  float slowSpeedDuration = 0;
};

/// Strikes and freezes a player who keeps still for too long.
class WinterAttackStateController : public SeasonAttackState {
 public:
  static void Describe(Type<WinterAttackStateController>& type);

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void OnPlayerInputChanged(player::InputType) override { ticker = 0; }
  void PlayHintFx();
  void Strike();

  Ref<SceneObject> frozenDebuff;
  combat::DamageArgs damage;
  float minDamageTime = 0;
  float ticker = 0;
  bool damaged = false;
};

/// Tells the boss screen which season has come, so that it shows the season's hint.
class BossHasturSkillHintController : public BindableBehaviour, public SceneSingleton<BossHasturSkillHintController> {
 public:
  static void Describe(Type<BossHasturSkillHintController>& type);

  const AnimatorTrigger& SpringTrigger() const { return springTrigger; }
  const AnimatorTrigger& SummerTrigger() const { return summerTrigger; }
  const AnimatorTrigger& AutumnTrigger() const { return autumnTrigger; }
  const AnimatorTrigger& WinterTrigger() const { return winterTrigger; }

  /// Only while the screen has one.
  static void Cue(const AnimatorTrigger& (BossHasturSkillHintController::*trigger)() const);

 private:
  AnimatorTrigger springTrigger, summerTrigger, autumnTrigger, winterTrigger;
};

}  // namespace bosses
