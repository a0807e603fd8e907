#pragma once

#include "combat/damage/damage_args.h"
#include "enemies/ai/ai_assets.h"

// Content makes decisions by name, so only what code has to know of them is declared here.
namespace enemies {

/// A state that picks the next attack itself, when a CodedDecision asks.
class ICodedDecision {
 public:
  virtual ~ICodedDecision() = default;
  virtual void Decide() = 0;
};

/// A state that a CodeExecuteDecision can run.
class ICodedFunc {
 public:
  virtual ~ICodedFunc() = default;
  virtual void DecisonFunc() = 0;
};

/// A state that tells a CodeVerifyDecision whether it can be entered.
class ICodedVerifyDecision {
 public:
  virtual ~ICodedVerifyDecision() = default;
  virtual bool Decide() = 0;
};

/// A state that answers a hit on its shield.
class IHurtCounterSender {
 public:
  virtual ~IHurtCounterSender() = default;
  virtual void OnHurtCounter(const combat::DamageArgs& args) = 0;
};

/// The enemy died of a blow that threw it back.
class HurtDeadDecision : public AIDecision {
 public:
  bool Decide(StateController& controller) override;
};

}  // namespace enemies
