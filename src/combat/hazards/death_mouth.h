#pragma once

#include <memory>
#include <string>

#include "combat/damage/spawned.h"
#include "combat/timeline/event_driven_controller.h"
#include "dungeon/dungeon_item.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace combat {

/// A maw that glides after the hero while its room is locked for a fight, and bites where the hero stands still. It
/// goes for good once the fight is over.
class DeathMouth : public Component, public IDynamicGroupElement, public dungeon::IDungeonItem {
 public:
  static void Describe(Type<DeathMouth>& type);

  void Kill() override;
  void EnterRoom() override;
  void ExitRoom() override;
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override { owner = element; }
  /// The damage function of the bite's boxes.
  void CalculateDamagePoint(DamageArgs& args) const { args.damagePoint = damagePoint; }
  /// Reached by name from the bite's timeline.
  void PlayAttackAnimation();
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }
  float DamagePoint() const { return damagePoint; }

 private:
  class IdleState;
  class AttackState;

  void OnFrame() override;
  bool MarkedDead() const;
  /// Moves a share of the way to the hero, by the frame's time.
  void Follow();

  std::string enemyID = "Mouth_death";
  float minLifeTime = 5;
  float targetSpeed = 3;
  float detectTime = 0.2f;
  float relaxTime = 2;
  float attackDuration = 1.2f;
  float attackFollowPoint = 0.8f;
  float followSpeed = 1.5f;
  Ref<ParticleSystem> followFx;
  bool enableDebug = false;
  EventDrivenController effect;
  float elapsedTime = 0;
  bool initialized = false;
  std::weak_ptr<dungeon::Element> owner;
  bool isDead = false;
  float damagePoint = 0;
  Ref<Animator> animator;
  HierarchicalStateMachine hsm{this};
};

}  // namespace combat
