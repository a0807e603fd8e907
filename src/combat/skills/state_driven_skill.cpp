/*
 * Gives skills with an object of their own their life cycle: OnInitialize builds the model and
 * starts the states, BeginCast pays and enters the cast's first state, and Release stops listening
 * before it destroys the object.
 */
#include "combat/skills/state_driven_skill.h"

#include "combat/skills/skill_data_model.h"

namespace combat {

REGISTER_TYPE(BaseStateDrivenSkill, Component);

void BaseStateDrivenSkill::Describe(Type<BaseStateDrivenSkill>& type) {
  using T = BaseStateDrivenSkill;
  type.Fields<&T::enableDebug, &T::audioSourceName, &T::energyCost, &T::damageScale, &T::damageTotalIncreaseScale,
              &T::baseDamage, &T::cdTime>();
  type.Getters<&T::CurrentStateName>();
}

BaseStateDrivenSkill::BaseStateDrivenSkill() : BaseSkill(static_cast<Object&>(*this)) {}
BaseStateDrivenSkill::~BaseStateDrivenSkill() = default;

void BaseStateDrivenSkill::SetDuration(float value) {
  if (model) model->SetDuration(value);
}

void BaseStateDrivenSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BuildModel(itemModel);
  // States are collected first and handed over together, so an override of PushStates can add its
  // own before the machine starts.
  OwnedStates states;
  PushStates(states);
  StartStates(std::move(states));
}

void BaseStateDrivenSkill::PushStates(OwnedStates& states) {
  states.push_back(std::make_shared<IdleState>(*this, hsm));
  states.push_back(std::make_shared<CoolDownState>(*this, hsm));
}

void BaseStateDrivenSkill::Release() {
  StopListening();
  Destroy(Self());
}

void BaseStateDrivenSkill::TakeSkill() { CheckAndPay(audioSourceName); }

bool BaseStateDrivenSkill::BeginCast(std::string_view state, float* damagePoint) {
  // Qualified to bypass virtual dispatch: an override of TakeSkill that calls BeginCast would
  // otherwise recurse without end. The damage is written before the state change, so it is in
  // place when the state begins.
  BaseStateDrivenSkill::TakeSkill();
  if (!inputCheckResult) return false;
  if (damagePoint) *damagePoint = GetDamagePoint();
  hsm.ChangeState(state);
  return true;
}

bool BaseStateDrivenSkill::ResetSkill() {
  if (model) BackToIdle();
  return true;
}

float BaseStateDrivenSkill::RealGetDamagePoint() const { return skill_terms::RuneDamage(PlainDamage()); }

}  // namespace combat
