#pragma once

#include "combat/damage/damage_args.h"
#include "combat/timeline/event_driven_controller.h"
#include "engine/core/curve.h"

namespace engine {
class ParticleSystem;
}

namespace player {

/// One swing. Times are seconds from its start, and a range is [from, to].
struct AttackConfig {
  static void Describe(Type<AttackConfig>& type);

  float duration = 0;
  /// While the main box is on.
  Vec2 attackValidRange{};
  Ref<combat::AttackBox> attackBox;
  /// Its points multiply the attribute "DamagePoint".
  combat::DamageArgs damage;
  /// While another press goes on with the combo. It may reach past `duration`.
  Vec2 comboRange{};
  /// The share of a heavy swing that is skipped when it follows another.
  float preparePoint = 0;
  // While the stick turns a normal swing, as it always does during the wind-up.
  std::vector<Vec2> rotateValidRange;
  Vec2 updateDirectionRange{};
  /// Metres travelled, over the normalised time plus the offset.
  Curve moveCurve;
  float curveOffsetTime = 0.1f;
  /// A state of the animator's layer 1.
  std::string stateName;
  combat::EventDrivenController effectController;
};

/// The swings of one way of fighting. A weapon template has a set, which it copies over the player's.
struct AttackSet {
  static void Describe(Type<AttackSet>& type);

  AttackConfig attackAConfig;
  AttackConfig attackBConfig;
  AttackConfig attackCConfig;
  AttackConfig attackDConfig;
  AttackConfig heavyAttackA;
  AttackConfig heavyAttackB;
  AttackConfig heavyAttackC;
  AttackConfig exclusiveConfig;
  /// The release of a charge.
  AttackConfig critialAttackConfig;
  Ref<ParticleSystem> attackFx;
};

/// The names of the states of one combo, in order.
struct AttackPattern {
  static void Describe(Type<AttackPattern>& type);

  std::vector<std::string> normalAttack;
  std::vector<std::string> heavyAttack;
};

}  // namespace player
