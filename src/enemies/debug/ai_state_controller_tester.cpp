#include "enemies/debug/ai_state_controller_tester.h"

#include "enemies/body/pluggable_enemy.h"

namespace enemies {

REGISTER_TYPE(AIStateControllerTester, Component);

void AIStateControllerTester::Describe(Type<AIStateControllerTester>& type) {
  type.Fields<&AIStateControllerTester::enemy, &AIStateControllerTester::state>();
}

void AIStateControllerTester::OnStart() {
  if (enemy && state) state->InitState(enemy->Hsm(), *enemy);
}

// Entered on the first frame rather than at start, once the enemy itself has started.
void AIStateControllerTester::OnFrame() {
  if (!enemy || !state) return;
  if (!std::exchange(entered, true)) state->OnEnter();
  state->OnUpdate();
}

}  // namespace enemies
