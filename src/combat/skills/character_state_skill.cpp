/*
 * Runs a skill through three states in the inherited state machine: idle, skill-taking and
 * cool-down. Initialization builds the model and then the states. A take that passes its checks
 * and is paid for enters the skill-taking state, whose timer later hands over to cool-down.
 * Subclasses add their effect after the base's take and undo it in OnSkillOver.
 */
#include "combat/skills/character_state_skill.h"

#include <cmath>

#include "combat/skills/skill_data_model.h"
#include "engine/assets/unload.h"
#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(BaseCharacterStateSkill, Asset);

void BaseCharacterStateSkill::Describe(Type<BaseCharacterStateSkill>& type) {
  using T = BaseCharacterStateSkill;
  type.Fields<&T::stateDuration, &T::enableDebug, &T::audioName, &T::damageScale, &T::damageTotalIncreaseScale,
              &T::baseDamage, &T::energyCost, &T::cdTime>();
  type.Getters<&T::CurrentStateName>();
}

BaseCharacterStateSkill::BaseCharacterStateSkill() : BaseSkill(static_cast<Object&>(*this)) {}
BaseCharacterStateSkill::~BaseCharacterStateSkill() = default;

void BaseCharacterStateSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  InitializeModel(itemModel);
  // The timer of SkillTakingState takes Duration() once, as the state is built here, so the model
  // and its length have to be set up first.
  StartStates(MakeStates<IdleState, CoolDownState, SkillTakingState>(*this, hsm));
}

void BaseCharacterStateSkill::InitializeModel(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  const std::optional<skill_terms::ItemTerms> terms = BuildModel(itemModel);
  // The model keeps the authored length; the item's replaces it only for the skills that read it later.
  model->SetDuration(stateDuration);
  // A missing or near-zero item time keeps the authored length: 0.0005 is ignored, 3 replaces it.
  if (terms && std::abs(terms->skillTime) > 0.001f) stateDuration = terms->skillTime;
}

void BaseCharacterStateSkill::Release() {
  StopListening();
  Assets::Unload(*this);
}

void BaseCharacterStateSkill::TakeSkill() {
  const Ref<player::PlayerController> player = Player();
  if (player && skill_terms::InTutorialRoom() && energyCost > player->Energy()) return;
  if (CheckAndPay(audioName)) hsm.ChangeState("SkillTakingState");
}

bool BaseCharacterStateSkill::ResetSkill() {
  // IsCoolDown() is true once the skill has cooled down, so a ready skill is refused, as is one
  // without a model.
  if (!model || model->IsCoolDown()) return false;
  BackToIdle();
  return true;
}

BaseCharacterStateSkill::SkillTakingState::SkillTakingState(BaseCharacterStateSkill& owner,
                                                            HierarchicalStateMachine& hsm)
    : State(owner, hsm), timer(owner.Duration()) {}

void BaseCharacterStateSkill::SkillTakingState::OnUpdate() {
  timer.Update();
  if (timer.IsEnd()) hsm->ChangeState("CoolDownState");
}

}  // namespace combat
