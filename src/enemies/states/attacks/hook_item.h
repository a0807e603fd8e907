#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace foundation {
class SensorController;
}

namespace player {
class PlayerController;
}

namespace enemies {

/// A hook on a chain. DoHookAttack, called by name from a timeline or a clip, throws it; a hooked player is stunned and
/// dragged back, and a hook that meets a wall or nothing comes back empty.
class HookItem : public Component {
 public:
  enum class HookResult { None, Success, Empty, Fail };

  static void Describe(Type<HookItem>& type);

  void DoHookAttack();
  HookResult CurrentResult() const { return currentResult; }

  /// The aim, and then where the flight ends.
  Vec3 targetPosition{};

 private:
  class IdleState;
  class MoveOutState;
  class MoveBackState;
  class CatchTargetState;

  void OnWake() override;
  void OnFrame() override { hsm.Update(); }
  void SensorTriggerEnter(Collider& other);
  void PlaceHook(Vec3 point);
  /// Where it hangs when it is not thrown.
  Vec3 RestPosition() const;

  Curve moveOutCurve;
  float moveOutDuration = 0;
  Curve moveBackCurve;
  /// Also how long a catch drags.
  float moveBackDuration = 0;
  float hookRange = 0;
  Ref<SceneObject> hook;
  /// Where the chain meets the hook.
  Ref<SceneObject> hookTail;
  /// Where the chain leaves the hand.
  Ref<SceneObject> handPoint;
  Ref<LineRenderer> hookChain;
  Ref<SensorController> sensor;
  /// Where a caught player is held, in the hook's space.
  Vec3 targetOffset{};
  Ref<ParticleSystem> hitFx;
  float dizzyTime = 3;
  bool enableDebug = false;

  HookResult currentResult = HookResult::None;
  Ref<player::PlayerController> currentTarget;
  HierarchicalStateMachine hsm{this};
};

}  // namespace enemies
