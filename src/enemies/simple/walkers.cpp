/*
 * Moves an enemy in two ways: a random patrol that steers a character controller directly, and a
 * goal-driven walk that leaves the path to a NavAgent. The patrol cycles through walking, resting
 * and turning on one shared timer, which is given a new length as the state changes. The
 * goal-driven walk follows a target if it has one and a fixed position otherwise, and its agent is
 * enabled only between a start and a stop.
 */
#include "enemies/simple/walkers.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"

namespace enemies {

REGISTER_TYPE(RandomPatrolController, Component);
REGISTER_TYPE(GoalDrivenNavController, Component);

void RandomPatrolController::Describe(Type<RandomPatrolController>& type) {
  using T = RandomPatrolController;
  type.Fields<&T::moveArea, &T::characterController, &T::animator, &T::moveSpeed, &T::rotateTime, &T::attemptAngle,
              &T::moveDuration>();
}

void RandomPatrolController::StartMove(const Ref<Animator>& walker) {
  animator = walker;
  // The area is centred on where the enemy stands now, and half of moveArea reaches to each side:
  // a width of 10 allows 5 either way.
  area = {Self().Position(), moveArea * 0.5f};
  startPosition = previousPosition = characterController->Self().Position();
}

void RandomPatrolController::OnStart() { timer = Timer(Random::Range(moveDuration.x, moveDuration.y)); }

void RandomPatrolController::OnFrame() {
  switch (state) {
    case MoveState::Move:
      return Move();
    case MoveState::Rotate:
      return Rotate();
    case MoveState::Relax:
      return Relax();
  }
}

void RandomPatrolController::Move() {
  const Contacts contacts = characterController->Move(Self().Forward() * moveSpeed * Time::Delta());
  timer.Update();
  const Vec3 position = characterController->Self().Position();
  const float moved = SquaredLength(position - previousPosition);
  if (contacts.sides && moved < Time::Delta() * moveSpeed) {
    // Uses the angle drawn at the last rest, so repeated bumps in one walk turn it the same way.
    RotateFor(Yaw(angle) * Self().Forward(), rotateTime);
  } else if (!area.Contains(WithY(position, area.center.y))) {
    // Heads back towards the start, scattered by up to attemptAngle either side. The test above
    // ignores height, so slopes do not count as leaving the area.
    RotateFor(Yaw(Random::Range(-attemptAngle, attemptAngle)) * Normalized(Flat(startPosition - position)), rotateTime);
  } else if (timer.IsEnd()) {
    timer = Timer(Random::Range(moveDuration.x, moveDuration.y));
    angle = Random::Value() > 0.5f ? attemptAngle : -attemptAngle;
    state = MoveState::Relax;
    SetSpeed(0);
  }
  previousPosition = position;
}

void RandomPatrolController::Rotate() {
  timer.Update();
  Self().SetForward(Lerp(Self().Forward(), targetDirection, timer.NormalizedTime()));
  if (!timer.IsEnd()) return;
  // RotateFor replaced the walk's timer with that of the turn, so the next walk needs a newly
  // drawn length.
  timer = Timer(Random::Range(moveDuration.x, moveDuration.y));
  state = MoveState::Move;
}

// The turn that follows has the timer that has just ended, so it is done in one frame.
void RandomPatrolController::Relax() {
  timer.Update();
  if (!timer.IsEnd()) return;
  SetSpeed(1);
  targetDirection = Yaw(static_cast<float>(Random::Range(0, 360))) * Self().Forward();
  state = MoveState::Rotate;
}

void RandomPatrolController::RotateFor(Vec3 direction, float seconds) {
  targetDirection = direction;
  state = MoveState::Rotate;
  timer = Timer(seconds);
}

void RandomPatrolController::SetSpeed(int speed) const {
  if (animator) animator->SetInteger("Speed", speed);
}

void GoalDrivenNavController::Describe(Type<GoalDrivenNavController>& type) {
  type.Fields<&GoalDrivenNavController::target, &GoalDrivenNavController::targetPosition>();
}

void GoalDrivenNavController::OnStart() {
  agent = GetComponent<NavAgent>();
  agent->SetEnabled(false);
  // Remembered because MoveBack sets the agent's stopping distance to zero, and StartMove has to
  // restore it.
  stopDistance = agent->StoppingDistance();
}

void GoalDrivenNavController::OnFrame() {
  // Set again each frame, so that a moving target is followed.
  if (move && agent->Enabled()) agent->SetDestination(target ? target->Position() : targetPosition);
}

void GoalDrivenNavController::StartMove() {
  agent->SetStoppingDistance(stopDistance);
  move = true;
  agent->SetEnabled(true);
}

void GoalDrivenNavController::StopMove() {
  move = false;
  agent->SetEnabled(false);
}

void GoalDrivenNavController::MoveBack(Vec3 position) {
  // A target takes precedence over targetPosition in OnFrame, so it has to be cleared for the walk
  // back.
  target = nullptr;
  targetPosition = position;
  move = true;
  agent->SetStoppingDistance(0);
  agent->SetEnabled(true);
}

float GoalDrivenNavController::GetStopDistance() const { return agent->RemainingDistance(); }

}  // namespace enemies
