/*
 * Carries a skill from its item through its use and back to idle. BuildModel has to come first,
 * since paying, showing readiness and cooling down use the model without testing for it;
 * StartStates then sets the machine going, and OnUpdate steps it. The model's command pairs
 * TakeSkill with CanTakeSkill. Costs and cool-down are kept in their base form beside the current
 * one, so that a change of discount or attributes is worked out afresh. StopListening undoes the
 * subscription that BuildModel makes.
 */
#include "combat/skills/base_skill.h"

#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_data_model.h"
#include "data/models/items/skill_item_model.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"

namespace combat {

BaseSkill::BaseSkill(Object& self) : hsm(&self) {}
BaseSkill::~BaseSkill() = default;

float BaseSkill::Duration() const { return model ? model->Duration() : 0; }

float BaseSkill::CoolDownTime() const { return model ? model->CoolDownTime() : 0; }

void BaseSkill::SetCoolDownTime(float value) {
  if (model) model->SetCoolDownTime(value);
}

std::optional<skill_terms::ItemTerms> BaseSkill::BuildModel(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  model = std::make_shared<SkillDataModel>();
  model->SetIsCoolDown(true);
  model->SetTakeSkillCommand(MakeCommand(
      this, [this] { TakeSkill(); }, [this] { return CanTakeSkill(); }));
  std::optional<skill_terms::ItemTerms> read;
  const Ref<player::PlayerController> player = Player();
  if (itemModel && player) {
    const skill_terms::ItemTerms& terms = read.emplace(skill_terms::Read(*itemModel, *player));
    model->ItemID = terms.itemID;
    // Kept without the reduction, because NotifyAttrributeChanged works the cool-down out from it
    // again.
    cdTime = terms.cdTime;
    model->SetIconName(terms.iconName);
    baseEnergyCost = terms.energyCost;
    baseDamage = terms.baseDamage;
    damageScale = terms.damageScale;
    damageTotalIncreaseScale = terms.damageTotalIncreaseScale;
  } else {
    model->SetIconName("Icon_skill_fangun");
    // The stored cost becomes the base, so that later discounts have something to start from.
    baseEnergyCost = energyCost;
  }
  model->SetCoolDownTime(skill_terms::CoolDown(cdTime, player.Get()));
  SetEnergyCost(baseEnergyCost);
  if (const Ref<SkillController> skills = SkillController::Existing())
    skills->CriticalTimesChanged.Add(this, &BaseSkill::CriticalTimesChanged);
  return read;
}

void BaseSkill::StartStates(OwnedStates states) {
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(std::move(states), IdleStateName);
}

void BaseSkill::StopListening() {
  if (const Ref<SkillController> skills = SkillController::Existing())
    skills->CriticalTimesChanged.Remove(this, &BaseSkill::CriticalTimesChanged);
}

void BaseSkill::OnUpdate() { hsm.Update(); }

bool BaseSkill::CanTakeSkill() {
  const Ref<player::PlayerController> player = Player();
  const Ref<player::GameInput> input = player::GameInput::Existing();
  // A cost equal to the energy left is affordable: 20 passes with 20.
  return hsm.In(IdleStateName) && player && energyCost <= player->Energy() && input && input->EnableInput();
}

// Tests the player and the seals only; whether the energy suffices is a question for CanTakeSkill.
bool BaseSkill::CheckAndPay(const std::string& audio) {
  CheckInputValid();
  if (!inputCheckResult) return false;
  skill_terms::PayAndRecord(energyCost, *model, audio, !IsRollSkill());
  return true;
}

void BaseSkill::BackToIdle() {
  // IdleState does nothing on entry, so readiness has to be shown here.
  skill_terms::ShowReady(*model);
  hsm.ChangeState(IdleStateName);
}

// A roll has to pass both tests, the roll seal first and then the one on skills.
void BaseSkill::CheckInputValid() {
  const Ref<player::PlayerController> player = Player();
  if (!player) {
    inputCheckResult = false;
  } else if (IsRollSkill() && !player->CheckInputValid(player::SealType::Roll)) {
    inputCheckResult = false;
  } else {
    inputCheckResult = player->CheckInputValid(player::SealType::Skill);
  }
}

float BaseSkill::PlainDamage() const {
  return skill_terms::Damage(baseDamage, damageScale, damageTotalIncreaseScale, Player().Get());
}

float BaseSkill::GetDamagePoint() { return skill_terms::PayForDamage(PlainDamage()); }

void BaseSkill::CriticalTimesChanged() {
  if (IsRollSkill()) return;
  if (const Ref<SkillController> skills = SkillController::Existing())
    SetEnergyCost(skills->DiscountedCost(baseEnergyCost));
}

void BaseSkill::SetEnergyCost(float value) {
  energyCost = value;
  // The model gets whole points, rounded up: 7.5 shows as 8, while CanTakeSkill still compares
  // 7.5.
  if (model) model->SetEnergyCost(Ceil(value));
}

void BaseSkill::NotifyAttrributeChanged() { SetCoolDownTime(skill_terms::CoolDown(cdTime, Player().Get())); }

Ref<player::PlayerController> BaseSkill::Player() { return player::PlayerController::Existing(); }

Ref<SceneObject> BaseSkill::PlayerObject() {
  const Ref<player::PlayerController> player = Player();
  return player ? Ref<SceneObject>(player->Self()) : nullptr;
}

void BaseSkill::CoolDownState::OnEnter() {
  // Read on entry, so a cool-down time that changes while this runs counts from the next use.
  timer.SetDuration(owner->CoolDownTime());
  timer.Reset();
  owner->model->SetCoolingDown(true);
}

void BaseSkill::CoolDownState::OnUpdate() {
  timer.Update();
  skill_terms::ShowCoolingDown(*owner->model, timer);
  if (!timer.IsEnd()) return;
  skill_terms::ShowReady(*owner->model);
  hsm->ChangeState(IdleStateName);
}

}  // namespace combat
