#include "player/states/player_states.h"

#include "player/states/player_state.h"

namespace player {

/// Waits for the level to begin.
class PrepareState final : public PlayerState {
 public:
  using PlayerState::PlayerState;
};

/// Standing and running. Just after a swing it keeps the rest of that swing's combo window open.
class IdleState final : public PlayerState {
 public:
  using PlayerState::PlayerState;

 private:
  void OnEnter() override {
    const std::string left = hsm->PreviousStateName();
    AttributeConfig& config = owner->attributeConfig;
    config.comboValid =
        left == "HurtState" || left == "AttackAState" || left == "AttackBState" || left == "AttackCState";
    comboTimeLeft = config.comboValidTime;
  }

  void OnUpdate() override {
    // Another request of the same frame can displace the one for a death.
    if (owner->IsDead()) return hsm->ChangeState("DeadState");
    comboTimeLeft -= Time::Delta();
    if (comboTimeLeft < 0 || Motor().IsSteering()) owner->attributeConfig.comboValid = false;
    if (Motor().IsSteering()) {
      Figure().Play(kNoAnimation, AnimatorLayer::kAction);
      Figure().Play(kNoAnimation, AnimatorLayer::kHelpless);
    }
    Motor().UpdateMovement();
    if (!owner->pendingStateName.empty()) hsm->ChangeState(std::exchange(owner->pendingStateName, {}));
  }

  void OnExit() override {
    Motor().StopRunning();
    owner->attributeConfig.comboValid = false;
  }

  float comboTimeLeft = 0;
};

OwnedStates MakePlayerStates(PlayerController& player) {
  OwnedStates states = MakeStates<PrepareState, IdleState>(player, player.hsm);
  for (const auto makeFamily : {MakeSwingStates, MakeChargeStates, MakeShootStates, MakeShieldStates, MakeEvasionStates,
                                MakeSkillStates, MakeControlStates, MakeLifeStates, MakePickUpStates}) {
    std::ranges::move(makeFamily(player), std::back_inserter(states));
  }
  return states;
}

}  // namespace player
