#include "enemies/ai/field_of_view_controller.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/states/life/spawn_states.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"

namespace enemies {
namespace {

/// A state in which the body follows its navigation agent.
class NavigatingState : public StateController {
 public:
  static void Describe(Type<NavigatingState>& type) {
    type.Base<StateController>();
    type.Fields<&NavigatingState::stopDistance, &NavigatingState::speed, &NavigatingState::acceleration>();
  }

 protected:
  void OnEnter() override {
    StateController::OnEnter();
    owner->StartNavigating(speed, acceleration);
  }
  void OnExit() override {
    owner->StopNavigating();
    owner->SetAcceptSlowDown(false);
  }
  /// From where the body really is, which collisions may have parted from where the agent believes it to be.
  void HeadFor(Vec3 destination) const {
    owner->Agent().SetSimulatedPosition(owner->Self().Position());
    owner->Agent().SetDestination(destination);
  }

  float stopDistance = 0;
  float speed = 0;
  float acceleration = 0;
};

/// Runs after its target.
class ChaseStateController : public NavigatingState {
  FIXED_STATE_NAME("ChaseState");
  std::string HierachicalName() const override { return "AttackState::ChaseState"; }

  void OnEnter() override {
    NavigatingState::OnEnter();
    owner->Agent().SetStoppingDistance(stopDistance);
    owner->SetAcceptSlowDown(true);
    Pursue();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    Pursue();
  }
  void Pursue() const { HeadFor(WithY(owner->AimPoint(), owner->Self().Position().y)); }
};
REGISTER_TYPE(ChaseStateController, NavigatingState);

/// Walks a loop of way points, and stands at each while it turns to the next.
class FixedTargetPatrolStateController : public NavigatingState {
 public:
  FIXED_STATE_NAME("PatrolState");

  static void Describe(Type<FixedTargetPatrolStateController>& type) {
    using T = FixedTargetPatrolStateController;
    type.Fields<&T::standTime, &T::moveTime, &T::wayPoints>();
  }

 protected:
  void OnEnter() override {
    StateController::OnEnter();
    owner->Agent().SetStoppingDistance(stopDistance);
    owner->Agent().SetAutoBraking(false);
    wayPointIndex = Random::Range(0, static_cast<int>(wayPoints.size()));
    Walk();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    if (isStanding) owner->Self().SetForward(Lerp(startForward, currentForward, standTimer.NormalizedTime()));
    standTimer.Update();
    if (isStanding && standTimer.IsEnd()) {
      Walk();
    } else if (!isStanding && (standTimer.IsEnd() || HasArrived())) {
      Stand();
    }
  }
  void OnExit() override {
    NavigatingState::OnExit();
    owner->Agent().SetAutoBraking(true);
  }

 private:
  void OnCheckContent() override {
    if (wayPoints.empty()) Log::Error(this, "wayPoints is empty");
  }

  Vec3 WayPoint() const { return owner->StartPosition() + wayPoints.at(wayPointIndex); }
  bool HasArrived() const {
    return !owner->Agent().PathPending() && owner->Agent().RemainingDistance() <= stopDistance;
  }
  void Walk() {
    isStanding = false;
    standTimer = Timer(Random::Range(moveTime.x, moveTime.y));
    owner->StartNavigating(speed, acceleration);
    HeadFor(WayPoint());
  }
  void Stand() {
    isStanding = true;
    standTimer = Timer(Random::Range(standTime.x, standTime.y));
    wayPointIndex = (wayPointIndex + 1) % static_cast<int>(wayPoints.size());
    startForward = owner->Self().Forward();
    currentForward = Normalized(Flat(WayPoint() - owner->Self().Position()));
    owner->StopNavigating();
  }

  Vec2 standTime{};
  /// After this long it gives up on a way point.
  Vec2 moveTime{};
  /// From where it spawned.
  std::vector<Vec3> wayPoints;
  int wayPointIndex = 0;
  bool isStanding = false;
  Timer standTimer;
  Vec3 startForward{};
  Vec3 currentForward{};
};
REGISTER_TYPE(FixedTargetPatrolStateController, NavigatingState);

/// The same, having forgotten its target and looking out for a new one.
class PatrolStateController : public FixedTargetPatrolStateController {
 public:
  static void Describe(Type<PatrolStateController>& type) { type.Fields<&PatrolStateController::fovController>(); }

 private:
  void OnEnter() override {
    FixedTargetPatrolStateController::OnEnter();
    owner->SetCurrentTarget(nullptr);
    fovController->StartTargetCheck();
    fovController->OnTargetInSight.Add(this, &PatrolStateController::TargetInSight);
  }
  void OnExit() override {
    FixedTargetPatrolStateController::OnExit();
    fovController->StopTargetCheck();
    fovController->OnTargetInSight.Remove(this, &PatrolStateController::TargetInSight);
  }
  void TargetInSight() {
    const Ref<SceneObject> seen = fovController->TargetList().at(0);
    if (const auto target = seen ? seen->GetComponent<combat::IAITarget>() : nullptr) owner->SetCurrentTarget(target);
  }

  Ref<FieldOfViewController> fovController;
};
REGISTER_TYPE(PatrolStateController, FixedTargetPatrolStateController);

/// Runs to a point at a set distance from its target, on its own side.
class EscapeStateController : public NavigatingState {
 public:
  FIXED_STATE_NAME("EscapeState");

  static void Describe(Type<EscapeStateController>& type) {
    using T = EscapeStateController;
    type.Fields<&T::escapeDistance, &T::collideWallState, &T::minDetectTime, &T::animationSpeed>();
  }

 protected:
  void OnEnter() override {
    constexpr float kReach = 2;
    NavigatingState::OnEnter();
    const Vec3 wanted = owner->AimPoint() - owner->DirectionToTarget() * escapeDistance;
    targetPosition = Navigation::NearestPoint(wanted, kReach).value_or(wanted);
    owner->Animator().SetInteger("Speed", animationSpeed);
    owner->SetAcceptSlowDown(true);
    owner->TriggerEnter.Add(this, &EscapeStateController::OnCollideWall);
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    HeadFor(targetPosition);
    if (glm::distance(owner->Self().Position(), targetPosition) < stopDistance) CheckTimeOverTransitions(*this);
  }
  void OnExit() override {
    NavigatingState::OnExit();
    owner->TriggerEnter.Remove(this, &EscapeStateController::OnCollideWall);
  }

 private:
  void OnCollideWall() {
    if (!collideWallState.empty() && stateTimeElapsed >= minDetectTime) ChangeState(collideWallState);
  }

  float escapeDistance = 0;
  std::string collideWallState;
  float minDetectTime = 0.5f;
  int animationSpeed = 1;
  Vec3 targetPosition{};
};
REGISTER_TYPE(EscapeStateController, NavigatingState);

/// The same, and grows back while it runs.
class EscapeWithGrowthStateController : public EscapeStateController {
 public:
  static void Describe(Type<EscapeWithGrowthStateController>& type) {
    type.Fields<&EscapeWithGrowthStateController::initState>();
  }

 private:
  void OnUpdate() override {
    EscapeStateController::OnUpdate();
    initState->Grow();
  }

  Ref<BornInitStateController> initState;
};
REGISTER_TYPE(EscapeWithGrowthStateController, EscapeStateController);

}  // namespace
}  // namespace enemies
