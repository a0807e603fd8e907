/*
 * Throws a web bomb partway through a timed cast. TakeSkill begins the cast and sets the hero's
 * animation and state; ShootState then counts the time, calls Shoot once and moves on to
 * cool-down. Shoot places the bomb, gives it its flight and damage, and passes on the slow that
 * was read at initialization.
 */
#include "combat/skills/cobweb_bomb_skill.h"

#include "combat/projectiles/cobweb_bomb.h"
#include "combat/skills/skill_data_model.h"
#include "data/models/items/skill_item_model.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "player/player_animation.h"
#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(CobwebBombSkill, BaseStateDrivenSkill);

/// The throw, which lets the bomb go at `shootPoint`.
class CobwebBombSkill::ShootState : public State<CobwebBombSkill> {
 public:
  using State::State;
  void OnEnter() override {
    timer = Timer(owner->takeSkillDuration);
    attacked = false;
  }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("CoolDownState");
    // This runs even on the frame that ends the state, so with the defaults a single long step
    // past both 0.3 and 0.6 still throws the bomb.
    if (attacked || !timer.Exceed(owner->shootPoint)) return;
    attacked = true;
    owner->Shoot();
  }

 private:
  Timer timer;
  bool attacked = false;
};

void CobwebBombSkill::Describe(Type<CobwebBombSkill>& type) {
  using T = CobwebBombSkill;
  type.Fields<&T::bullet, &T::takeSkillDuration, &T::shootPoint, &T::shootOffset, &T::targetDistance,
              &T::fallAcceleration, &T::angle, &T::slowSpeedScale>();
}

void CobwebBombSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<ShootState>(*this, hsm));
}

void CobwebBombSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseStateDrivenSkill::OnInitialize(itemModel);
  if (!itemModel) {
    slowSpeedDuration = 50;
    return;
  }
  // The skill itself lasts only as long as the throw, since the item's skill time is used as the
  // length of the slow.
  model->SetDuration(takeSkillDuration);
  slowSpeedDuration = itemModel->GetAttributeValue("SkillTime");
}

void CobwebBombSkill::TakeSkill() {
  // A take is refused without a hero, so a begun cast has one.
  if (!BeginCast("ShootState")) return;
  const Ref<player::PlayerController> player = Player();
  if (const Ref<Animator> animator = player->Animator()) {
    animator->Play("ATK_Skill_Throw_4", player::AnimatorLayer::kAction, 0);
  }
  player->ChangeToSkillOverrideDuration(takeSkillDuration, true);
}

void CobwebBombSkill::CancelSkill() {
  // Outside the throw this does nothing, so an idle skill is not sent into cool-down and a bomb
  // already thrown flies on.
  if (hsm.In("ShootState")) hsm.ChangeState("CoolDownState");
}

void CobwebBombSkill::Shoot() {
  if (!bullet) return;
  const Vec3 start = Self().TransformPoint(shootOffset);
  const Ref<SceneObject> instance = Instantiate(bullet, start, Self().Rotation());
  const Ref<CobwebBomb> bomb = instance->GetComponent<CobwebBomb>();
  if (!bomb) return;
  const float damagePoint = GetDamagePoint();
  // Both ends of the flight are in the skill's own space. With the skill at (10, 0, 0), unturned
  // and unscaled, the defaults give a start of (10, 1.2, 0.5) and a target of (10, 0, 5).
  const Vec3 target = Self().TransformPoint({0, 0, targetDistance});
  bomb->Init(start, target, fallAcceleration, angle, damagePoint, PlayerObject());
  bomb->slowSpeedDuration = slowSpeedDuration;
  bomb->slowSpeedValue = slowSpeedScale;
}

}  // namespace combat
