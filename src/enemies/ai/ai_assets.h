#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/namespaces.h"

namespace enemies {

class StateController;

/// A question that a state asks. One asset may serve many states and enemies, which then share whatever it remembers.
class AIDecision : public Asset {
 public:
  virtual bool Decide(StateController& controller) = 0;
};

/// Something that a state does every frame.
class AIAction : public Asset {
 public:
  virtual void Act(StateController& controller) = 0;
};

/// Where a state goes when a decision holds. In content: `[decision, "State"]`.
struct AITransition {
  static void Describe(Type<AITransition>& type);

  std::shared_ptr<AIDecision> decision;
  std::string trueState;
};

using Transitions = std::vector<AITransition>;
using Decisions = std::vector<std::shared_ptr<AIDecision>>;
using Actions = std::vector<std::shared_ptr<AIAction>>;

/// Asks in order and no further than need be. Null when none holds.
const AITransition* FirstTrue(const Transitions& transitions, StateController& controller);

}  // namespace enemies
