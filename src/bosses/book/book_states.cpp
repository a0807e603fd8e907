/*
 * Defines three attack states: a single slam, a volley of homing swords and an attack left to its
 * timeline. The slam and the volley reset their progress in OnEnter, because the same state object
 * can be entered again, and then compare stateTimeElapsed with their settings in Act. Leaving any
 * of the three records the attack time, the volley doing so through BookAttackState.
 */
#include "bosses/book/book_attack_state.h"
#include "bosses/book/boss_book_bullet.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/physics_utility.h"
#include "foundation/sensors/tag.h"

namespace bosses {
namespace {

/// Slams down once: those who are near are hurt, those a little further off only thrown back.
class BossBNormalAttackStateController : public enemies::TimelineState {
 public:
  FIXED_STATE_NAME("NormalAttackState");

  static void Describe(Type<BossBNormalAttackStateController>& type) {
    using T = BossBNormalAttackStateController;
    type.Fields<&T::hitTemplate, &T::attackPoint, &T::damageDistance, &T::knockBackDistance, &T::targetLayer,
                &T::targetTag, &T::damage>();
  }

 private:
  void OnEnter() override {
    TimelineState::OnEnter();
    attacked = false;
    // BookAttackState raises this flag and does not lower it on exit, so the slam clears what an
    // earlier page attack left.
    owner->Animator().SetBool("Attack", false);
    owner->Animator().SetTrigger("AttackB");
  }
  void Act() override {
    // The time is tested first: were the exchange first, it would use up the one strike on the
    // first frame.
    if (stateTimeElapsed > attackPoint && !std::exchange(attacked, true)) Strike();
  }
  void OnExit() override {
    TimelineState::OnExit();
    RecordAttackTime();
  }

  // Everyone found gets a hit, even one worth 0 points. With damageDistance 3 and
  // knockBackDistance 5, a victim 2 away takes the full attack points, and one 4 away takes a hit
  // of 0.
  void Strike() const {
    const Vec3 center = owner->Self().Position();
    for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(center, knockBackDistance, targetLayer)) {
      const auto victim = Tag::CheckTag(*collider, targetTag) ? combat::ReceiverOf(*collider) : nullptr;
      if (!victim) continue;
      const Vec3 position = collider->Self().Position();
      // A copy for each victim, since the points differ from one to the next.
      const combat::SharedDamage hit = damage.Clone();
      hit->damagePoint = glm::distance(center, position) < damageDistance ? owner->AttackPoint() : 0;
      victim->Damage(hit);
      combat::SpawnFx(hitTemplate, position);
    }
  }

  Ref<SceneObject> hitTemplate;
  /// Seconds into the state.
  float attackPoint = 0;
  float damageDistance = 0;
  // The radius of the search, so a larger damageDistance reaches no further than this.
  float knockBackDistance = 0;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
  combat::DamageArgs damage;
  bool attacked = false;
};
REGISTER_TYPE(BossBNormalAttackStateController, enemies::TimelineState);

/// Lets loose homing swords one after another, more of them at each stage.
class SwordAttackStateController : public BookAttackState {
 public:
  FIXED_STATE_NAME("SwordAttackState");

  static void Describe(Type<SwordAttackStateController>& type) {
    using T = SwordAttackStateController;
    type.Fields<&T::swordTemplate, &T::attackTimePoint, &T::swordCount, &T::shootInterval, &T::rotateSpeed,
                &T::shootOffset>();
  }

 private:
  void OnEnter() override {
    BookAttackState::OnEnter();
    // At least one sword flies, even if the stage's entry is 0.
    swordsLeft = std::max(1, ForStage(swordCount, owner->AttackStage()));
    // Makes the first sword wait for attackTimePoint alone. With an interval of 0.5 and a game
    // time of 0, 0 - (-0.5) already meets the interval.
    lastTime = -shootInterval;
  }
  void Act() override {
    const bool isDue = stateTimeElapsed > attackTimePoint && Time::Game() - lastTime >= shootInterval;
    if (isDue && swordsLeft > 0) ReleaseSword();
    // The boss keeps turning after the last sword has gone.
    owner->TurnToward(owner->DirectionToTarget(), rotateSpeed * Time::Delta());
  }

  // Lets go one sword per call, in a random direction; homing brings it round afterwards. The
  // interval counts from the actual release, so a late frame is not made up for.
  void ReleaseSword() {
    lastTime = Time::Game();
    --swordsLeft;
    SceneObject& boss = owner->Self();
    Instantiate(swordTemplate, boss.Position() + shootOffset, boss.Rotation() * Yaw(Random::Range(0, 360)))
        ->InitBookBullet(Quarry(), boss, owner->AttackPoint());
  }

  Ref<BossBookBullet> swordTemplate;
  float attackTimePoint = 0;
  std::vector<int> swordCount;
  float shootInterval = 0;
  float rotateSpeed = 0;
  Vec3 shootOffset{};
  int swordsLeft = 0;
  float lastTime = 0;
};
REGISTER_TYPE(SwordAttackStateController, BookAttackState);

/// An attack that is all timeline, under a name of its own.
class BossSealAttackStateController : public enemies::TimelineState {
 public:
  static void Describe(Type<BossSealAttackStateController>& type) {
    type.Fields<&BossSealAttackStateController::stateName>();
  }

 private:
  // The name is a setting, so this one class can serve as several differently named states.
  const std::string& Name() const override { return stateName; }
  combat::DamageCalculation TimelineDamage() override { return PlainDamage(); }
  void OnExit() override {
    TimelineState::OnExit();
    RecordAttackTime();
  }

  std::string stateName;
};
REGISTER_TYPE(BossSealAttackStateController, enemies::TimelineState);

}  // namespace
}  // namespace bosses
