/*
 * Raises the chance of a counter-attack with each hit that gets as far as the roll, and lowers it
 * again in OnFrame for every relaxTime that passes without one.
 */
#include "enemies/body/strike_back_controller.h"

#include "enemies/body/pluggable_enemy.h"

namespace enemies {

REGISTER_TYPE(StrikeBackController, Component);

void StrikeBackController::Describe(Type<StrikeBackController>& type) {
  using T = StrikeBackController;
  type.Fields<&T::targetStateName, &T::relaxTime, &T::strikeBackP, &T::setupP, &T::protectTime>();
}

void StrikeBackController::OnFrame() {
  timer += Time::Delta();
  for (int ticks = TakeTicks(timer, relaxTime); ticks > 0; --ticks) {
    currentStrikeBackP = std::max(setupP, currentStrikeBackP - strikeBackP);
  }
}

bool StrikeBackController::CheckWillStrikeBack(PluggableEnemy& enemy) {
  if (!enemy.CurrentTarget()) return false;
  // Within protectTime of the last success the answer stays true, but no new state is picked and
  // the chance does not grow.
  if (Time::Game() - lastSuccessTime < protectTime) return true;
  // The step comes before the roll: after a success, with setupP 0.1 and strikeBackP 0.3, quick
  // hits roll against 0.4, 0.7 and 1.0.
  currentStrikeBackP = std::min(1.0f, currentStrikeBackP + strikeBackP);
  timer = 0;
  if (Random::Value() >= currentStrikeBackP) return false;

  lastSuccessTime = Time::Game();
  currentStrikeBackP = setupP;
  enemy.Hsm().ChangeState(targetStateName.at(Random::Range(0, static_cast<int>(targetStateName.size()))));
  return true;
}

}  // namespace enemies
