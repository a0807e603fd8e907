/*
 * Gives each player skill its effect on top of the shared take, skill-taking and cool-down cycle.
 * A take first runs the base's, which pays and changes state, and goes on only when
 * inputCheckResult is true; then it either acts itself, with a hit, a buff or a particle effect,
 * or hands the move to the player controller. What lasts as long as the state is undone in
 * OnSkillOver, and effect instances are kept between takes until Release. The seal bottle stands
 * apart: it is a plain asset that kills listed enemies through the spawner.
 */
#include "combat/skills/character_state_skills.h"

#include "combat/buffs/attribute_buffs.h"
#include "combat/buffs/buff_controller.h"
#include "combat/damage/area.h"
#include "combat/skills/skill_data_model.h"
#include "combat/skills/skill_terms.h"
#include "data/config/attribute_type.h"
#include "data/models/items/skill_item_model.h"
#include "dungeon/waves/enemy_spawner.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_lifetime.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(PlayerStateSkill, BaseCharacterStateSkill);
REGISTER_TYPE(FearSkill, PlayerStateSkill);
REGISTER_TYPE(HyperSkill, PlayerStateSkill);
REGISTER_TYPE(InvisibleSkill, PlayerStateSkill);
REGISTER_TYPE(RollSkill, PlayerStateSkill);
REGISTER_TYPE(RollBackSkill, PlayerStateSkill);
REGISTER_TYPE(ShieldCounterSkill, PlayerStateSkill);
REGISTER_TYPE(CrashSkill, PlayerStateSkill);
REGISTER_TYPE(BeamSkill, PlayerStateSkill);
REGISTER_TYPE(SealBottleSkillController, Asset);

void PlayerStateSkill::Describe(Type<PlayerStateSkill>& type) { type.Fields<&PlayerStateSkill::validPlayerState>(); }

// The order of the two checks matters: the player is dereferenced only after the base's check has
// passed.
bool PlayerStateSkill::CanTakeSkill() {
  const Ref<player::PlayerController> player = Player();
  return BaseCharacterStateSkill::CanTakeSkill() && player->CheckCanTakeSkill(validPlayerState);
}

// Fear.

void FearSkill::Describe(Type<FearSkill>& type) {
  using T = FearSkill;
  type.Fields<&T::damageRadius, &T::targetLayer, &T::targetTag, &T::damage, &T::fxTemplate, &T::offset>();
}

void FearSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  if (!inputCheckResult) return;
  PlaceFx();
  FrightenAround();
  Player()->ChangeToGeneralSkill();
}

void FearSkill::PlaceFx() {
  SceneObject& hero = Player()->Self();
  // The offset turns with the hero, so (0, 0, 1) is one unit ahead whichever way the hero faces.
  const Vec3 point = hero.Position() + hero.Rotation() * offset;
  if (!fxInstance && fxTemplate) {
    fxInstance = Instantiate(fxTemplate, point, kNoRotation);
    if (const auto destroyer = fxInstance->GetComponent<presentation::ParticleDestroyer>())
      destroyer->parentNode = hero;
  } else if (fxInstance) {
    // Later takes reuse the one instance. It is detached before it is placed, so the effect stays
    // at the spot of the cast instead of moving with a parent.
    fxInstance->SetParent(nullptr);
    fxInstance->SetPosition(point);
  }
  presentation::ParticlePlayer::PlayFx(fxInstance);
}

void FearSkill::FrightenAround() {
  const Ref<SceneObject> sender = PlayerObject();
  const Vec3 center = sender->Position();
  for (const Ref<Collider>& target :
       PhysicsUtility::OverlapSphere(center, damageRadius, targetLayer, Triggers::Ignore)) {
    if (!Tag::CheckTag(*target, targetTag)) continue;
    const Ref<IDamageable> receiver = ReceiverOf(*target);
    if (!receiver) continue;
    // Every receiver gets its own copy, so the sender and the area flag are never written into the
    // authored damage.
    const SharedDamage hit = damage.Clone();
    hit->sender = sender;
    hit->additionalEffect = AdditionalEffect::AllArea;
    receiver->Damage(hit);
  }
}

void FearSkill::OnSkillOver() { presentation::ParticlePlayer::StopFx(fxInstance); }

void FearSkill::Release() {
  if (fxInstance) Destroy(fxInstance);
  // With the reference cleared, a take after a release creates a new instance instead of touching
  // the destroyed one.
  fxInstance = nullptr;
  BaseCharacterStateSkill::Release();
}

// Hyper.

void HyperSkill::Describe(Type<HyperSkill>& type) {
  using T = HyperSkill;
  type.Fields<&T::fxTemplate, &T::offset, &T::animationDuration, &T::buff>();
}

void HyperSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseCharacterStateSkill::OnInitialize(itemModel);
  // The base call may just have put the item's skill time into stateDuration. That time becomes
  // the buff's length, and stateDuration then takes the animation's. With an authored length of 1,
  // an item time of 6 and an animation of 1.2, buffDuration is 6 and stateDuration 1.2. Saved
  // before the base call, the buff would get the authored 1.
  buffDuration = stateDuration;
  stateDuration = animationDuration;
}

void HyperSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  if (!inputCheckResult) return;
  const Ref<player::PlayerController> player = Player();
  if (!fxInstance && fxTemplate) {
    // Created under the player, so unlike the fear effect it moves along, at a fixed local offset.
    fxInstance = Instantiate(fxTemplate, player->Self());
    fxInstance->SetLocalPosition(offset);
  }
  presentation::ParticlePlayer::PlayFx(fxInstance);
  player->ChangeToGeneralSkill();
  if (!player->buffController) return;
  const float strength = player->Attribute(data::AttributeType::DamagePoint);
  // The strength is the player's damage at the moment of the take; a player with 40 gives an
  // AttackBuff a value of 40, and later changes do not alter the captured number. A buff of
  // another type gets only the duration.
  player->buffController->AddBuff(buff, [this, strength](IBuff& added) {
    added.SetDuration(buffDuration);
    if (auto* attack = dynamic_cast<AttackBuff*>(&added)) attack->value = strength;
  });
}

void HyperSkill::Release() {
  if (fxInstance) Destroy(fxInstance);
  fxInstance = nullptr;
  BaseCharacterStateSkill::Release();
}

// Invisible.

void InvisibleSkill::Describe(Type<InvisibleSkill>&) {}

void InvisibleSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  // Set before the base call because InitializeModel copies stateDuration into the model: an item
  // time of 4 is then the model's length too. Without an item the authored length stays.
  if (itemModel) stateDuration = itemModel->GetAttributeValue(data::AttributeType::SkillTime);
  BaseCharacterStateSkill::OnInitialize(itemModel);
}

void InvisibleSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  // True makes the player invisible, whatever the method's name suggests; OnSkillOver passes false
  // to end it.
  if (inputCheckResult) Player()->ChangeToVisible(true);
}

void InvisibleSkill::OnSkillOver() {
  if (const Ref<player::PlayerController> player = Player()) player->ChangeToVisible(false);
}

// Roll.

void RollSkill::Describe(Type<RollSkill>& type) { type.Fields<&RollSkill::coolDownTime>(); }

void RollSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseCharacterStateSkill::OnInitialize(itemModel);
  // Applied after the base's initialization, so the asset's own cool-down time is the one that
  // stands.
  SetCoolDownTime(coolDownTime);
}

// The base's check is not asked, so cool-down does not hold a roll back. The tutorial room allows
// it as soon as there is a player; elsewhere input must be enabled, and then either the player's
// own roll rule or a valid state is enough.
bool RollSkill::CanTakeSkill() {
  const Ref<player::PlayerController> player = Player();
  if (!player) return false;
  if (skill_terms::InTutorialRoom()) return true;
  const Ref<player::GameInput> input = player::GameInput::Existing();
  if (!input || !input->EnableInput()) return false;
  return player->CheckCanRoll() || player->CheckCanTakeSkill(validPlayerState);
}

void RollSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  if (inputCheckResult) Player()->HandleSideStepButton();
}

// The player's special moves.

void RollBackSkill::Describe(Type<RollBackSkill>&) {}

void RollBackSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  if (inputCheckResult) Player()->ChangeToRollbackSkill();
}

void ShieldCounterSkill::Describe(Type<ShieldCounterSkill>&) {}

void ShieldCounterSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  // The player controller carries out the move; the skill only supplies its damage, read at the
  // moment of the take.
  if (inputCheckResult) Player()->HandleDefenseButton(GetDamagePoint());
}

void CrashSkill::Describe(Type<CrashSkill>&) {}

void CrashSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  if (inputCheckResult) Player()->ChangeToBoostAttack(GetDamagePoint());
}

void BeamSkill::Describe(Type<BeamSkill>&) {}

void BeamSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  if (inputCheckResult) Player()->ChangeToBeamAttack(GetDamagePoint());
}

// The seal bottle.

void SealBottleSkillController::Describe(Type<SealBottleSkillController>& type) {
  using T = SealBottleSkillController;
  type.Fields<&T::controlEnemys, &T::deadState>();
  type.Methods<&T::ClearEnemy>();
}

void SealBottleSkillController::ClearEnemy() {
  const Ref<dungeon::EnemySpawner> spawner = dungeon::EnemySpawner::Existing();
  // An empty list means that no kind is affected, not that all are.
  if (!spawner || controlEnemys.empty()) return;
  for (const Ref<SceneObject>& object : spawner->CurrentAliveEnemy()) {
    const Ref<enemies::PluggableEnemy> enemy = enemies::EnemyOn(object);
    if (!enemy || std::ranges::find(controlEnemys, enemy->EnemyItemID()) == controlEnemys.end()) continue;
    // The callback holds a bare pointer to this controller, which must therefore stay alive until
    // the enemy has called it.
    enemy->ForceKillEnemy(deadState, [this](enemies::PluggableEnemy& killed) { AdditionalAction(killed); });
  }
}

void SealBottleSkillController::AdditionalAction(enemies::PluggableEnemy& enemy) {
  enemy.Animator().Self().SetActive(false);
}

}  // namespace combat
