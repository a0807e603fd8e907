/*
 * Holds two states of a boss: the opening of its fight and the pause between attacks. The opening
 * state starts the battle through the director, then waits on two of its events: one plays the
 * intro animation, the other moves on to the next state. Only on leaving does it give the boss the
 * player as its target, which the pause state turns toward.
 */
#include "bosses/encounter/boss_battle_controller.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "engine/animation/animator.h"
#include "player/player_controller.h"

namespace bosses {
namespace {

/// Opens the encounter, and waits for the director to end the opening.
class BossSpawnStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("SpawnState");

  static void Describe(Type<BossSpawnStateController>& type) {
    type.Fields<&BossSpawnStateController::focusRotation, &BossSpawnStateController::normalRotation>();
  }

 private:
  void OnEnter() override {
    StateController::OnEnter();
    enemies::JoinPositionMonitor(*owner);
    owner->Self().SetRotation(focusRotation);
    director = BossBattleController::Instance();
    director->StartBossBattle(*owner);
    director->BattlePrepareEnd.Add(this, &BossSpawnStateController::OnPrepareBattleEnd);
    director->FocusEnemyAction.Add(this, &BossSpawnStateController::OnFocusEnemy);
  }
  void OnExit() override {
    // Both handlers are bound to this state, so they come off on the way out; otherwise a later
    // event of the director could still replay the intro or change the state.
    director->BattlePrepareEnd.RemoveAll(this);
    director->FocusEnemyAction.RemoveAll(this);
    owner->SetCurrentTarget(player::PlayerController::Instance());
    owner->Self().SetRotation(normalRotation);
  }
  void OnFocusEnemy() { owner->Animator().Play("Intro", enemies::kActionLayer, 0); }
  /// A boss slain in the last moment of the opening keeps to its death, or its corpse would fight on.
  void OnPrepareBattleEnd() {
    if (!owner->IsDead()) ChangeState(defaultNextState);
  }

  Quat focusRotation = kNoRotation;
  Quat normalRotation = kNoRotation;
  Ref<BossBattleController> director;
};
REGISTER_TYPE(BossSpawnStateController, enemies::StateController);

/// Watches its target for a random time between two attacks.
class BossConfrontationStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("ConfrontationState");

  static void Describe(Type<BossConfrontationStateController>& type) {
    type.Fields<&BossConfrontationStateController::rotateSpeed, &BossConfrontationStateController::durationRange>();
  }

 private:
  void OnEnter() override {
    StateController::OnEnter();
    owner->Animator().SetBool("Attack", false);
    // Drawn afresh at each entry: a range of (2, 4) gives a duration between 2 and 4.
    duration = Random::Range(durationRange.x, durationRange.y);
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    const bool hasFoe = owner->CurrentTarget() && !owner->CurrentTarget()->IsDead();
    // The step grows with the frame time, so the turn does not depend on the frame rate: a
    // rotateSpeed of 90 gives a step of 1.8 in a frame of 0.02 seconds. With no living target the
    // boss turns to kForward.
    owner->TurnToward(hasFoe ? owner->DirectionToTarget() : kForward, Time::Delta() * rotateSpeed);
  }

  float rotateSpeed = 0;
  Vec2 durationRange{};
};
REGISTER_TYPE(BossConfrontationStateController, enemies::StateController);

}  // namespace
}  // namespace bosses
