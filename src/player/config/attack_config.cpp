/*
 * Registers the fields of a swing, a set of swings and a combo pattern with the type system, by
 * member pointer.
 */
#include "player/config/attack_config.h"

#include "combat/attacks/attack_box.h"
#include "engine/render/renderers/particle_system.h"

namespace player {

void AttackConfig::Describe(Type<AttackConfig>& type) {
  using T = AttackConfig;
  // Every field of the record is listed, here and in the two lists below. A new field has to be
  // added to its list as well, or the type system will not know it.
  type.Fields<&T::duration, &T::attackValidRange, &T::attackBox, &T::damage, &T::comboRange, &T::preparePoint,
              &T::rotateValidRange, &T::updateDirectionRange, &T::moveCurve, &T::curveOffsetTime, &T::stateName,
              &T::effectController>();
}

void AttackSet::Describe(Type<AttackSet>& type) {
  using T = AttackSet;
  type.Fields<&T::attackAConfig, &T::attackBConfig, &T::attackCConfig, &T::attackDConfig, &T::heavyAttackA,
              &T::heavyAttackB, &T::heavyAttackC, &T::exclusiveConfig, &T::critialAttackConfig, &T::attackFx>();
}

void AttackPattern::Describe(Type<AttackPattern>& type) {
  using T = AttackPattern;
  type.Fields<&T::normalAttack, &T::heavyAttack>();
}

}  // namespace player
