/*
 * Moves the thunder balls and ends them in one of two ways: contact with an Enemy-tagged collider
 * collects a ball, while StopByPlayer ends it on the player's account. Both paths report to the
 * controller set by InitThunderBall, spawn an effect at the ball's pose and finish in Kill. Green
 * reaches StopByPlayer through a tagged trigger, red through damage.
 */
#include "bosses/thunder/thunder_balls.h"

#include "combat/damage/spawned.h"
#include "engine/physics/collider.h"
#include "foundation/sensors/tag.h"

namespace bosses {

REGISTER_TYPE(BossThunderBall, Component);
REGISTER_TYPE(BlueThunderBall, BossThunderBall);
REGISTER_TYPE(GreenThunderBall, BossThunderBall);
REGISTER_TYPE(RedThunderBall, BossThunderBall);

void BossThunderBall::Describe(Type<BossThunderBall>& type) {
  type.Fields<&BossThunderBall::enableMove, &BossThunderBall::moveSpeed, &BossThunderBall::collectTemplate>();
}

void BossThunderBall::InitThunderBall(const Component& controller) {
  ballController = controller.GetComponent<IThunderBallController>();
}

void BossThunderBall::OnFrame() {
  // The minus sign sends the ball against its own forward axis; with moveSpeed 4 and a frame delta
  // of 0.5 it shifts by 2.
  if (enableMove) Self().Translate(-Self().Forward() * moveSpeed * Time::Delta());
}

void BossThunderBall::OnTriggerEnter(Collider& other) {
  if (!other.Self().HasTag(Tag::Enemy)) return;
  combat::SpawnFx(collectTemplate, Self().Position(), Self().Rotation());
  if (ballController) ballController->CollectAction(*this);
  Kill();
}

void BossThunderBall::StopByPlayer(const Ref<SceneObject>& hitTemplate) {
  if (ballController) ballController->DoInteraction(*this);
  combat::SpawnFx(hitTemplate, Self().Position(), Self().Rotation());
  Kill();
}

// A controller takes the object back through Recycle; a ball without one has no one to reuse it,
// so it is destroyed.
void BossThunderBall::Kill() { ballController ? ballController->Recycle(Self()) : Destroy(Self()); }

void GreenThunderBall::Describe(Type<GreenThunderBall>& type) {
  type.Fields<&GreenThunderBall::targetTag, &GreenThunderBall::hitTemplate>();
}

void GreenThunderBall::OnTriggerEnter(Collider& other) {
  BossThunderBall::OnTriggerEnter(other);
  if (Tag::CheckTag(other, targetTag)) StopByPlayer(hitTemplate);
}

void RedThunderBall::Describe(Type<RedThunderBall>& type) { type.Fields<&RedThunderBall::hitTemplate>(); }

combat::DamageFeedback RedThunderBall::Damage(const combat::SharedDamage&) {
  StopByPlayer(hitTemplate);
  return combat::DamageFeedback::Success;
}

}  // namespace bosses
