/*
 * Drives a hazard that alternates between following the hero and biting. EnterRoom builds the
 * state machine once and computes the damage; OnFrame then runs the machine only while the room is
 * locked. Outside a locked room OnFrame decides whether the mouth may go, and Kill marks its
 * element record so that it does not come back.
 */
#include "combat/hazards/death_mouth.h"

#include "data/config/game_data_set.h"
#include "dungeon/elements/element.h"
#include "dungeon/elements/game_element_controller.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawner.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/in_game_kpi_manager.h"

namespace combat {
namespace {

Ref<player::PlayerController> Hero() { return player::PlayerController::Existing(); }

// Either a low configured speed or an animator "Speed" of 0 counts as still. Without a hero the
// answer is false, so no attack begins.
bool HeroIsStill(float targetSpeed) {
  const auto hero = Hero();
  if (!hero) return false;
  return hero->attributeConfig.currentSpeed <= targetSpeed ||
         (hero->Animator() && hero->Animator()->GetInteger("Speed") == 0);
}

}  // namespace

/// Rests, gliding after the hero, then watches for the hero to stand still.
class DeathMouth::IdleState : public State<DeathMouth> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->relaxTime);
    detectTimer = 0;
    presentation::ParticlePlayer::PlayFx(owner->followFx);
  }

  void OnUpdate() override {
    timer.Update();
    owner->Follow();
    if (!timer.IsEnd()) return;
    if (!HeroIsStill(owner->targetSpeed)) {
      detectTimer = 0;
      return;
    }
    // Stillness must be unbroken, as any movement sets the count back to 0. With a detectTime of
    // 0.2 and frames of 0.03 s, six frames give 0.18 and the seventh, at 0.21, starts the attack.
    detectTimer += Time::Delta();
    if (detectTimer > owner->detectTime) hsm->ChangeState("AttackState");
  }

 private:
  Timer timer;
  float detectTimer = 0;
};

/// Leaps onto the hero and bites; late in the bite it follows again.
class DeathMouth::AttackState : public State<DeathMouth> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->attackDuration);
    owner->effect.ResetAction();
    // The mouth lands where the hero stands at this moment and stays there until attackFollowPoint
    // has passed, which leaves the hero time to step out.
    if (const auto hero = Hero()) owner->Self().SetPosition(hero->TargetPosition());
  }

  void OnUpdate() override {
    timer.Update();
    owner->effect.OnUpdate(timer.Elapsed());
    if (timer.Exceed(owner->attackFollowPoint)) owner->Follow();
    // ExitRoom sets isDead before it calls Kill, so a bite in progress does not lead back to
    // resting.
    if (timer.IsEnd() && !owner->isDead) hsm->ChangeState("IdleState");
  }

  void OnExit() override { owner->effect.ExitAction(); }

 private:
  Timer timer;
};

REGISTER_TYPE(DeathMouth, Component, IDynamicGroupElement, dungeon::IDungeonItem);

void DeathMouth::Describe(Type<DeathMouth>& type) {
  using T = DeathMouth;
  type.Fields<&T::enemyID, &T::minLifeTime, &T::targetSpeed, &T::detectTime, &T::relaxTime, &T::attackDuration,
              &T::attackFollowPoint, &T::followSpeed, &T::followFx, &T::enableDebug, &T::effect>();
  type.Methods<&T::PlayAttackAnimation>();
  type.Getters<&T::CurrentStateName, &T::DamagePoint>();
}

bool DeathMouth::MarkedDead() const {
  const auto element = owner.lock();
  return element && element->markDead;
}

// The record is linked only after EnterRoom, so a mouth without one yet counts as alive.
void DeathMouth::EnterRoom() {
  // A mouth already marked dead is not set up, and OnFrame ignores it as long as `initialized` is
  // false.
  if (MarkedDead()) return;
  isDead = false;
  elapsedTime = 0;
  if (initialized) {
    hsm.ChangeState("IdleState");
  } else {
    // The boxes get a function, not a number. It reads damagePoint when it is called, so the value
    // worked out below, or on a later entry, applies without binding again.
    effect.Initialize(*this, Self(), {this, &DeathMouth::CalculateDamagePoint});
    initialized = true;
    hsm.SetEnableDebug(enableDebug);
    hsm.Init(MakeStates<IdleState, AttackState>(*this, hsm), "IdleState");
    animator = GetComponentInChildren<Animator>();
  }
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto row = data::GameDataSet::Instance().GetEnemyData(enemyID);
  // An unknown enemy id gives 0 damage; without a run the difficulty is taken as 1.
  damagePoint = row ? static_cast<float>(row->AttackPoint.GetValue(run ? run->GetEnemyDifficultyValue() : 1)) : 0;
}

void DeathMouth::OnFrame() {
  if (!initialized) return;
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto room = run ? run->CurrentRoom() : nullptr;
  if (room && room->roomState == dungeon::RoomState::Locked) {
    hsm.Update();
    // Only locked frames count towards minLifeTime.
    elapsedTime += Time::Delta();
    return;
  }
  const auto spawner = dungeon::EnemySpawner::Existing();
  // A scene without a spawner counts as having no enemies left.
  if (MarkedDead() || elapsedTime < minLifeTime || (spawner && !spawner->CurrentAliveEnemy().empty())) return;
  Kill();
}

void DeathMouth::Follow() {
  const auto hero = Hero();
  if (!hero) return;
  // The step is a share of the remaining distance, so the mouth slows as it gets near. At
  // followSpeed 1.5 and a frame of 0.02 s the share is 0.03: from 10 units away it moves 0.3.
  Self().SetPosition(Lerp(Self().Position(), hero->TargetPosition(), followSpeed * Time::Delta()));
}

void DeathMouth::PlayAttackAnimation() {
  if (animator) animator->SetTrigger("Attack");
}

void DeathMouth::Kill() {
  screens::ReportKPI(data::KPIType::GPEDestroy);
  if (const auto elements = dungeon::GameElementController::Existing()) {
    elements->FreePooledObject(Self());
  } else {
    Destroy(Self());
  }
  // This mark outlives the object and is what MarkedDead reads.
  if (const auto element = owner.lock()) element->markDead = true;
}

void DeathMouth::ExitRoom() {
  isDead = true;
  Kill();
}

}  // namespace combat
