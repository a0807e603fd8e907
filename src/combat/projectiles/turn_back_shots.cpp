/*
 * Moves an enemy's shot through three phases: forward flight, a recoil after a shield block, and
 * the flight back. A contact is tested against a tag list chosen by the phase, then deals damage
 * and ends the shot, unless HitPlayer turns it round. The derived shots supply the forward motion,
 * the way back and whether a weak block still hurts. One lifetime counter spans all phases.
 */
#include "combat/projectiles/turn_back_shots.h"

#include "combat/projectiles/ballistics.h"
#include "engine/physics/collider.h"
#include "foundation/sensors/tag.h"
#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(TurnBackShot, PooledProjectile);

void TurnBackShot::Describe(Type<TurnBackShot>& type) {
  type.Fields<&TurnBackShot::targetTag, &TurnBackShot::reverseTarget, &TurnBackShot::hitFx, &TurnBackShot::groundHitFx,
              &TurnBackShot::damage, &TurnBackShot::reverseVelocity, &TurnBackShot::maxLifeTime,
              &TurnBackShot::preDizzyCurve, &TurnBackShot::preDizzyDuration, &TurnBackShot::dizzyHitPoint,
              &TurnBackShot::ignoreCounterAttack, &TurnBackShot::enableDebug>();
}

void TurnBackShot::Init(const Ref<SceneObject>& owner, float damagePoint) {
  damage.sender = owner;
  if (damagePoint != 0) damage.damagePoint = damagePoint;
}

void TurnBackShot::InitInstance() {
  // A pooled shot may have ended while flying back, so its phase and age must start afresh.
  lifeTimer = 0;
  moveState = MoveState::Forward;
}

void TurnBackShot::OnFrame() {
  switch (moveState) {
    case MoveState::Forward:
      FlyForward();
      break;
    case MoveState::PreReverse:
      StepPreReverse();
      break;
    case MoveState::Reverse:
      Self().Translate(Self().Forward() * (reverseVelocity * Time::Delta()));
      break;
  }
  lifeTimer += Time::Delta();
  if (lifeTimer > maxLifeTime) Kill();
}

void TurnBackShot::StepPreReverse() {
  timer.Update();
  const float distance = preDizzyCurve.Evaluate(timer.NormalizedTime());
  // The curve gives the total recoil so far, so only the growth since the last frame is moved.
  // Totals of 0.3 and then 0.5 give steps of 0.3 and 0.2.
  Self().Translate(Self().Forward() * (distance - std::exchange(previousDistance, distance)));
  // The exchange leaves null behind, so the shield's effect is handed over only on the first frame
  // past dizzyHitPoint.
  if (timer.Exceed(dizzyHitPoint)) SpawnFx(std::exchange(dizzyHitFx, nullptr), Self().Position(), Self().Rotation());
  if (timer.IsEnd()) moveState = MoveState::Reverse;
}

void TurnBackShot::OnTriggerEnter(Collider& other) {
  if (enableDebug) Log::Info("{0} collides with {1}", Self().Name(), other.Self().Name());
  // The recoil already counts as the way back, so from the moment of the block reverseTarget
  // decides what can be hit.
  if (!Tag::CheckTag(other, moveState == MoveState::Forward ? targetTag : reverseTarget)) return;
  const SceneObject& object = other.Self();
  if (!damage.sender && SignsItsHits()) damage.sender = Self();

  if (const Ref<IDamageable> receiver = ReceiverOf(other)) {
    if (object.HasTag(Tag::Player)) {
      // A shot that was turned back must survive this contact; any other outcome for the player
      // falls through to the end effect and Kill.
      if (HitPlayer(*receiver, other.Owner())) return;
    } else if (object.HasTag(Tag::Enemy) || object.HasTag(Tag::Robot)) {
      const SharedDamage hit = damage.Clone();
      // Dizzy is set on the clone, so the shot's own damage keeps its type. Robots take the hit
      // without it.
      if (object.HasTag(Tag::Enemy) && !ignoreCounterAttack) hit->attackType = GenericAttackType::Dizzy;
      receiver->Damage(hit);
    }
  }

  SpawnFx(EndFx(object), Self().Position());
  Kill();
}

Ref<SceneObject> TurnBackShot::EndFx(const SceneObject& met) const {
  const bool isScenery = met.HasTag(Tag::Ground) || met.HasTag(Tag::Wall);
  return isScenery && groundHitFx ? groundHitFx : hitFx;
}

bool TurnBackShot::HitPlayer(IDamageable& receiver, SceneObject& hero) {
  const SharedDamage hit = damage.Clone();
  if (receiver.Damage(hit) != DamageFeedback::DefenseAttack) return false;
  // The block turns the shot only if the hero faces the way it will return. Facing (0, 0, 1) with
  // a return of (0, 0, 1) gives 1 and turns it; a return of (0, 0, -1), from behind, gives -1 and
  // does not. Exactly sideways gives 0 and still counts.
  if (!ignoreCounterAttack && glm::dot(hero.Forward(), ReturnDirection()) >= 0) {
    TurnBack(hero);
    return true;
  }
  if (PiercesPoorBlock()) hero.GetComponent<ICreature>()->DecreaseHP(hit->damagePoint, GenericAttackType::None);
  return false;
}

void TurnBackShot::TurnBack(SceneObject& hero) {
  moveState = MoveState::PreReverse;
  timer = Timer(preDizzyDuration);
  previousDistance = 0;
  // ReturnDirection must be read once, before the forward changes: for LinearBullet it is the
  // negated forward, so a second call would point the old way again.
  Self().SetForward(ReturnDirection());
  if (const auto controller = hero.GetComponent<player::PlayerController>()) {
    controller->DefenseAttack();
    dizzyHitFx = controller->shieldAttackConfig.attackBoxFx;
  }
}

REGISTER_TYPE(LinearBullet, TurnBackShot);

void LinearBullet::Describe(Type<LinearBullet>& type) { type.Fields<&LinearBullet::velocity>(); }

REGISTER_TYPE(BallisticProjectile, TurnBackShot);

void BallisticProjectile::Launch(Vec3 start, Vec3 target, float fallAcceleration, float angle) {
  InitInstance();
  // Kept for ReturnDirection, which sends a blocked shot back to this place.
  startPosition = start;
  velocity = LaunchVelocity(start, target, fallAcceleration, angle);
  acceleration = kUp * fallAcceleration;
  if (enableDebug) Log::Info("velocity = ({0}, {1}, {2})", velocity.x, velocity.y, velocity.z);
}

Ref<SceneObject> BallisticProjectile::EndFx(const SceneObject& met) const {
  return met.HasTag(Tag::Ground) ? groundHitFx : hitFx;
}

void BallisticProjectile::FlyForward() { FlyAlongArc(Self(), velocity, acceleration, Time::Delta()); }

}  // namespace combat
