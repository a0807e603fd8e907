/*
 * Throws a hook and brings it back through a small state machine: idle, out, then back either
 * empty or with the player. DoHookAttack turns the aim into the end of the flight and starts it;
 * the sensor's handler records what was met, and the outward state acts on that result only when
 * its time is up. The result stays readable until the next throw resets it.
 */
#include "enemies/states/attacks/hook_item.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/ribbon.h"
#include "foundation/sensors/sensor_controller.h"
#include "foundation/sensors/tag.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

REGISTER_TYPE(HookItem, Component);

void HookItem::Describe(Type<HookItem>& type) {
  using T = HookItem;
  type.Fields<&T::moveOutCurve, &T::moveOutDuration, &T::moveBackCurve, &T::moveBackDuration, &T::hookRange, &T::hook,
              &T::hookTail, &T::handPoint, &T::hookChain, &T::sensor, &T::targetOffset, &T::hitFx, &T::dizzyTime,
              &T::enableDebug>();
  type.Methods<&T::DoHookAttack>();
}

/// Hangs at rest, with the chain away.
class HookItem::IdleState : public State<HookItem> {
 public:
  using State::State;

  void OnEnter() override {
    owner->hook->SetLocalPosition({});
    owner->hook->SetLocalRotation(kNoRotation);
    owner->sensor->SetEnable(false);
    owner->hookChain->Self().SetActive(false);
    ParticlePlayer::StopFx(owner->hitFx);
  }
  void OnExit() override {
    owner->sensor->SetEnable(true);
    owner->hookChain->Self().SetActive(true);
  }
};

/// Flies out to the end of its range, unless something stops it.
class HookItem::MoveOutState : public State<HookItem> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->moveOutDuration);
    start = owner->hook->Position();
  }
  void OnUpdate() override {
    timer.Update();
    // After a hit the hook hangs where it is while the timer runs on: with a flight of 0.6 and a
    // hit at 0.2, the way back starts 0.4 later.
    if (owner->currentResult == HookResult::None) {
      owner->PlaceHook(Lerp(start, owner->targetPosition, timer.NormalizedTime()));
    }
    if (!timer.IsEnd()) return;
    if (owner->currentResult == HookResult::Success) return hsm->ChangeState("CatchTargetState");
    // Nothing was met in the whole flight.
    if (owner->currentResult == HookResult::None) owner->currentResult = HookResult::Empty;
    hsm->ChangeState("MoveBackState");
  }

 private:
  Timer timer;
  Vec3 start{};
};

/// Is pulled back to the hand.
class HookItem::MoveBackState : public State<HookItem> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->moveBackDuration);
    // Read from the hook, since a hit may have stopped it short of the end.
    start = owner->hook->Position();
  }
  void OnUpdate() override {
    timer.Update();
    // The rest position is asked for anew each frame, so the hook comes home even if its parent
    // moves meanwhile.
    owner->PlaceHook(Lerp(start, owner->RestPosition(), timer.NormalizedTime()));
    // After PlaceHook, so that a caught player is drawn to where the hook is now, not to where it
    // was a frame ago.
    Drag();
    if (timer.IsEnd()) hsm->ChangeState("IdleState");
  }

 protected:
  virtual void Drag() {}

 private:
  Timer timer;
  Vec3 start{};
};

/// The same, with the player on the hook. The hook flies through walls and props, but the player is dragged as he
/// walks, sliding along whatever stands in the way, so that no catch pulls him into solid geometry.
class HookItem::CatchTargetState : public MoveBackState {
 public:
  // The name has to match the one MoveOutState changes to.
  CatchTargetState(HookItem& owner, HierarchicalStateMachine& hsm) : MoveBackState(owner, hsm, "CatchTargetState") {}

 private:
  void Drag() override {
    const Ref<player::PlayerController>& caught = owner->currentTarget;
    if (!caught) return;
    const Vec3 held = owner->hook->TransformPoint(owner->targetOffset);
    // Asks for the whole gap each time, so whatever an obstacle held back is tried again in the
    // next frame.
    caught->CharacterController()->Move(Flat(held - caught->Self().Position()));
  }
};

void HookItem::OnWake() {
  sensor->TriggerEnter.Add(this, &HookItem::SensorTriggerEnter);
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(
      {std::make_shared<IdleState>(*this, hsm), std::make_shared<MoveOutState>(*this, hsm),
       std::make_shared<MoveBackState>(*this, hsm, "MoveBackState"), std::make_shared<CatchTargetState>(*this, hsm)},
      "IdleState");
}

void HookItem::DoHookAttack() {
  currentResult = HookResult::None;
  currentTarget = nullptr;
  hookChain->Self().SetPosition(hookTail->Position());
  hookChain->SetPoint(0, handPoint->Position());
  hookChain->SetPoint(1, hookTail->Position());
  // Only the direction of the aim counts, and the flight always covers the full range: from (0, 1,
  // 0) with an aim at (3, 1, 4) and a range of 10, the direction is (0.6, 0, 0.8) and the end (6,
  // 1, 8). MoveOutState reads targetPosition every frame, so whoever aims must stop writing it
  // once the throw has begun.
  const Vec3 direction = Normalized(Flat(targetPosition - hook->Position()));
  targetPosition = hook->Position() + direction * hookRange;
  // An aim that gives no direction leaves the hook's facing as it was.
  if (direction != Vec3{}) hook->SetForward(direction);
  hsm.ChangeState("MoveOutState");
}

void HookItem::PlaceHook(Vec3 point) {
  hook->SetPosition(point);
  hookChain->SetPoint(0, handPoint->Position());
  hookChain->SetPoint(1, hookTail->Position());
}

// The parent's position is the local zero that IdleState sets, so the hook does not jump as it
// comes to rest. Without a parent it counts as at rest wherever it is.
Vec3 HookItem::RestPosition() const { return hook->Parent() ? hook->Parent()->Position() : hook->Position(); }

void HookItem::SensorTriggerEnter(Collider& other) {
  // The sensor stays on until the hook is idle again, so whatever is touched on the way back is
  // dropped here.
  if (!hsm.In("MoveOutState")) return;
  if (other.Self().HasTag(Tag::Wall)) {
    // A player met later in the same flight still counts.
    if (currentResult == HookResult::None) currentResult = HookResult::Fail;
    return;
  }
  const auto player = other.Self().HasTag(Tag::Player) ? other.GetComponent<player::PlayerController>() : nullptr;
  if (!player) return;
  currentTarget = player;
  player->OnHooked(dizzyTime);
  currentResult = HookResult::Success;
  ParticlePlayer::PlayFx(hitFx);
}

}  // namespace enemies
