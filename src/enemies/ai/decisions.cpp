#include "enemies/ai/decisions.h"

#include "enemies/ai/composite_states.h"
#include "enemies/body/pluggable_enemy.h"

namespace enemies {

REGISTER_TYPE(HurtDeadDecision, AIDecision);

bool HurtDeadDecision::Decide(StateController& controller) { return controller.Owner().DeadKnock(); }

namespace {

template <class Function>
bool Compare(float value, Function function, float bound) {
  if (function == Function::Greater) return value > bound;
  if (function == Function::GreaterEqual) return value >= bound;
  if (function == Function::Less) return value < bound;
  return function == Function::LessEqual ? value <= bound : value == bound;
}

/// The target is dead.
struct ActiveStateDecision : AIDecision {
  bool Decide(StateController& controller) override {
    const auto& target = controller.Owner().CurrentTarget();
    return target && target->IsDead();
  }
};
REGISTER_TYPE(ActiveStateDecision, AIDecision);

/// There is a target to be seen.
struct FindTargetDecision : AIDecision {
  bool Decide(StateController& controller) override { return controller.Owner().SeesTarget(); }
};
REGISTER_TYPE(FindTargetDecision, AIDecision);

/// There is no target to be seen.
struct TargetInvisibleDecision : AIDecision {
  bool Decide(StateController& controller) override { return !controller.Owner().SeesTarget(); }
};
REGISTER_TYPE(TargetInvisibleDecision, AIDecision);

/// Compares the distance to the target. Like the next two, it is false without a target.
struct DistanceDecision : AIDecision {
  enum class CompareFunction { Greater, GreaterEqual, Less, LessEqual };

  static void Describe(Type<DistanceDecision>& type) {
    type.Fields<&DistanceDecision::distance, &DistanceDecision::function>();
  }
  bool Decide(StateController& controller) override {
    const std::optional<float> squared = controller.Owner().SquaredDistanceToTarget();
    return squared && Compare(*squared, function, distance * distance);
  }

  float distance = 0;
  CompareFunction function = CompareFunction::Greater;
};
REGISTER_TYPE(DistanceDecision, AIDecision);

/// The target is strictly between a near and a far distance.
struct CloseAttackDecision : AIDecision {
  static void Describe(Type<CloseAttackDecision>& type) { type.Fields<&CloseAttackDecision::preferRange>(); }
  bool Decide(StateController& controller) override {
    const std::optional<float> squared = controller.Owner().SquaredDistanceToTarget();
    const Vec2 bounds = preferRange * preferRange;
    return squared && bounds.x < *squared && *squared < bounds.y;
  }

  Vec2 preferRange{};
};
REGISTER_TYPE(CloseAttackDecision, AIDecision);

/// The target is far enough away to be worth chasing.
struct WantChaseDecision : AIDecision {
  static void Describe(Type<WantChaseDecision>& type) { type.Fields<&WantChaseDecision::minChaseDistance>(); }
  bool Decide(StateController& controller) override {
    return controller.Owner().SquaredDistanceToTarget().value_or(0) > minChaseDistance * minChaseDistance;
  }

  float minChaseDistance = 0;
};
REGISTER_TYPE(WantChaseDecision, AIDecision);

/// A random cool-down has passed since the enemy last finished the named attack.
struct AttackCDDecision : AIDecision {
  static void Describe(Type<AttackCDDecision>& type) {
    type.Fields<&AttackCDDecision::coolDownTime, &AttackCDDecision::relateStateName>();
  }
  bool Decide(StateController& controller) override {
    if (!std::exchange(cdUpdated, true)) currentCD = Random::Range(coolDownTime.x, coolDownTime.y);
    const bool hasPassed = currentCD < Time::Game() - controller.Owner().GetAttackTime(relateStateName);
    cdUpdated = !hasPassed;
    return hasPassed;
  }

  Vec2 coolDownTime{};
  std::string relateStateName;
  float currentCD = 0;
  bool cdUpdated = false;
};
REGISTER_TYPE(AttackCDDecision, AIDecision);

/// The boss has reached a stage.
struct BossStageDecision : AIDecision {
  static void Describe(Type<BossStageDecision>& type) { type.Fields<&BossStageDecision::targetStage>(); }
  bool Decide(StateController& controller) override { return controller.Owner().AttackStage() >= targetStage; }

  int targetStage = 0;
};
REGISTER_TYPE(BossStageDecision, AIDecision);

/// The enemy is in one of these states.
struct ChekeInStateDecision : AIDecision {
  static void Describe(Type<ChekeInStateDecision>& type) { type.Fields<&ChekeInStateDecision::states>(); }
  bool Decide(StateController& controller) override { return controller.InState(states); }

  std::vector<std::string> states;
};
REGISTER_TYPE(ChekeInStateDecision, AIDecision);

/// The same, as a reason to shrug off a hit.
struct DogFireHurtDecision : AIDecision {
  static void Describe(Type<DogFireHurtDecision>& type) { type.Fields<&DogFireHurtDecision::ingoreHurtStates>(); }
  bool Decide(StateController& controller) override { return controller.InState(ingoreHurtStates); }

  std::vector<std::string> ingoreHurtStates;
};
REGISTER_TYPE(DogFireHurtDecision, AIDecision);

/// All of these hold.
struct CompositeDecision : AIDecision {
  static void Describe(Type<CompositeDecision>& type) { type.Fields<&CompositeDecision::decisions>(); }
  bool Decide(StateController& controller) override {
    return std::ranges::all_of(decisions,
                               [&](const auto& decision) { return decision && decision->Decide(controller); });
  }

  Decisions decisions;
};
REGISTER_TYPE(CompositeDecision, AIDecision);

/// Lets the asking state choose for itself.
struct CodedDecision : AIDecision {
  bool Decide(StateController& controller) override {
    auto* coded = dynamic_cast<ICodedDecision*>(&controller);
    if (coded) coded->Decide();
    return coded != nullptr;
  }
};
REGISTER_TYPE(CodedDecision, AIDecision);

/// Turns to another state: the one of that name, unless a composite attack comes first in the enemy's list.
struct StateCodeDecision : AIDecision {
  static void Describe(Type<StateCodeDecision>& type) {
    type.Base<AIDecision>();
    type.Fields<&StateCodeDecision::state>();
  }
  Ref<StateController> Candidate(const PluggableEnemy& enemy) const {
    for (const Ref<StateController>& entry : enemy.GeneralStateController()) {
      if (entry->Name() == state) return entry;
      const auto composite = entry.As<CompositeAttackStateController>();
      if (composite && composite->FirstAttack()) return composite->FirstAttack();
    }
    return nullptr;
  }

  std::string state;
};

/// Runs that state's function.
struct CodeExecuteDecision : StateCodeDecision {
  bool Decide(StateController& controller) override {
    const auto coded = Candidate(controller.Owner()).As<ICodedFunc>();
    if (coded) coded->DecisonFunc();
    return coded != nullptr;
  }
};
REGISTER_TYPE(CodeExecuteDecision, StateCodeDecision);

/// Takes that state's answer.
struct CodeVerifyDecision : StateCodeDecision {
  bool Decide(StateController& controller) override {
    const auto coded = Candidate(controller.Owner()).As<ICodedVerifyDecision>();
    return coded && coded->Decide();
  }
};
REGISTER_TYPE(CodeVerifyDecision, StateCodeDecision);

/// The last hit came from the front while the enemy was defending. The defending state is told of it.
struct DefenderCounterDecision : AIDecision {
  static void Describe(Type<DefenderCounterDecision>& type) {
    type.Fields<&DefenderCounterDecision::currentStateName, &DefenderCounterDecision::maxAngle>();
  }
  bool Decide(StateController& controller) override {
    const PluggableEnemy& enemy = controller.Owner();
    const combat::SharedDamage hit = enemy.DamageRecieved();
    if (!enemy.Hsm().In(currentStateName) || enemy.IsDead() || !hit || !hit->sender) return false;

    const Vec3 blow = Normalized(enemy.TargetPosition() - hit->sender->Position());
    const bool isFrontal = glm::dot(enemy.TargetForward(), -blow) >= 0 && glm::dot(hit->sender->Forward(), blow) >= 0 &&
                           Angle(enemy.TargetForward(), -blow) <= maxAngle;
    const auto defender = enemy.Hsm().CurrentState().As<IHurtCounterSender>();
    if (isFrontal && defender) defender->OnHurtCounter(*hit);
    return isFrontal;
  }

  std::string currentStateName;
  float maxAngle = 80;
};
REGISTER_TYPE(DefenderCounterDecision, AIDecision);

/// Compares the enemy's health with its maximum.
struct HpDecision : AIDecision {
  enum class CompareFunction { Greater, GreaterEqual, Equal, Less, LessEqual };

  static void Describe(Type<HpDecision>& type) { type.Fields<&HpDecision::function>(); }
  bool Decide(StateController& controller) override {
    return Compare(controller.Owner().HP(), function, controller.Owner().MaxHP());
  }

  CompareFunction function = CompareFunction::Greater;
};
REGISTER_TYPE(HpDecision, AIDecision);

/// A roll of the dice on whether to flee, with other odds for an enemy that is badly hurt.
struct HurtEscapeDecision : AIDecision {
  static void Describe(Type<HurtEscapeDecision>& type) {
    using T = HurtEscapeDecision;
    type.Fields<&T::hpGoodAmount, &T::lowHpEscapeP, &T::highHPEscapeP>();
  }
  bool Decide(StateController& controller) override {
    const PluggableEnemy& enemy = controller.Owner();
    return enemy.CurrentTarget() && Random::Value() < (enemy.HpAmount() > hpGoodAmount ? highHPEscapeP : lowHpEscapeP);
  }

  float hpGoodAmount = 0;
  float lowHpEscapeP = 0;
  float highHPEscapeP = 0;
};
REGISTER_TYPE(HurtEscapeDecision, AIDecision);

/// Compares the asking state's time.
struct StateTimeEscapedDecision : AIDecision {
  static void Describe(Type<StateTimeEscapedDecision>& type) {
    type.Fields<&StateTimeEscapedDecision::time, &StateTimeEscapedDecision::function>();
  }
  bool Decide(StateController& controller) override { return Compare(controller.StateTimeElapsed(), function, time); }

  float time = 0;
  DistanceDecision::CompareFunction function = DistanceDecision::CompareFunction::Greater;
};
REGISTER_TYPE(StateTimeEscapedDecision, AIDecision);

/// The asking state has run this long. Asking advances that state's clock.
struct TimeOverDecision : AIDecision {
  static void Describe(Type<TimeOverDecision>& type) { type.Fields<&TimeOverDecision::duration>(); }
  bool Decide(StateController& controller) override { return controller.CheckIfCountDownElapsed(duration); }

  float duration = 0;
};
REGISTER_TYPE(TimeOverDecision, AIDecision);

}  // namespace
}  // namespace enemies
