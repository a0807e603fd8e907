#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace shell {

/// A volume that takes the hero who walks into it down to the dungeon.
class StartGameTrigger : public Component {
 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  bool triggerLocked = false;
};

}  // namespace shell
