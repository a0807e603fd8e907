#pragma once

#include <deque>
#include <string>

#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace player {

class PlayerController;

/// The swings that are still to come in the running combo. A swing never names its successor; the patterns do.
class PlayerCombo {
 public:
  explicit PlayerCombo(PlayerController& owner);

  void RandomizeAttackPattern(bool isNormalAttack = true);
  /// Asks for the next swing, of a new pattern when this one is over.
  void DoChangeComboAttackState();
  void StartNewCombo();
  void Append(std::string stateName) { attackPatternSequence.push_back(std::move(stateName)); }
  /// Forgets the combo, and takes back the boxes and effects of the swing that has just been left.
  void Interrupt();

 private:
  void CancelAttackFxDamaged() const;

  const Ref<PlayerController> owner;
  std::deque<std::string> attackPatternSequence;
};

}  // namespace player
