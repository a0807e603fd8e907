/*
 * Drives an animator in two ways: one component plays a named state on request or on being
 * enabled, the other sets a trigger after each random wait.
 */
#include "presentation/motion/animation_player.h"

#include "engine/animation/animator.h"

namespace presentation {

REGISTER_TYPE(AnimationPlayer, Component);

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
  type.Fields<&AnimationPlayer::stateName, &AnimationPlayer::animator, &AnimationPlayer::playOnEnable>();
  type.Methods<&AnimationPlayer::PlayAnimation>();
}

void AnimationPlayer::PlayAnimation() { animator->Play(stateName, 0, 0); }

void AnimationPlayer::OnEnable() {
  // When the animator is not ready the play is dropped, not put off.
  if (playOnEnable && animator && animator->IsInitialized()) PlayAnimation();
}

REGISTER_TYPE(AnimatorStateSwitcher, Component);

void AnimatorStateSwitcher::Describe(Type<AnimatorStateSwitcher>& type) {
  using T = AnimatorStateSwitcher;
  type.Fields<&T::animator, &T::during, &T::stateTrigger>();
}

void AnimatorStateSwitcher::OnFrame() {
  // Tested before this frame's time is added, so the trigger comes on the frame after the wait has
  // run out.
  if (timer >= currentDuring) {
    animator->SetTrigger(stateTrigger);
    RestartWait();
  }
  timer += Time::Delta();
}

void AnimatorStateSwitcher::RestartWait() {
  // Has to run before the first frame, since a wait of 0 would set the trigger at once.
  currentDuring = looks.At(Self().Position()).Range(during.x, during.y);
  timer = 0;
}

}  // namespace presentation
