#pragma once

#include "engine/render/renderers/particle_system.h"
#include "foundation/time/timer.h"
#include "player/control/player_motor.h"
#include "player/player_animation.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"

namespace player {

using presentation::ParticlePlayer::PlayFx;
using presentation::ParticlePlayer::StopFx;

/// A state of the player. Whatever its entry switches, its exit switches back, since any state can be cut short.
class PlayerState : public State<PlayerController> {
 public:
  using State::State;

 protected:
  Animator& Figure() const { return *owner->Animator(); }
  PlayerMotor& Motor() const { return owner->Motor(); }
  Vec3 Facing() const { return owner->Self().Forward(); }
  void PlayFromStart(std::string_view animation, int layer) const { Figure().Play(animation, layer, 0); }
  void ReturnToIdle() const { hsm->ChangeState("IdleState"); }
};

/// A state that lasts for a set time.
class TimedState : public PlayerState {
 public:
  using PlayerState::PlayerState;

 protected:
  void Begin(float duration) {
    timer = Timer(duration);
    travelled = 0;
  }
  /// Counts this frame, and asks for `nextState` once the time is up.
  void Tick(std::string_view nextState = "IdleState") {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState(nextState);
  }
  float Elapsed() const { return timer.Elapsed(); }
  float Progress() const { return timer.NormalizedTime(); }
  bool IsWithin(Vec2 range) const { return Elapsed() >= range.x && Elapsed() < range.y; }
  /// This frame's part of a way along the facing, which is to measure `distance` by now.
  Vec3 StepTo(float distance) { return Facing() * (distance - std::exchange(travelled, distance)); }

  Timer timer;

 private:
  float travelled = 0;
};

}  // namespace player
