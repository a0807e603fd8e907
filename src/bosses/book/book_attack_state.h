#pragma once

#include "enemies/ai/state_controller.h"

namespace bosses {

/// An attack for which the book opens and turns a page.
class BookAttackState : public enemies::TimelineState {
 public:
  void OnEnter() override;
  void OnExit() override;

 protected:
  /// What its weapons fly at; null without a target.
  Ref<SceneObject> Quarry() const;
};

}  // namespace bosses
