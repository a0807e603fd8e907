#include "combat/skills/state_driven_skill.h"

#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_data_model.h"
#include "combat/skills/skill_terms.h"
#include "data/models/items/skill_item_model.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(BaseStateDrivenSkill, Component);

void BaseStateDrivenSkill::Describe(Type<BaseStateDrivenSkill>& type) {
  using T = BaseStateDrivenSkill;
  type.Fields<&T::enableDebug, &T::audioSourceName, &T::energyCost, &T::damageScale, &T::damageTotalIncreaseScale,
              &T::baseDamage, &T::cdTime>();
  type.Getters<&T::CurrentStateName>();
}

BaseStateDrivenSkill::BaseStateDrivenSkill() = default;
BaseStateDrivenSkill::~BaseStateDrivenSkill() = default;

float BaseStateDrivenSkill::Duration() const { return model ? model->Duration() : 0; }

void BaseStateDrivenSkill::SetDuration(float value) {
  if (model) model->SetDuration(value);
}

float BaseStateDrivenSkill::CoolDownTime() const { return model ? model->CoolDownTime() : 0; }

void BaseStateDrivenSkill::SetCoolDownTime(float value) {
  if (model) model->SetCoolDownTime(value);
}

void BaseStateDrivenSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  model = std::make_shared<SkillDataModel>();
  model->SetTakeSkillCommand(MakeCommand(
      this, [this] { TakeSkill(); }, [this] { return CanTakeSkill(); }));
  model->SetIsCoolDown(true);
  const Ref<player::PlayerController> player = Player();
  if (itemModel && player) {
    const skill_terms::ItemTerms terms = skill_terms::Read(*itemModel, *player);
    model->ItemID = terms.itemID;
    cdTime = terms.cdTime;
    model->SetIconName(terms.iconName);
    baseEnergyCost = terms.energyCost;
    baseDamage = terms.baseDamage;
    damageScale = terms.damageScale;
    damageTotalIncreaseScale = terms.damageTotalIncreaseScale;
  } else {
    model->SetIconName("Icon_skill_fangun");
    baseEnergyCost = energyCost;
  }
  model->SetCoolDownTime(skill_terms::CoolDown(cdTime, player.Get()));
  SetEnergyCost(baseEnergyCost);

  hsm.SetEnableDebug(enableDebug);
  OwnedStates states;
  PushStates(states);
  hsm.Init(std::move(states), IdleStateName);
  if (const Ref<SkillController> skills = SkillController::Existing())
    skills->CriticalTimesChanged.Add(this, &BaseStateDrivenSkill::CriticalTimesChanged);
}

void BaseStateDrivenSkill::PushStates(OwnedStates& states) {
  states.push_back(std::make_shared<IdleState>(*this, hsm));
  states.push_back(std::make_shared<CoolDownState>(*this, hsm));
}

void BaseStateDrivenSkill::OnUpdate() { hsm.Update(); }

void BaseStateDrivenSkill::Release() {
  if (const Ref<SkillController> skills = SkillController::Existing())
    skills->CriticalTimesChanged.Remove(this, &BaseStateDrivenSkill::CriticalTimesChanged);
  Destroy(Self());
}

bool BaseStateDrivenSkill::CanTakeSkill() {
  const Ref<player::PlayerController> player = Player();
  const Ref<player::GameInput> input = player::GameInput::Existing();
  return hsm.In(IdleStateName) && player && energyCost <= player->Energy() && input && input->EnableInput();
}

void BaseStateDrivenSkill::TakeSkill() {
  CheckInputValid();
  if (!inputCheckResult) return;
  skill_terms::PayAndRecord(energyCost, *model, audioSourceName, true);
}

void BaseStateDrivenSkill::CheckInputValid() {
  const Ref<player::PlayerController> player = Player();
  inputCheckResult = player && player->CheckInputValid(player::SealType::Skill);
}

float BaseStateDrivenSkill::GetDamagePoint() {
  return skill_terms::PayForDamage(
      skill_terms::Damage(baseDamage, damageScale, damageTotalIncreaseScale, Player().Get()));
}

float BaseStateDrivenSkill::RealGetDamagePoint() const {
  return skill_terms::RuneDamage(
      skill_terms::Damage(baseDamage, damageScale, damageTotalIncreaseScale, Player().Get()));
}

void BaseStateDrivenSkill::CriticalTimesChanged() {
  if (const Ref<SkillController> skills = SkillController::Existing())
    SetEnergyCost(skills->DiscountedCost(baseEnergyCost));
}

void BaseStateDrivenSkill::SetEnergyCost(float value) {
  energyCost = value;
  if (model) model->SetEnergyCost(Ceil(value));
}

void BaseStateDrivenSkill::NotifyAttrributeChanged() { SetCoolDownTime(skill_terms::CoolDown(cdTime, Player().Get())); }

bool BaseStateDrivenSkill::ResetSkill() {
  if (!model) return true;
  skill_terms::ShowReady(*model);
  hsm.ChangeState(IdleStateName);
  return true;
}

Ref<player::PlayerController> BaseStateDrivenSkill::Player() { return player::PlayerController::Existing(); }

Ref<SceneObject> BaseStateDrivenSkill::PlayerObject() {
  const Ref<player::PlayerController> player = Player();
  return player ? Ref<SceneObject>(player->Self()) : nullptr;
}

void BaseStateDrivenSkill::CoolDownState::OnEnter() {
  timer.SetDuration(owner->CoolDownTime());
  timer.Reset();
  owner->model->SetCoolingDown(true);
}

void BaseStateDrivenSkill::CoolDownState::OnUpdate() {
  timer.Update();
  skill_terms::ShowCoolingDown(*owner->model, timer);
  if (!timer.IsEnd()) return;
  skill_terms::ShowReady(*owner->model);
  hsm->ChangeState(IdleStateName);
}

}  // namespace combat
