/*
 * Queues the state names of a combo's swings and feeds them one at a time to the owner's state
 * machine. DoChangeComboAttackState takes the front name, drawing a new pattern first when the
 * queue is empty; Interrupt empties the queue and cancels the effects of the state just left.
 */
#include "player/control/player_combo.h"

#include "engine/core/random.h"
#include "player/player_controller.h"
#include "shell/level/game_play_state_controller.h"

namespace player {

PlayerCombo::PlayerCombo(PlayerController& owner) : owner(owner) {}

void PlayerCombo::RandomizeAttackPattern(bool isNormalAttack) {
  const std::vector<AttackPattern>& patterns = owner->attackPattern;
  // At least one pattern must be configured, since at() throws on an empty list.
  const AttackPattern& pattern = patterns.at(Random::Range(0, static_cast<int>(patterns.size())));
  const std::vector<std::string>& names = isNormalAttack ? pattern.normalAttack : pattern.heavyAttack;
  // This is a copy that replaces whatever was left, so popping names does not use up the
  // configured pattern.
  attackPatternSequence.assign(names.begin(), names.end());
}

void PlayerCombo::DoChangeComboAttackState() {
  if (!owner->CheckInputValid(SealType::Attack)) return;
  owner->NotifyPlayerInput.Raise(InputType::Attack);
  if (attackPatternSequence.empty()) RandomizeAttackPattern();
  if (const auto play = shell::GamePlayStateController::Existing()) play->AddAttackCount();
  owner->hsm.ChangeState(attackPatternSequence.at(0));
  attackPatternSequence.pop_front();
}

void PlayerCombo::StartNewCombo() {
  RandomizeAttackPattern();
  DoChangeComboAttackState();
}

void PlayerCombo::Interrupt() {
  attackPatternSequence.clear();
  CancelAttackFxDamaged();
}

void PlayerCombo::CancelAttackFxDamaged() const {
  static constexpr std::pair<std::string_view, AttackConfig AttackSet::*> kCancellable[] = {
      {"AttackAState", &AttackSet::attackAConfig}, {"AttackBState", &AttackSet::attackBConfig},
      {"AttackCState", &AttackSet::attackCConfig}, {"HeavyAttackA", &AttackSet::heavyAttackA},
      {"HeavyAttackB", &AttackSet::heavyAttackB},  {"HeavyAttackC", &AttackSet::heavyAttackC}};
  // The lookup goes by the previous state, so the state machine must have left the swing before
  // Interrupt is called.
  const std::string left = owner->hsm.PreviousStateName();
  for (const auto& [stateName, config] : kCancellable) {
    if (stateName == left) ((*owner).*config).effectController.CancelAllAction();
  }
}

}  // namespace player
