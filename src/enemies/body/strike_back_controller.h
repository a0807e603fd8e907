#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/time/timer.h"

namespace enemies {

class PluggableEnemy;

/// Keeps an enemy from being stun-locked: each hit in quick succession makes a counter-attack likelier.
class StrikeBackController : public Component {
 public:
  static void Describe(Type<StrikeBackController>& type);

  /// True when the enemy is not to flinch.
  bool CheckWillStrikeBack(PluggableEnemy& enemy);

 private:
  void OnFrame() override;

  std::vector<std::string> targetStateName;
  /// Seconds without a hit for the chance to fall by one step.
  float relaxTime = 0;
  float strikeBackP = 0;
  float setupP = 0;
  float protectTime = 0;
  float currentStrikeBackP = 0;
  float timer = 0;
  float lastSuccessTime = 0;
};

}  // namespace enemies
