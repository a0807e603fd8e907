/*
 * Reads transitions from content and picks the one to follow, where the order of the list is the
 * priority.
 */
#include "enemies/ai/ai_assets.h"

namespace enemies {

REGISTER_TYPE(AIDecision, Asset);
REGISTER_TYPE(AIAction, Asset);

void AITransition::Describe(Type<AITransition>& type) {
  type.Fields<&AITransition::decision, &AITransition::trueState>();
  type.Shorthand([](const Json& pair) -> Json {
    if (pair.AsArray().size() != 2) throw JsonError("expected a decision and a state");
    return Json::Members{{"decision", pair.AsArray()[0]}, {"trueState", pair.AsArray()[1]}};
  });
}

const AITransition* FirstTrue(const Transitions& transitions, StateController& controller) {
  for (const AITransition& transition : transitions) {
    // A transition without a decision is passed over. One that holds keeps later decisions from
    // being asked, including those with a memory.
    if (transition.decision && transition.decision->Decide(controller)) return &transition;
  }
  return nullptr;
}

}  // namespace enemies
