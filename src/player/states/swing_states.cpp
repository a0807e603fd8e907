#include "combat/attacks/attack_box.h"
#include "combat/characteristics/weapon_characteristic.h"
#include "combat/runes/rune_container.h"
#include "foundation/time/time_controller.h"
#include "player/control/player_buttons.h"
#include "player/control/player_combo.h"
#include "player/control/player_strikes.h"
#include "player/input/game_input.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "player/targeting/combo_controllers.h"
#include "player/targeting/target_indicators.h"
#include "presentation/screen/stand_still_controller.h"

namespace player {

/// One melee swing: the wind-up, the blow, the recovery, and the window in which the combo may go on.
class SwingState : public TimedState {
 public:
  SwingState(PlayerController& owner, HierarchicalStateMachine& hsm, std::string name, AttackConfig AttackSet::*source)
      : TimedState(owner, hsm, std::move(name)), source(source) {}

 protected:
  using Calculation = void (PlayerStrikes::*)(combat::DamageArgs&) const;

  void OnEnter() override {
    config = (*owner).*source;
    Begin(config.duration);
    StartAnimation();
    attackState = AttackState::Prepare;
    rotateVelocity = {};
    damagedTarget = false;
    owner->attributeConfig.attackEnd = false;
    owner->attributeConfig.isMoving = false;
    InitAttackBox();
  }

  void OnUpdate() override {
    timer.Update();
    Steer();
    if (attackState == AttackState::Attack) UpdateAttackRotation();
    StepPhase();
    config.effectController.OnUpdate(Elapsed());
    Motor().Walk(StepTo(config.moveCurve.Evaluate(Clamp01(Progress() + config.curveOffsetTime))));
    if (IsWithin(config.comboRange) && Continue()) return;
    if (timer.IsEnd()) ReturnToIdle();
  }

  void OnExit() override {
    config.attackBox->SetEnable(false);
    if (ReportsHits()) config.attackBox->DamageEvent.RemoveAll(this);
    owner->standStillController->StopStandStill();
    config.effectController.ExitAction();
  }

  virtual void StartAnimation() { Figure().Play(config.stateName, AnimatorLayer::kAction); }

  virtual void Steer() {
    if (attackState != AttackState::Prepare || !Motor().IsSteering()) return;
    owner->Self().SetForward(
        SmoothDamp(Facing(), Motor().moveDirection, rotateVelocity, config.attackValidRange.x, Time::Delta()));
  }

  /// The phase step, and whatever re-aiming the swing does beside it.
  virtual void StepPhase() { UpdateAttackValidState(); }
  /// Whether its blows count as the player's hits: for the combo, the weapon's characteristics and the passives.
  virtual bool ReportsHits() const { return true; }
  /// Runs within the combo window, and tells whether it has asked for another swing.
  virtual bool Continue() { return false; }
  virtual void OnComboWindowOpened() {}
  virtual Calculation TimelineCalculation() const { return &PlayerStrikes::CalculateDamage; }
  virtual Calculation MainCalculation() { return TimelineCalculation(); }
  /// A finisher's first kill slows time.
  virtual bool IsFinisher() const { return false; }

  virtual void OnHit(SceneObject& struck, const combat::SharedDamage& args) {
    const bool killed = owner->Strikes().OnTargetAttacked(struck, args);
    if (killed && IsFinisher() && !std::exchange(damagedTarget, true)) owner->attackTimeScale->EnableTimeScale(true);
  }

  bool HasEnergyToGoOn() const { return owner->Energy() > owner->attributeConfig.attackMinEnergy; }
  bool AsksForMore() const { return attackState == AttackState::ComboWait && owner->Buttons().IsPendingAttackInput(); }

  bool ContinuePattern() {
    if (!AsksForMore() || !HasEnergyToGoOn()) return false;
    owner->AcceptInput();
    owner->Combo().DoChangeComboAttackState();
    return true;
  }

  /// At most one phase a frame, so that a long frame cannot skip the blow.
  void UpdateAttackValidState() {
    if (attackState == AttackState::Prepare && timer.Exceed(config.attackValidRange.x)) {
      attackState = AttackState::Attack;
      Strike();
    } else if (attackState == AttackState::Attack && timer.Exceed(config.attackValidRange.y)) {
      attackState = AttackState::End;
      config.attackBox->SetEnable(false);
      owner->AcceptInput();
    } else if (attackState == AttackState::End && timer.Exceed(config.comboRange.x)) {
      attackState = AttackState::ComboWait;
      owner->attributeConfig.attackEnd = true;
      OnComboWindowOpened();
    }
  }

  /// A copy, because a swap replaces the player's while this swing still has its boxes to shut.
  AttackConfig config;
  AttackState attackState = AttackState::Prepare;

 private:
  void InitAttackBox() {
    combat::AttackBox& box = *config.attackBox;
    box.SetEnable(false);
    box.damage = config.damage;
    box.InitSenderAndCriticalFunc(owner->Self(), {&owner->Strikes(), MainCalculation()});
    if (ReportsHits()) box.DamageEvent.Add(this, &SwingState::OnHit);
    config.effectController.InitAttackBox(owner->Self(), {&owner->Strikes(), TimelineCalculation()});
    config.effectController.ExitAction();
    config.effectController.ResetAction();
  }

  void Strike() {
    config.attackBox->SetEnable(true);
    target = owner->indicator->GetClosedValidTarget();
    owner->ApplyCharacteristics(combat::CharacteristicCondition::AttackAnimation);
    if (const auto runes = combat::RuneContainer::Existing()) runes->AddDebuff(*owner->buffController);
  }

  void UpdateAttackRotation() const {
    if (!target || target->IsDead()) return;
    Motor().TurnToward(Normalized(Flat(target->TargetPosition() - owner->TargetPosition())),
                       owner->attributeConfig.autoRotateSpeed * Time::Delta());
  }

  AttackConfig AttackSet::*const source;
  Ref<combat::IEnemy> target;
  Vec3 rotateVelocity{};
  bool damagedTarget = false;
};

/// A swing of the normal combo, which the stick can aim, and which skills, swaps and the roll can cut short.
class NormalSwingState : public SwingState {
 public:
  using SwingState::SwingState;

 protected:
  void StartAnimation() override {
    PlayFromStart(config.stateName, AnimatorLayer::kAction);
    Figure().Play(kNoAnimation, AnimatorLayer::kHelpless);
    SetGait(Figure(), Gait::Standing);
  }

 private:
  void OnExit() override {
    SwingState::OnExit();
    // The finisher leaves the hint to the swing that follows it.
    if (!IsFinisher()) owner->hintController->SetEnableHint(0, false);
    owner->attributeConfig.comboValidTime = config.comboRange.y - Elapsed();
  }

  void Steer() override {
    if (ValidRotateRange()) owner->Self().SetForward(Motor().moveDirection);
  }

  void StepPhase() override {
    UpdateAttackDirection();
    UpdateAttackValidState();
  }

  bool ValidRotateRange() const {
    const auto isInside = [this](Vec2 range) { return Elapsed() > range.x && Elapsed() < range.y; };
    return attackState == AttackState::Prepare || std::ranges::any_of(config.rotateValidRange, isInside);
  }

  bool Continue() override { return ContinuePattern(); }

 protected:
  void UpdateAttackDirection() {
    if (IsWithin(config.updateDirectionRange)) Motor().FaceStick();
  }
};

/// Opens a combo; out of hiding it is always critical. Its blow lands where it was aimed, and only then does the stick
/// turn it.
class AttackAState final : public NormalSwingState {
 public:
  using NormalSwingState::NormalSwingState;

 private:
  void StepPhase() override {
    UpdateAttackValidState();
    UpdateAttackDirection();
  }

  Calculation MainCalculation() override {
    return std::exchange(owner->invisibleAttack, false) ? &PlayerStrikes::InvisibleCriticalDamage
                                                        : &PlayerStrikes::CalculateDamage;
  }
};

/// Ends the normal combo.
class AttackCState final : public NormalSwingState {
 public:
  using NormalSwingState::NormalSwingState;

 private:
  Calculation TimelineCalculation() const override { return &PlayerStrikes::CalculateAttackCDamage; }
  bool IsFinisher() const override { return true; }
};

/// A heavy swing that skips its wind-up after another, and leads into a fresh combo whatever the energy.
class ChainedHeavyState final : public SwingState {
 public:
  using SwingState::SwingState;

 private:
  void StartAnimation() override {
    if (!hsm->PreviousStateName().starts_with("HeavyAttack")) return SwingState::StartAnimation();
    Figure().Play(config.stateName, AnimatorLayer::kAction, config.preparePoint);
    timer.IncreaseTimer(config.preparePoint * config.duration);
  }

  bool Continue() override {
    if (!AsksForMore()) return false;
    owner->Combo().StartNewCombo();
    return true;
  }
};

/// The heavy finisher.
class HeavyAttackC final : public SwingState {
 public:
  using SwingState::SwingState;

 private:
  bool Continue() override { return ContinuePattern(); }
  bool IsFinisher() const override { return true; }
};

/// The release of a charge. A fresh press in its window earns a combo that ends in the exclusive attack.
class CriticalAttackState final : public SwingState {
 public:
  using SwingState::SwingState;

 private:
  void OnEnter() override {
    SwingState::OnEnter();
    SetGait(Figure(), Gait::Standing);
    config.attackBox->damage.damagePoint = owner->chargeConfig.damagePoint;
  }

  void OnExit() override {
    SwingState::OnExit();
    config.attackBox->damage.damagePoint = config.damage.damagePoint;
    owner->hintController->SetEnableHint(0, false);
  }

  /// The released charge counts for nothing in the combo.
  bool ReportsHits() const override { return false; }

  void OnComboWindowOpened() override {
    owner->hintController->SetEnableHint(config.comboRange.y - config.comboRange.x, true);
  }

  bool Continue() override {
    PlayerCombo& combo = owner->Combo();
    if (owner->Buttons().IsPendingAttackInput()) {
      combo.StartNewCombo();
      return true;
    }
    if (!GameInput::Instance()->IsButtonDown(VirtualButton::Attack) || !HasEnergyToGoOn()) return false;
    owner->AcceptInput();
    combo.RandomizeAttackPattern();
    combo.Append("ExclusiveAttack");
    combo.DoChangeComboAttackState();
    return true;
  }
};

OwnedStates MakeSwingStates(PlayerController& player) {
  using std::make_shared;
  HierarchicalStateMachine& hsm = player.hsm;
  return {make_shared<AttackAState>(player, hsm, "AttackAState", &AttackSet::attackAConfig),
          make_shared<NormalSwingState>(player, hsm, "AttackBState", &AttackSet::attackBConfig),
          make_shared<AttackCState>(player, hsm, "AttackCState", &AttackSet::attackCConfig),
          make_shared<SwingState>(player, hsm, "AttackDState", &AttackSet::attackDConfig),
          make_shared<SwingState>(player, hsm, "ExclusiveAttack", &AttackSet::exclusiveConfig),
          make_shared<ChainedHeavyState>(player, hsm, "HeavyAttackA", &AttackSet::heavyAttackA),
          make_shared<ChainedHeavyState>(player, hsm, "HeavyAttackB", &AttackSet::heavyAttackB),
          make_shared<HeavyAttackC>(player, hsm, "HeavyAttackC", &AttackSet::heavyAttackC),
          make_shared<CriticalAttackState>(player, hsm, "CriticalAttackState", &AttackSet::critialAttackConfig)};
}

}  // namespace player
