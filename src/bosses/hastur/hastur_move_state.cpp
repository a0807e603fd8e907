/*
 * Moves the boss between fixed points of its room in a loop of three inner states: it rises,
 * waits, sinks, and rises elsewhere. currentMoveCount runs down with each rise; once it is used
 * up, the next sink picks an attack and leaves its name in pendingStateName, and the rise after it
 * ends in that attack instead of a wait. previousPointIndex ties the steps together, as it tells
 * which small tentacle belongs to the boss's point. BeginSink, DissolveOut and SelectPosition also
 * serve the hidden state outside this loop.
 */
#include "bosses/hastur/hastur_move_state.h"

#include "combat/hazards/point_patterns.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "player/player_controller.h"

namespace bosses {

REGISTER_TYPE(HasturMoveStateController, enemies::CompositeMonoState);

namespace {
constexpr int kBodyLayer = 1;
constexpr int kDissolveLayer = 4;
}  // namespace

/// The rise, at the point that the last sink chose. It ends in the chosen attack, or in a wait.
class HasturMoveStateController::MoveOutState : public State<HasturMoveStateController> {
 public:
  MoveOutState(HasturMoveStateController& move, HierarchicalStateMachine& hsm)
      : State(move, hsm), timer(move.inOutDuration) {}

 private:
  void OnEnter() override {
    enemies::PluggableEnemy& boss = owner->Owner();
    timer.Reset();
    // tentacleInit is still false only on the first rise after the start or after CancelRoutine,
    // because InitTentacle runs after the base OnEnter.
    if (owner->tentacleInit) {
      boss.Animator().Play("Birth", kBodyLayer, 0);
      boss.Animator().Play("DissolveIn", kDissolveLayer, 0);
      boss.SetInvicinbleFlag(true);
      owner->SetBodyMaterial(true);
      owner->pedestal->Play("DissolveIn", 0, 0);
      dissolveDone = false;
      owner->bigTentacle->Self().SetActive(true);
      owner->bigTentacle->Play("Birth", 0, 0);
      bigTenacleDissolve = false;
    } else {
      // The fight's first rise: the boss is already standing, and the opening has shown it.
      timer.IncreaseTimer(owner->inOutDuration);
      dissolveDone = bigTenacleDissolve = true;
    }
    // Counts this rise. The one that opens a visit does not matter, as OnEnter draws the count
    // after it.
    --owner->currentMoveCount;
    boss.FaceTarget();
  }

  void OnUpdate() override {
    enemies::PluggableEnemy& boss = owner->Owner();
    timer.Update();
    boss.FaceTarget();
    if (timer.IsEnd()) {
      if (owner->pendingStateName.empty()) {
        hsm->ChangeState(owner->GetFormatedStateName("IdleState"));
      } else {
        // The exchange empties the name as it is used; left in place, it would send the next rise
        // into the same attack. Attack names belong to the outer machine and are used as they are,
        // while the inner states need GetFormatedStateName.
        hsm->ChangeState(std::exchange(owner->pendingStateName, {}));
      }
    }
    // From this mark on the boss can be hurt again: the big tentacle dissolves and the small one
    // at this point withdraws.
    if (!bigTenacleDissolve && timer.Exceed(owner->bigTenacleDissolve)) {
      bigTenacleDissolve = true;
      owner->bigTentacle->Play("Dissolve", 1, 0);
      owner->smallTentacle.at(owner->previousPointIndex)->Play("Hide", 0);
      boss.SetInvicinbleFlag(false);
    }
    if (!dissolveDone && timer.Exceed(owner->dissolveInPoint)) {
      dissolveDone = true;
      owner->SetBodyMaterial(false);
    }
  }

  void OnExit() override {
    // Repeats the ends of the timed steps, so a rise cut short before its marks does not leave the
    // boss invincible, in its dissolve material, or with the big tentacle showing.
    owner->Owner().SetInvicinbleFlag(false);
    owner->SetBodyMaterial(false);
    owner->bigTentacle->Self().SetActive(false);
  }

  Timer timer;
  bool dissolveDone = false;
  bool bigTenacleDissolve = false;
};

/// Stands at its point for a while before it sinks again.
class HasturMoveStateController::IdleState : public enemies::TimedPhase<HasturMoveStateController> {
 public:
  IdleState(HasturMoveStateController& move, HierarchicalStateMachine& hsm)
      : TimedPhase(move, hsm, move.idleDuration) {}

 private:
  void TimeIsUp() override { hsm->ChangeState(owner->GetFormatedStateName("HiddenState")); }
};

/// Sinks, and then chooses where to rise, and whether the rise ends in an attack.
class HasturMoveStateController::HiddenState : public State<HasturMoveStateController> {
 public:
  HiddenState(HasturMoveStateController& move, HierarchicalStateMachine& hsm)
      : State(move, hsm), timer(move.inOutDuration) {}

 private:
  void OnEnter() override {
    timer.Reset();
    dissolve = false;
    owner->BeginSink();
    // The boss can still be hit while it starts to sink; DissolveOut makes it invincible later.
    owner->Owner().SetInvicinbleFlag(false);
  }

  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) {
      if (owner->currentMoveCount <= 0) owner->DecideAttack();
      // Only a plain move or attack A rises at a random point. DecideAttack has already placed the
      // boss for attack B and the ultimate, and a second draw would undo that.
      if (owner->pendingStateName.empty() || owner->pendingStateName == owner->attackAStateName) {
        owner->SelectPosition();
      }
      hsm->ChangeState(owner->GetFormatedStateName("MoveOutState"));
    }
    // dissolveOutPoint has to come before inOutDuration: DissolveOut raises the small tentacle at
    // previousPointIndex, which must still be the point being left.
    if (!dissolve && timer.Exceed(owner->dissolveOutPoint)) {
      dissolve = true;
      owner->DissolveOut();
    }
  }

  void OnExit() override { owner->Owner().SetInvicinbleFlag(false); }

  Timer timer;
  bool dissolve = false;
};

void HasturMoveStateController::Describe(Type<HasturMoveStateController>& type) {
  using T = HasturMoveStateController;
  type.Fields<&T::pointLength, &T::pointCount, &T::moveCountMin, &T::moveCountMax, &T::inOutDuration, &T::idleDuration,
              &T::dissolveInPoint, &T::bigTenacleDissolve, &T::dissolveOutPoint, &T::pedestal, &T::bigTentacle,
              &T::dissolveMaterial, &T::meshRenderer, &T::bigTenacleRenderer, &T::smallTentacle, &T::attackAStateName,
              &T::attackBStateName, &T::ultimateStateName, &T::ultimateCondition>();
  type.Getters<&T::PreviousPointIndex>();
}

void HasturMoveStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  CompositeMonoState::InitState(machine, enemy);
  positionContainer = combat::BossPointTest::CalculateRectanglePoints(pointLength, pointCount);
  Init({std::make_shared<MoveOutState>(*this, machine), std::make_shared<IdleState>(*this, machine),
        std::make_shared<HiddenState>(*this, machine)},
       "MoveOutState");
}

void HasturMoveStateController::OnEnter() {
  // The base has to come first. MoveOutState tells the first rise by tentacleInit being false, and
  // InitTentacle sets it.
  CompositeMonoState::OnEnter();
  InitTentacle();
  // The added one makes moveCountMax reachable, as the upper bound is left out. A draw of 2 gives
  // two more rises that end in a wait, and the third ends in an attack.
  currentMoveCount = Random::Range(moveCountMin, moveCountMax + 1);
}

void HasturMoveStateController::OnCheckContent() {
  // Every point the boss can stand on needs a tentacle with the same index: a pointCount of 2 asks
  // for nine.
  if (std::ssize(smallTentacle) < 1 + 4 * pointCount) Log::Error(this, "smallTentacle needs one for each point");
  if (!pedestal || !bigTentacle || !meshRenderer)
    Log::Error(this, "pedestal, bigTentacle and meshRenderer must be set");
}

void HasturMoveStateController::InitTentacle() {
  // Runs once until CancelRoutine clears the flag. The material must be read before the first
  // dissolve, or the dissolve material would be kept as the body's own.
  if (std::exchange(tentacleInit, true)) return;
  originalMaterial = meshRenderer->SharedMaterial();
  for (int index = 0; index < std::ssize(smallTentacle); ++index) {
    SceneObject& tentacle = smallTentacle[index]->Self();
    // They stay where they stand while the boss moves, and go with it and its floor.
    tentacle.SetParent(owner->Self().Parent());
    // Tentacle 0 stays down here; DecideAttack raises it when it sends the boss to point 0 for the
    // ultimate.
    if (index != 0) smallTentacle[index]->Play("Birth", 0);
    tentacle.SetPosition(PointPosition(index));
  }
  owner->SetCurrentTarget(player::PlayerController::Instance());
}

void HasturMoveStateController::CancelRoutine() {
  // With the flag cleared, the next entry places the tentacles again and treats its first rise as
  // the fight's first.
  tentacleInit = false;
  for (const Ref<Animator>& tentacle : smallTentacle) {
    tentacle->Self().SetParent(Self());
    tentacle->Play("Hide", 0);
  }
  meshRenderer->SetSharedMaterial(originalMaterial);
}

Vec3 HasturMoveStateController::PointPosition(int index) const {
  // Past the layout, a spare tentacle waits in the middle.
  const Vec3 offset = index < std::ssize(positionContainer) ? positionContainer[index] : Vec3{};
  return enemies::RoomCenter(*owner) + offset;
}

void HasturMoveStateController::PlaceAt(int index) {
  // Despite its name this is the point where the boss stands now. Index and position change
  // together here, so the tentacle steps find the right one.
  previousPointIndex = index;
  owner->Self().SetPosition(PointPosition(index));
}

void HasturMoveStateController::SelectPosition() {
  if (!tentacleInit) return;
  const int count = std::ssize(positionContainer);
  const int half = count / 2;
  // Each draw lands in the other half, so the same point never comes twice running. With nine
  // points half is 4: from 0 to 3 the boss goes to one of 4 to 8, and from there to one of 1 to 3.
  // Point 0 is left out.
  PlaceAt(previousPointIndex < half ? Random::Range(half, count) : Random::Range(1, half));
}

void HasturMoveStateController::SelectFarestPosition() {
  const Vec3 target = owner->AimPoint();
  int farthest = 0;
  // Starting below zero lets the first point win even at distance 0. Squared distances rank like
  // plain ones, and a tie keeps the lower index: 4, 9, 9 picks index 1.
  float farthestDistance = -1;
  for (int index = 0; index < std::ssize(positionContainer); ++index) {
    const float distance = SquaredLength(PointPosition(index) - target);
    if (distance <= farthestDistance) continue;
    farthestDistance = distance;
    farthest = index;
  }
  PlaceAt(farthest);
}

void HasturMoveStateController::DecideAttack() {
  // Only choices of attack B are counted. With an ultimateCondition of 3, the decision after the
  // third of them is the ultimate, which starts the count again; a condition of 0 makes every
  // decision the ultimate.
  if (currentGrabAttackCount >= ultimateCondition) {
    currentGrabAttackCount = 0;
    pendingStateName = ultimateStateName;
    PlaceAt(0);
    smallTentacle.at(0)->Play("Birth", 0);
  } else if (Random::Value() < 0.5f) {
    pendingStateName = attackAStateName;
  } else {
    pendingStateName = attackBStateName;
    SelectFarestPosition();
    // SelectFarestPosition has just changed previousPointIndex, so this raises the tentacle at the
    // new point, where the boss is about to rise. MoveOutState hides it again.
    smallTentacle.at(previousPointIndex)->Play("Birth", 0);
    ++currentGrabAttackCount;
  }
}

void HasturMoveStateController::BeginSink() {
  owner->Animator().Play("Hide", kBodyLayer);
  bigTentacle->Self().SetActive(true);
  bigTentacle->Play("Hide", 0, 0);
  bigTentacle->Play("DissolveIn", 1, 0);
}

void HasturMoveStateController::DissolveOut() {
  owner->SetInvicinbleFlag(true);
  SetBodyMaterial(true);
  owner->Animator().SetTrigger("Dissolve");
  pedestal->Play("Dissolve", 0, 0);
  // The small tentacle takes the boss's place at the point it is leaving, so this has to run
  // before a new point is chosen.
  smallTentacle.at(previousPointIndex)->Play("Birth", 0);
}

void HasturMoveStateController::SetBodyMaterial(bool dissolving) const {
  // Before the tentacles are placed the body's own material is not known yet, and it has not dissolved.
  if (!tentacleInit) return;
  meshRenderer->SetSharedMaterial(dissolving ? dissolveMaterial : originalMaterial);
}

}  // namespace bosses
