#include "bosses/boss_parts.h"
#include "combat/damage/damage_args.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/enemy_attribute.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "enemies/info/enemy_info_item.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"

// The stalker does not die when its health runs out: it turns to stone, which heals and calls others to its side,
// and it falls for good only when the stone is broken.
namespace bosses {
namespace {

/// The stalker as stone. Blows that reach it while it is stone are taken here.
class StalkerStoneStateController : public enemies::StateController, public combat::IDamageable {
 public:
  FIXED_STATE_NAME("DeadState");

  static void Describe(Type<StalkerStoneStateController>& type) {
    using T = StalkerStoneStateController;
    type.Fields<&T::recoverHpSpeed, &T::recoverState, &T::initHp, &T::summonPoints, &T::summonEnemyType, &T::effect>();
    type.Methods<&T::SummonEnemy>();
  }

  combat::DamageFeedback Damage(const combat::SharedDamage& args) override {
    const float shown = std::min(owner->HP(), args->damagePoint);
    owner->SetHP(owner->HP() - args->damagePoint);
    args->damagePoint = shown;
    owner->InfoItem().ActiveInfo();
    enemies::PopDamage(Self().Position() + owner->Controller().Center(), shown, args->additionalEffect);
    return combat::DamageFeedback::Success;
  }

 private:
  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    effect.Initialize(*this, enemy.Self(), {&enemy, &enemies::PluggableEnemy::CalculateDamage});
  }
  void OnEnter() override {
    StateController::OnEnter();
    owner->Animator().Play("IdleToStone", 3, 0);
    owner->SetHP(std::max(owner->HP(), initHp));
    actualDead = false;
    owner->InfoItem().ActiveInfo();
    effect.ResetAction();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    effect.OnUpdate(stateTimeElapsed);
    if (owner->HP() < 0) {
      actualDead = true;
      ChangeState(defaultNextState);
      return;
    }
    owner->SetHP(owner->HP() + Time::Delta() * recoverHpSpeed);
    if (owner->MaxHP() > owner->HP()) return;
    owner->SetHP(owner->MaxHP());
    actualDead = false;
    owner->SetIsDead(false);
    ChangeState(recoverState);
  }
  void OnExit() override {
    if (actualDead) {
      Break();
    } else {
      owner->Animator().Play("StoneToIdle", 3, 0);
      owner->SetIsDead(false);
    }
    effect.ExitAction();
  }

  void Break() const {
    owner->Animator().Self().SetActive(false);
    owner->InfoItem().HiddenInfo();
    owner->Controller().SetEnabled(false);
    owner->SetIsDead(true);
    // A blow at the rubble would otherwise call the stone back, and its loot with it.
    owner->SetInvicinbleFlag(true);
    enemies::DropLoot(*owner);
  }

  /// For the timeline: one of `summonEnemyType` at each summoning point that lies on the walkable floor.
  void SummonEnemy() const {
    constexpr float kReach = 2;
    for (const Ref<SceneObject>& point : summonPoints) {
      if (const auto place = Navigation::NearestPoint(point->Position(), kReach)) {
        enemies::SummonEnemy(summonEnemyType, *place, owner->Self().Forward());
      }
    }
  }

  /// Health a second.
  float recoverHpSpeed = 0;
  /// Where it goes once it has healed whole.
  std::string recoverState;
  /// The health of a fresh stone.
  float initHp = 0;
  std::vector<Ref<SceneObject>> summonPoints;
  std::string summonEnemyType;
  combat::EventDrivenController effect;
  bool actualDead = false;
};
REGISTER_TYPE(StalkerStoneStateController, enemies::StateController);

/// The model of the broken stone, which a timeline shows and hides.
class StalkerPiecesController : public Component {
 public:
  static void Describe(Type<StalkerPiecesController>& type) {
    type.Fields<&StalkerPiecesController::animatorController>();
    type.Methods<&StalkerPiecesController::BrokenIntoPieces, &StalkerPiecesController::EndBroken>();
  }

 private:
  void BrokenIntoPieces() { BringOut(*animatorController, "Broken"); }
  void EndBroken() { PutAway(*animatorController); }

  Ref<Animator> animatorController;
};
REGISTER_TYPE(StalkerPiecesController, Component);

}  // namespace
}  // namespace bosses
