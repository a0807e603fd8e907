#pragma once

#include <string>

#include "enemies/ai/state_controller.h"

namespace enemies {

/// Where an attack stands against its window.
enum class AttackState { Prepare, Attack, End };

/// What the attacks have in common: a name of their own, an animation, and a note of when they last ended.
class NamedAttackState : public StateController, public EntryAnimation {
 public:
  static void Describe(Type<NamedAttackState>& type);

  const std::string& Name() const override { return attackStateName.empty() ? Self().Name() : attackStateName; }
  void OnEnter() override;
  void OnExit() override { RecordAttackTime(); }

 protected:
  /// Moves `attackState` on as the state's time passes the window's two ends; true in the frame in which it does.
  bool PassWindow(Vec2 window);

  AttackState attackState = AttackState::Prepare;

 private:
  std::string attackStateName;
};

}  // namespace enemies
