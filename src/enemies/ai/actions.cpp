#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"

namespace enemies {
namespace {

/// Sets a boss's stage from its health.
struct BossStageCheckAction : AIAction {
  static void Describe(Type<BossStageCheckAction>& type) { type.Fields<&BossStageCheckAction::hpConfig>(); }
  void Act(StateController& controller) override {
    PluggableEnemy& enemy = controller.Owner();
    const auto firstUnreached = std::ranges::find_if(hpConfig, [&](float share) { return enemy.HpAmount() > share; });
    enemy.SetAttackStage(std::max(0, static_cast<int>(firstUnreached - hpConfig.begin()) - 1));
  }

  /// The share of health at which each stage begins, from the highest down.
  std::vector<float> hpConfig;
};
REGISTER_TYPE(BossStageCheckAction, AIAction);

/// Holds the animator at one moment of a state.
struct PlayAnimationAction : AIAction, EntryAnimation {
  void Act(StateController& controller) override { PlayEntryAnimation(controller.Owner()); }
};
REGISTER_TYPE(PlayAnimationAction, AIAction, EntryAnimation);

/// Lets broken tenacity come back. In a state without this action its countdown stands still.
struct UpdateTenacityAction : AIAction {
  void Act(StateController& controller) override { controller.Owner().UpdateTenacityTimer(); }
};
REGISTER_TYPE(UpdateTenacityAction, AIAction);

}  // namespace
}  // namespace enemies
