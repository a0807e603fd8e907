#include "combat/skills/character_state_skill.h"

#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_data_model.h"
#include "combat/skills/skill_terms.h"
#include "data/models/items/skill_item_model.h"
#include "engine/assets/unload.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(BaseCharacterStateSkill, Asset);

void BaseCharacterStateSkill::Describe(Type<BaseCharacterStateSkill>& type) {
  using T = BaseCharacterStateSkill;
  type.Fields<&T::stateDuration, &T::enableDebug, &T::audioName, &T::damageScale, &T::damageTotalIncreaseScale,
              &T::baseDamage, &T::energyCost, &T::cdTime>();
  type.Getters<&T::CurrentStateName>();
}

BaseCharacterStateSkill::BaseCharacterStateSkill() = default;
BaseCharacterStateSkill::~BaseCharacterStateSkill() = default;

float BaseCharacterStateSkill::Duration() const { return model ? model->Duration() : 0; }

float BaseCharacterStateSkill::CoolDownTime() const { return model ? model->CoolDownTime() : 0; }

void BaseCharacterStateSkill::SetCoolDownTime(float value) {
  if (model) model->SetCoolDownTime(value);
}

void BaseCharacterStateSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  InitializeModel(itemModel);
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(MakeStates<IdleState, CoolDownState, SkillTakingState>(*this, hsm), "IdleState");
}

void BaseCharacterStateSkill::InitializeModel(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  model = std::make_shared<SkillDataModel>();
  model->SetDuration(stateDuration);
  model->SetIsCoolDown(true);
  model->SetTakeSkillCommand(MakeCommand(
      this, [this] { TakeSkill(); }, [this] { return CanTakeSkill(); }));
  const Ref<player::PlayerController> player = Player();
  if (itemModel && player) {
    const skill_terms::ItemTerms terms = skill_terms::Read(*itemModel, *player);
    model->ItemID = terms.itemID;
    cdTime = terms.cdTime;
    model->SetIconName(terms.iconName);
    baseEnergyCost = terms.energyCost;
    if (std::abs(terms.skillTime) > 0.001f) stateDuration = terms.skillTime;
    baseDamage = terms.baseDamage;
    damageScale = terms.damageScale;
    damageTotalIncreaseScale = terms.damageTotalIncreaseScale;
  } else {
    model->SetIconName("Icon_skill_fangun");
    baseEnergyCost = energyCost;
  }
  model->SetCoolDownTime(skill_terms::CoolDown(cdTime, player.Get()));
  SetEnergyCost(baseEnergyCost);
  if (const Ref<SkillController> skills = SkillController::Existing())
    skills->CriticalTimesChanged.Add(this, &BaseCharacterStateSkill::CriticalTimesChanged);
}

void BaseCharacterStateSkill::OnUpdate() { hsm.Update(); }

void BaseCharacterStateSkill::Release() {
  if (const Ref<SkillController> skills = SkillController::Existing())
    skills->CriticalTimesChanged.Remove(this, &BaseCharacterStateSkill::CriticalTimesChanged);
  Assets::Unload(*this);
}

bool BaseCharacterStateSkill::CanTakeSkill() {
  const Ref<player::PlayerController> player = Player();
  const Ref<player::GameInput> input = player::GameInput::Existing();
  return hsm.In("IdleState") && player && energyCost <= player->Energy() && input && input->EnableInput();
}

void BaseCharacterStateSkill::TakeSkill() {
  const Ref<player::PlayerController> player = Player();
  if (!player) return;
  if (skill_terms::InTutorialRoom() && energyCost > player->Energy()) return;
  CheckInputValid();
  if (!inputCheckResult) return;
  hsm.ChangeState("SkillTakingState");
  skill_terms::PayAndRecord(energyCost, *model, audioName, !IsRollSkill());
}

void BaseCharacterStateSkill::CheckInputValid() {
  const Ref<player::PlayerController> player = Player();
  if (!player) {
    inputCheckResult = false;
  } else if (IsRollSkill() && !player->CheckInputValid(player::SealType::Roll)) {
    inputCheckResult = false;
  } else {
    inputCheckResult = player->CheckInputValid(player::SealType::Skill);
  }
}

float BaseCharacterStateSkill::GetDamagePoint() {
  return skill_terms::PayForDamage(
      skill_terms::Damage(baseDamage, damageScale, damageTotalIncreaseScale, Player().Get()));
}

void BaseCharacterStateSkill::CriticalTimesChanged() {
  if (IsRollSkill()) return;
  if (const Ref<SkillController> skills = SkillController::Existing())
    SetEnergyCost(skills->DiscountedCost(baseEnergyCost));
}

void BaseCharacterStateSkill::SetEnergyCost(float value) {
  energyCost = value;
  if (model) model->SetEnergyCost(Ceil(value));
}

void BaseCharacterStateSkill::NotifyAttrributeChanged() {
  SetCoolDownTime(skill_terms::CoolDown(cdTime, Player().Get()));
}

bool BaseCharacterStateSkill::ResetSkill() {
  if (!model || model->IsCoolDown()) return false;
  skill_terms::ShowReady(*model);
  hsm.ChangeState("IdleState");
  return true;
}

Ref<player::PlayerController> BaseCharacterStateSkill::Player() { return player::PlayerController::Existing(); }

Ref<SceneObject> BaseCharacterStateSkill::PlayerObject() {
  const Ref<player::PlayerController> player = Player();
  return player ? Ref<SceneObject>(player->Self()) : nullptr;
}

BaseCharacterStateSkill::SkillTakingState::SkillTakingState(BaseCharacterStateSkill& owner,
                                                            HierarchicalStateMachine& hsm)
    : State(owner, hsm), timer(owner.Duration()) {}

void BaseCharacterStateSkill::SkillTakingState::OnUpdate() {
  timer.Update();
  if (timer.IsEnd()) hsm->ChangeState("CoolDownState");
}

void BaseCharacterStateSkill::CoolDownState::OnEnter() {
  timer.SetDuration(owner->CoolDownTime());
  owner->model->SetCoolingDown(true);
  timer.Reset();
}

void BaseCharacterStateSkill::CoolDownState::OnUpdate() {
  timer.Update();
  skill_terms::ShowCoolingDown(*owner->model, timer);
  if (!timer.IsEnd()) return;
  skill_terms::ShowReady(*owner->model);
  hsm->ChangeState("IdleState");
}

}  // namespace combat
