/*
 * Plays the picking up of an item in three steps: turning to the camera, holding the item up, and
 * putting it away. The first two run in real time because the level may be paused, while the last
 * follows game time. The left hand's items are hidden on entering the first step and shown again
 * on leaving the last.
 */
#include "player/customization/customization_controller.h"
#include "player/pickup/player_pick_item_manager.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "presentation/audio/game_audio_manager.h"

namespace player {

/// A part of the pick-up that plays while the level is paused.
class PausedState : public TimedState {
 public:
  using TimedState::TimedState;

 protected:
  void TickInRealTime(std::string_view nextState) {
    // Tick adds the scaled delta itself, so only the remainder is added here. In a frame of 0.02
    // seconds that is 0.02 when time stands still, 0.01 at half speed and 0 at full speed, and the
    // sum is 0.02 each time.
    const float pausedPart = Time::UnscaledDelta() - Time::Delta();
    Figure().Step(pausedPart);
    timer.Update(pausedPart);
    Tick(nextState);
  }
};

/// Turns to the camera and lifts a hand.
class PrePickItemState final : public PausedState {
 public:
  using PausedState::PausedState;

 private:
  void OnEnter() override {
    Begin(owner->pickItemConfig.prepareDuration);
    PlayFromStart("PickItem", AnimatorLayer::kAction);
    owner->customization->SetEnableLeftHandItems(false);
  }

  void OnUpdate() override {
    TickInRealTime("PickItemState");
    // The target is a fixed world direction, not one worked out from where the camera is.
    Motor().TurnToward(-kForward, Progress());
  }
};

/// Holds the item overhead, and then has it explained.
class PickItemState final : public PausedState {
 public:
  using PausedState::PausedState;

 private:
  void OnEnter() override {
    const PickItemConfig& config = owner->pickItemConfig;
    const Vec3 overhead = owner->TargetPosition() + config.pickItemOffset;
    Begin(config.loopDuration);
    const Ref<dungeon::IPickupItem> item = PlayerPickItemManager::Instance()->CurrentSelectItem();
    // With no item selected, or none to display, only the effect appears overhead.
    if (const Ref<SceneObject> display = item ? item->PickItem() : nullptr) {
      display->SetPosition(overhead);
      display->SetActive(true);
    }
    config.topFx->Self().SetPosition(overhead);
    PlayFx(config.topFx);
  }

  void OnUpdate() override { TickInRealTime("PickItemEndState"); }

  void OnExit() override {
    owner->ResetAnimator();
    StopFx(owner->pickItemConfig.topFx);
    presentation::PlaySound(owner->pickItemConfig.audioName);
    // The details open on exit, after the pose and the effect have been cleared.
    PlayerPickItemManager::Instance()->ViewPickupItemDetail();
  }
};

/// Puts the item away, once the level runs again.
class PickItemEndState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->pickItemConfig.endDuration);
    PlayFromStart("PickUp_End", AnimatorLayer::kAction);
  }

  // A plain Tick does not advance while game time stands still, so this step waits for the level
  // to resume.
  void OnUpdate() override { Tick(); }

  void OnExit() override { owner->customization->SetEnableLeftHandItems(true); }
};

OwnedStates MakePickUpStates(PlayerController& player) {
  return MakeStates<PrePickItemState, PickItemState, PickItemEndState>(player, player.hsm);
}

}  // namespace player
