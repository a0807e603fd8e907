#pragma once

#include <vector>

#include "combat/timeline/timed_strike.h"
#include "enemies/ai/state_controller.h"

namespace engine {
class Animator;
}

namespace bosses {

class HasturMoveStateController;

/// The big tentacle, which bursts out where a small one stood.
class BossDTenacle : public combat::TimedStrike {
 public:
  static void Describe(Type<BossDTenacle>& type);

  void InitTenacle(float damagePoint, const Ref<Animator>& small, Callback<void(SceneObject&)> recycle);

 private:
  // For the timeline.
  void DoAttack();
  void HideSmallTenacle();
  void EnableSmallTenacle();

  Ref<Animator> mainAnimator;
  Ref<Animator> smallTenacle;
};

/// Strikes with the big tentacle from one small one after another. Its own time counts only from the last strike.
class TenacleAttackStateController : public enemies::TimelineState, public enemies::IRoutineStateController {
 public:
  static void Describe(Type<TenacleAttackStateController>& type);
  FIXED_STATE_NAME("TenacleAttackState");

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  void CancelRoutine() override { tenacle->Self().SetActive(false); }

 private:
  // For the timeline.
  void DoAttack();
  void DisableTenacle();

  /// The nearest to the target that has not been used; the last one again when all have.
  void ChooseSpot();
  void RecycleTenacle(SceneObject& object);

  /// Owns the small tentacles, and knows where the boss stands.
  Ref<HasturMoveStateController> moveState;
  /// Strikes after the first.
  int attackCount = 0;
  Ref<BossDTenacle> tenacle;
  Ref<Animator> tenacleAnimator;

  std::vector<int> selectedIndexes;
  int currentIndex = 0;
  float prepareTimer = 0;
  bool pendingAttack = false;
  bool markEnd = false;
};

}  // namespace bosses
