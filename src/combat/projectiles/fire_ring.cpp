/*
 * A ring of fire bursts around an enemy and may leave burns on what it hits, each burn ticking on
 * its own. InitFireProjectile starts the ring, its state machine alternates cooling and firing,
 * and OnFrame forces the end when the target is gone or the time is up. The map debuffEnemyDic
 * links the two types: it lets a burst renew a running burn and lets the final explosion find the
 * burns.
 */
#include "combat/projectiles/fire_ring.h"

#include "enemies/body/pluggable_enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/physics_utility.h"
#include "player/player_controller.h"

namespace combat {

using enemies::EnemyOn;
using player::HeroAttribute;

REGISTER_TYPE(MissileSkillFiring, Component, IDynamicGroupElement);
REGISTER_TYPE(FireProjectile, Component, IProjectile, IDynamicGroupElement);

void MissileSkillFiring::Describe(Type<MissileSkillFiring>& type) {
  using T = MissileSkillFiring;
  type.Fields<&T::damagePoint, &T::duration, &T::interval, &T::attackType, &T::bombFx, &T::damage, &T::detectRange,
              &T::targetLayer>();
}

void MissileSkillFiring::InitFiring(const Ref<SceneObject>& newTarget) {
  target = EnemyOn(newTarget) ? newTarget : nullptr;
  // Renewing a burn restarts its time but leaves intervalTimer alone, so it brings no extra tick.
  timer.Reset();
}

void MissileSkillFiring::OnFrame() {
  if (!flag || !target) return;
  const Ref<enemies::PluggableEnemy> enemy = EnemyOn(target);
  if (!enemy || enemy->IsDead()) {
    // Dropping the target makes Burning() false, so the ring will start a new burn rather than
    // renew this one.
    target = nullptr;
    return FreeElement(Self());
  }
  timer.Update();
  if (timer.IsEnd()) FreeElement(Self());
  // The first tick falls at once, and those after it every interval: a long frame brings all that fell in it.
  while (intervalTimer <= 0 && !enemy->IsDead()) {
    // With interval 0.2 and intervalTimer at -0.5, ticks fall at -0.5, -0.3 and -0.1, and the loop
    // stops at 0.1. The death of the enemy stops it sooner.
    enemy->DecreaseHP(damagePoint, attackType);
    // Without a positive interval the loop would not advance, so such a burn ticks once a frame.
    if (interval <= 0) break;
    intervalTimer += interval;
  }
  intervalTimer -= Time::Delta();
}

void MissileSkillFiring::EndBomb(const Ref<SceneObject>& bomber, float points) {
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(Self().Position(), detectRange, targetLayer)) {
    const Ref<enemies::PluggableEnemy> enemy = EnemyOn(collider->Self());
    if (!enemy) continue;
    // The copy takes the points and the bomber, leaving the configured damage as it was.
    const SharedDamage blast = damage.Clone();
    blast->damagePoint = points;
    blast->sender = bomber;
    enemy->Damage(blast);
  }
  if (bombFx) {
    bombFx->Self().SetActive(true);
    bombFx->Play();
  }
}

class FireProjectile::PrepareState : public State<FireProjectile> {
 public:
  using State::State;
  void OnEnter() override { timer = Timer(owner->prepareTime); }
  void OnUpdate() override {
    timer.Update();
    // A target lost during the wait leads straight to the end, without a burst.
    if (timer.IsEnd()) owner->hsm.ChangeState(owner->target ? "CoolDownState" : "OverState");
  }

 private:
  Timer timer;
};

// Both the preparation and each firing lead here, so the first burst waits for prepareTime plus
// coolDownTime. With the default times, bursts come about 1.5, 3 and 4.5 seconds after the start.
class FireProjectile::CoolDownState : public State<FireProjectile> {
 public:
  using State::State;
  void OnEnter() override { timer = Timer(owner->coolDownTime); }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) owner->hsm.ChangeState("FireState");
  }

 private:
  Timer timer;
};

class FireProjectile::FireState : public State<FireProjectile> {
 public:
  using State::State;
  void OnEnter() override {
    timer = Timer(owner->fireTime);
    owner->effectDriven.ResetAction();
    // The burst strikes once, on entry; the rest of the state plays the timeline of effectDriven.
    owner->Burst();
  }
  void OnUpdate() override {
    timer.Update();
    owner->effectDriven.OnUpdate(timer.Elapsed());
    // The ring catches up with its enemy while firing and stays put while it cools down.
    if (owner->target) owner->Self().SetPosition(owner->target->Position());
    if (timer.IsEnd()) owner->hsm.ChangeState("CoolDownState");
  }
  // Closes what ResetAction began, also when OnFrame cuts the firing short.
  void OnExit() override { owner->effectDriven.ExitAction(); }

 private:
  Timer timer;
};

class FireProjectile::OverState : public State<FireProjectile> {
 public:
  using State::State;
  void OnEnter() override {
    // Stops OnFrame, so the ring does not enter this state again.
    owner->startFlag = false;
    // A ring whose time ran out while its target is still an enemy ends without the explosion.
    if (!EnemyOn(owner->target) && owner->endBomb) owner->Explode();
    owner->Kill();
  }
};

void FireProjectile::Describe(Type<FireProjectile>& type) {
  using T = FireProjectile;
  type.Fields<&T::attackScale, &T::damage, &T::prepareTime, &T::baseDuration, &T::coolDownTime, &T::fireTime, &T::fire,
              &T::detectRange, &T::targetLayer, &T::effectDriven, &T::fireDebuffProb>();
}

void FireProjectile::OnWake() {
  hsm.Init(MakeStates<PrepareState, CoolDownState, FireState, OverState>(*this, hsm), "PrepareState");
  effectDriven.Initialize(*this, sender, {this, &FireProjectile::CalculateDamage});
}

void FireProjectile::OnStart() {
  debuffEnemyDic.Clear();
  // With the talent, the default 6 seconds become 9.
  totalDuration = baseDuration + (HeroAttribute("MissileSkillLV3") > 0 ? 3.0f : 0.0f);
  if (HeroAttribute("MissileSkillLV2") > 0) fireDebuffProb = 0.25f;
  endBomb = HeroAttribute("MissileSkillLV4") > 0;
  timer = Timer(totalDuration);
}

void FireProjectile::InitFireProjectile(const Ref<SceneObject>& newTarget, const Ref<SceneObject>& newSender,
                                        float points) {
  target = newTarget;
  sender = newSender;
  damagePoint = points;
  startFlag = true;
  timer.Reset();
  // The sender is known from here on, so the attack box is given it again after OnWake.
  effectDriven.InitAttackBox(sender, {this, &FireProjectile::CalculateDamage});
  hsm.ChangeState("PrepareState");
}

void FireProjectile::OnFrame() {
  if (!startFlag) return;
  hsm.Update();
  // Losing the target ends the ring at once, whatever time is left.
  if (!target && !hsm.In("OverState")) return hsm.ChangeState("OverState");
  timer.Update();
  if (timer.IsEnd()) hsm.ChangeState("OverState");
}

// Serves both effectDriven and Burst, so their hits weigh the same: 10 points at scale 1.5 deal
// 15, and as much to tenacity.
void FireProjectile::CalculateDamage(DamageArgs& args) {
  args.damagePoint = damagePoint * attackScale;
  args.tenacityDamage = damagePoint * attackScale;
  damage.sender = sender;
}

void FireProjectile::Burst() {
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(Self().Position(), detectRange, targetLayer)) {
    if (const Ref<enemies::PluggableEnemy> enemy = EnemyOn(collider->Self())) {
      CalculateDamage(damage);
      // A copy for each, since an enemy keeps and changes the message that it was given.
      enemy->Damage(damage.Clone());
    }
    // Each collider has its own roll, so 0.25 lights about one in four. At zero no roll is made.
    if (fireDebuffProb > 0 && Random::Value() < fireDebuffProb && !SetBurning(collider)) return;
  }
}

bool FireProjectile::SetBurning(const Ref<Collider>& collider) {
  // A collider that still burns has its burn renewed, so burns from this ring do not pile up on
  // it. One that has ended fails Burning() and is replaced below.
  if (const Ref<MissileSkillFiring>* held = debuffEnemyDic.Find(collider); held && *held && (*held)->Burning()) {
    (*held)->InitFiring(collider->Self());
    return true;
  }
  const Ref<SceneObject> instance = SpawnElement(fire, collider->Self().Position(), kNoRotation);
  const Ref<MissileSkillFiring> burning = instance ? instance->GetComponent<MissileSkillFiring>() : nullptr;
  if (!burning) return false;
  // As a child of the burning object, the fire goes where it goes.
  instance->SetParent(collider->Self());
  burning->InitFiring(collider->Self());
  debuffEnemyDic[collider] = burning;
  return true;
}

void FireProjectile::Explode() {
  for (const auto& [collider, burning] : debuffEnemyDic) {
    // Either side may have gone since it was stored, so both are checked. Each burn blasts on its
    // own, and an enemy within reach of two is hit twice.
    if (collider && burning) burning->EndBomb(sender, damagePoint * attackScale);
  }
}

}  // namespace combat
