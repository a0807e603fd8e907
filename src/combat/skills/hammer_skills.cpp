/*
 * Implements two area skills as states of a shared skill machine. The hammer goes from a wind-up,
 * which turns the hero and swaps the weapons, to a blow whose damage comes from a timed attack
 * effect; its model is moved to the hero's hand every update while visible. The shock wave is one
 * composite state that alternates between pulse and charge until the skill time is over, then
 * returns straight to idle. Both keep their objects and effects between casts, so each state
 * resets what it uses on entry, and cancelling has to put away what the states leave behind.
 */
#include "combat/skills/hammer_skills.h"

#include "combat/damage/area.h"
#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "combat/skills/skill_data_model.h"
#include "data/config/attribute_type.h"
#include "data/models/items/skill_item_model.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/tag.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/figures/custom_config.h"
#include "presentation/particles/particle_lifetime.h"
#include "presentation/particles/particle_player.h"

namespace combat {

namespace Key = data::AttributeType;

namespace {

// Shows or hides the hero's own weapons, which make way for the skill's hammer. Without a player
// or a customization controller it does nothing.
void ShowWeapons(bool shown) {
  const auto player = player::PlayerController::Existing();
  if (player && player->customization) player->customization->SetEnableAllWeapon(shown);
}

}  // namespace

// The hammer.

/// Turns the hero toward its target while the hammer is raised.
class HammerHintSkill::PlayAnimationState : public State<HammerHintSkill> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->attackConfig.prepareDuration);
    if (owner->animator) owner->animator->Play("ATK_3_FT", 1, 0);
    ShowWeapons(false);
    if (owner->weapon) owner->weapon->SetActive(true);
    // The direction is chosen once, on entry; an enemy that moves during the wind-up is not
    // followed.
    targetDirection = owner->FindClosestDirection();
  }

  void OnUpdate() override {
    timer.Update();
    if (const auto player = owner->Player()) {
      SceneObject& hero = player->Self();
      // The blend starts from the current facing, not the one at the start, so the turn speeds up:
      // at time 0.5 half of the remaining difference is closed, and at 0.6 another 60 percent of
      // what is then left. At 1 the hero faces the target direction.
      hero.SetForward(Lerp(hero.Forward(), targetDirection, timer.NormalizedTime()));
    }
    if (timer.IsEnd()) hsm->ChangeState("AttackState");
  }

 private:
  Timer timer;
  Vec3 targetDirection{};
};

/// The blow, from where the hero stands.
class HammerHintSkill::AttackState : public State<HammerHintSkill> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->attackConfig.attackDuration);
    if (const Ref<SceneObject>& hint = owner->attackConfig.hintTemplate) {
      const Ref<SceneObject> controller = owner->Self().Parent();
      // The hint is detached and then set to the pose of the skill's parent, so it marks the place
      // of the blow even if the hero moves on.
      hint->SetParent(nullptr, Keep::WorldPose);
      if (controller) {
        hint->SetPosition(controller->Position());
        hint->SetRotation(controller->Rotation());
      }
      hint->SetActive(true);
    }
    owner->attackConfig.attackEffect.ResetAction();
  }

  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("CoolDownState");
    // The effect is given the time since the blow began, not the length of the frame.
    owner->attackConfig.attackEffect.OnUpdate(timer.Elapsed());
  }

  void OnExit() override {
    owner->attackConfig.attackEffect.ExitAction();
    // The hint is only hidden and stays without a parent; the next blow places it anew.
    if (owner->attackConfig.hintTemplate) owner->attackConfig.hintTemplate->SetActive(false);
  }

 private:
  Timer timer;
};

REGISTER_TYPE(HammerHintSkill, BaseStateDrivenSkill);

void HammerHintSkill::AttackConfig::Describe(Type<AttackConfig>& type) {
  type.Fields<&AttackConfig::prepareDuration, &AttackConfig::hintTemplate, &AttackConfig::attackDuration,
              &AttackConfig::attackEffect>();
}

void HammerHintSkill::Describe(Type<HammerHintSkill>& type) {
  using T = HammerHintSkill;
  type.Fields<&T::attackConfig, &T::weapon, &T::animationDuration, &T::correctAngle, &T::targetLayer,
              &T::detectRange>();
  type.Methods<&T::ResumeWeapon>();
}

void HammerHintSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseStateDrivenSkill::OnInitialize(itemModel);
  attackConfig.attackEffect.Initialize(*this, PlayerObject(), {this, &HammerHintSkill::CalculateDamage});
  if (const auto player = Player()) animator = player->Animator();
  if (weapon) weapon->SetActive(false);
}

void HammerHintSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<PlayAnimationState>(*this, hsm));
  states.push_back(std::make_shared<AttackState>(*this, hsm));
}

void HammerHintSkill::TakeSkill() {
  if (!BeginCast("PlayAnimationState")) return;
  // The hero's state has a length of its own, which is not derived from the prepare and attack
  // durations.
  if (const auto player = Player()) player->ChangeToSkillOverrideDuration(animationDuration, true);
}

// The hammer is held at the hand that holds an axe, wherever the hero's swing takes it.
void HammerHintSkill::OnUpdate() {
  BaseStateDrivenSkill::OnUpdate();
  // A hidden hammer is not moved. When it is shown but the hero has no rig or axe point, it keeps
  // its last pose.
  if (!weapon || !weapon->IsActiveInHierarchy()) return;
  const auto player = Player();
  const auto rig = player && player->customization ? player->customization->customConfig : nullptr;
  if (!rig || !rig->axePoint) return;
  weapon->SetPosition(rig->axePoint->Position());
  weapon->SetRotation(rig->axePoint->Rotation());
}

// Given to the attack effect as a callback at initialization, so that its hits carry the skill's
// damage instead of an authored number.
void HammerHintSkill::CalculateDamage(DamageArgs& args) { args.damagePoint = GetDamagePoint(); }

// Looks for the nearest collider within detectRange and inside a cone around the hero's facing,
// and returns the unit direction to it. With nothing in the cone the result is the current facing,
// so the wind-up does not turn the hero.
Vec3 HammerHintSkill::FindClosestDirection() const {
  const auto player = Player();
  if (!player) return kForward;
  const Vec3 from = player->Self().Position();
  const Vec3 forward = player->Self().Forward();
  std::optional<Vec3> closest;
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(from, detectRange, targetLayer)) {
    const Vec3 v = collider->Self().Position() - from;
    // The dot product rules out whatever lies behind, so the cone never reaches past 90 degrees to
    // a side. With a correctAngle of 60, a target at 45 degrees counts and one at 70 does not;
    // with 120, one at 100 is still refused.
    if (glm::dot(forward, v) < 0 || Angle(forward, v) > correctAngle) continue;
    // Squared lengths order the same way as lengths: an offset of (3, 0, 4), at 25, beats (0, 0,
    // 6), at 36.
    if (!closest || SquaredLength(v) < SquaredLength(*closest)) closest = v;
  }
  return closest ? Normalized(*closest) : forward;
}

// Gives the hero's weapons back and stows the hammer under the skill. Neither state calls it on
// exit; CancelSkill does, and Describe exposes it as a method.
void HammerHintSkill::ResumeWeapon() {
  ShowWeapons(true);
  if (!weapon) return;
  weapon->SetParent(Self(), Keep::LocalPose);
  weapon->SetActive(false);
}

void HammerHintSkill::CancelSkill() {
  BaseStateDrivenSkill::CancelSkill();
  attackConfig.attackEffect.CancelAllAction();
  // Needed because the wind-up hid the hero's weapons and no state's exit shows them again.
  ResumeWeapon();
}

// The shock wave.

/// The skill time: pulses and charges by turns. Its timeline is begun and ended with it, and never stepped.
class ShockwaveSkill::ShockwaveState : public CompositeState<ShockwaveSkill> {
 public:
  ShockwaveState(ShockwaveSkill& owner, HierarchicalStateMachine& hsm);

  void OnEnter() override {
    CompositeState::OnEnter();
    timer = Timer(owner->Duration());
    presentation::ParticlePlayer::PlayFx(owner->idleFx);
    owner->eventController.ResetAction();
  }

  void OnUpdate() override {
    CompositeState::OnUpdate();
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState(IdleStateName);
  }

  // The wave needs no cool-down, so it is shown ready again as it ends.
  void OnExit() override {
    CompositeState::OnExit();
    presentation::ParticlePlayer::StopFx(owner->idleFx);
    owner->eventController.ExitAction();
    if (owner->model) owner->model->SetIsCoolDown(true);
  }

 private:
  Timer timer;
};

/// A pulse, which hurts once, a moment in.
class ShockwaveSkill::AttackState : public State<ShockwaveSkill> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->damageDuration);
    attacked = false;
    if (const Ref<ParticleSystem>& fx = owner->damageFx) {
      // The order matters: the effect is centred on its parent and then detached where it is, so
      // the pulse stays in place while the hero walks on. Detached first, the zero would mean the
      // world's origin. The effect must therefore be back under its parent before the next pulse.
      fx->Self().SetLocalPosition({});
      fx->Self().SetParent(nullptr, Keep::WorldPose);
      if (const auto destroyer = fx->GetComponent<presentation::ParticleDestroyer>())
        destroyer->parentNode = owner->Self();
      presentation::ParticlePlayer::PlayFx(fx);
    }
    presentation::PlaySound(owner->attackAudioName);
  }

  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("ShockwaveState::ChargeState");
    // The flag limits a pulse to one round of hits, and entry clears it. The check also runs on
    // the frame that ends the state, so a long frame does not lose the pulse.
    if (attacked || !timer.Exceed(owner->damagePoint)) return;
    attacked = true;
    // Leaving the charge stopped this effect, so it is started again here.
    presentation::ParticlePlayer::PlayFx(owner->idleFx);
    owner->Pulse();
  }

 private:
  Timer timer;
  bool attacked = false;
};

/// The wave swells before the next pulse.
class ShockwaveSkill::ChargeState : public State<ShockwaveSkill> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->timeCharge);
    presentation::PlaySound(owner->chargeAudioName);
  }

  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("ShockwaveState::AttackState");
    if (owner->idleFx) {
      // The share of the charge that has passed sets the size: with a timeCharge of 2, an elapsed
      // 0.5 gives 0.25, a quarter of the way from startScale to endScale. A charge time of 0 goes
      // straight to the full size and avoids a division by zero.
      const float t = owner->timeCharge > 0 ? Clamp01(timer.Elapsed() / owner->timeCharge) : 1;
      owner->idleFx->Self().SetLocalScale(Lerp(owner->startScale, owner->endScale, t));
    }
  }

  void OnExit() override {
    presentation::ParticlePlayer::StopFx(owner->idleFx);
    // Stopped by name on exit, so the charge sound does not run on into the pulse.
    if (const auto audio = presentation::GameAudioManager::Instance()) audio->StopSingleAudio(owner->chargeAudioName);
  }

 private:
  Timer timer;
};

ShockwaveSkill::ShockwaveState::ShockwaveState(ShockwaveSkill& owner, HierarchicalStateMachine& hsm)
    : CompositeState(owner, hsm) {
  // The wave opens with a pulse, before any charge. The inner states are reached under the
  // composite's name, as in "ShockwaveState::ChargeState".
  Init(MakeStates<AttackState, ChargeState>(owner, hsm), "AttackState");
}

REGISTER_TYPE(ShockwaveSkill, BaseStateDrivenSkill);

void ShockwaveSkill::Describe(Type<ShockwaveSkill>& type) {
  using T = ShockwaveSkill;
  type.Fields<&T::startScale, &T::endScale, &T::damage, &T::idleFx, &T::damageFx, &T::hitFx, &T::timeCharge,
              &T::damageDuration, &T::damagePoint, &T::targetLayer, &T::damageRadius, &T::damageTag, &T::degbugDuration,
              &T::chargeAudioName, &T::attackAudioName, &T::eventController>();
}

void ShockwaveSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseStateDrivenSkill::OnInitialize(itemModel);
  eventController.Initialize(*this, PlayerObject());
  // ShockwaveState reads Duration() on every entry, so a length set after the base's
  // initialization still counts. Without an item degbugDuration is used.
  SetDuration(itemModel ? itemModel->GetAttributeValue(Key::SkillTime) : degbugDuration);
}

void ShockwaveSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<ShockwaveState>(*this, hsm));
}

// The address passed is that of the field Pulse copies into each hit through damage.Clone().
void ShockwaveSkill::TakeSkill() { BeginCast("ShockwaveState", &damage.damagePoint); }

void ShockwaveSkill::Pulse() const {
  const Ref<SceneObject> sender = PlayerObject();
  for (const Ref<Collider>& collider : TargetsAround(Self().Position(), damageRadius, targetLayer, damageTag)) {
    const Ref<IDamageable> receiver = ReceiverOf(*collider);
    if (!receiver) continue;
    const SharedDamage hit = damage.Clone();
    hit->sender = sender;
    // The contact point is 1.5 above the collider's position: a target at (4, 0, 2) is hit at (4,
    // 1.5, 2). The hit effect appears there too, but only when the receiver reports success.
    hit->contactPosition = collider->Self().Position() + Vec3{0, 1.5f, 0};
    if (receiver->Damage(hit) == DamageFeedback::Success) SpawnFx(hitFx, hit->contactPosition);
  }
}

void ShockwaveSkill::CancelSkill() {
  BaseStateDrivenSkill::CancelSkill();
  presentation::ParticlePlayer::StopFx(idleFx);
  // The state's exit stops only idleFx, so the detached pulse effect has to be stopped here.
  presentation::ParticlePlayer::StopFx(damageFx);
  eventController.CancelAllAction();
}

}  // namespace combat
